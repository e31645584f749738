#include "campaign/campaign_stage_stub.h"

int32_t g_CampaignOpponentStrength[4] = {0, 0, 0, 0};
int32_t g_CampaignCharacter = 0;

void Story_ApplyStageRules() {}
