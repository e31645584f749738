/*
 * Holds the one results record and the lists beside it, and empties them together between matches.
 * The reset leaves g_ResultsAutoAdvance as it is.
 */
#include "profile/results/results_state.h"

#include "engine/debug_log.h"

SResultsState g_Results;
int32_t g_ResultsPendingExperience = 0;
std::vector<SResultReward> g_ResultBonusRewards;
std::vector<SUnlockPopup> g_ResultsPopupQueue;
uint8_t g_ResultsAutoAdvance = 0;

SResultsState::SResultsState()
{
    // An empty initialiser would fill the slots with 0, so they are set to -1 here.
    for (int32_t& s : rewardSlots)
        s = -1;
}

void Results_ResetState()
{
    g_Results = SResultsState();
    g_ResultsPendingExperience = 0;
    g_ResultBonusRewards.clear();
    g_ResultsPopupQueue.clear();
}

bool Results_IsValidRewardSlot(int slot)
{
    return slot >= 0 && slot < kResultRewardSlots;
}

bool Results_AddFigure(int32_t unitId, const SUnitLook& look, const SUnitLook& partner)
{
    // Both ends are checked because the count is used directly as the array index.
    if (g_Results.figureCount < 0 || g_Results.figureCount >= kResultFigures) {
        Eng_DebugLog("  Results: no room for the figure of unit %d\n", int(unitId));
        return false;
    }
    g_Results.figures[g_Results.figureCount++] = {unitId, look, partner};
    return true;
}
