// The campaign's rewards at the results: milestone cards by the count of finished matches and,
// after a won campaign stage, the stage's cards, the next stage opened, the field notices of the
// campaign select and the campaign achievements; the last stage opens once the four finals are.
#pragma once

#include <cstdint>
#include <vector>

// The field notices for the campaign select (field index lists, oldest first).
extern std::vector<std::vector<int32_t>> g_CampaignSelectFieldNotices;
// The campaign finals' once-only notices are kept in the save (SSaveData::StageNoticeOnce).

// Reads the finished-match count, the campaign flag, the won flag and the stage id.
void Results_ApplyStageRewards(bool campaignStage, bool won, int32_t stageId);
void Results_ApplyStageRewards();
