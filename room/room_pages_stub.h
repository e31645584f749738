// Stand-in for the deck page's drawing until it lands (docs/stubs.md): the room frame calls it by
// this name. It draws nothing. The hovered card's large preview is the deck page's own.
#pragma once

#include "room/room_deck_page_draw.h"

// The page of states 700, 710 and 730.
void Room_DrawDeckPage();
