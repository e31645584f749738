// The fixed row of every campaign stage: its stories, field, board events, hero and opponents,
// the opponents' strength and the clear bonus, copied into the stage globals.
#pragma once

#include <cstdint>

// The campaign index is accepted and not used. Ids without a row get the default row.
void Story_SetupCampaignStage(int32_t campaign, int32_t stageId);
