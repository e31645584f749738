// Stand-ins for what the match asks of a campaign stage, until the campaign mode is built
// (docs/stubs.md): the stage's rule set-up (nothing), the strength index of each computer
// opponent and the campaign character. The difficulty and the progress are the save's.
#pragma once

#include <cstdint>

extern int32_t g_CampaignOpponentStrength[4]; // 0..2 per player record
extern int32_t g_CampaignCharacter;

// The stage's board and rule parameters before its match (nothing in the stand-in).
void Story_ApplyStageRules();
