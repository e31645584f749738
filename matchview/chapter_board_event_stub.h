// Stand-ins for the chapter's board-event draw and the gift-box count of the presentation, until
// they are built (docs/stubs.md). The draw takes its pool of the events every chapter may force (1,
// 2, 3, 4, 6 and 15) and picks one with the engine generator; the count is complete.
#pragma once

#include <cstdint>

int32_t View_PickForcedBoardEvent();
int View_CountGiftBoxPanels();
