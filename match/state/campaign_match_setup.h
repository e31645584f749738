// What a campaign stage hands its match: the strength index of each computer opponent and the
// campaign character. The match set-up and the match music read them; until the campaign mode is
// built nothing sets them (docs/stubs.md).
#pragma once

#include <cstdint>

extern int32_t g_CampaignSkillTiers[4]; // 0..2 per player record
extern int32_t g_CampaignCharacter;
