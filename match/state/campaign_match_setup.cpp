/*
 * Storage for the campaign's hand-over values, all zero at start.
 */
#include "match/state/campaign_match_setup.h"

int32_t g_CampaignSkillTiers[4] = {0, 0, 0, 0};
int32_t g_CampaignCharacter = 0;
