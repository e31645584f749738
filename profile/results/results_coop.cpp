#include "profile/results/results_coop.h"

#include <algorithm>

#include "match/state/coop_boss_controller.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "profile/results/results_state.h"

int32_t Results_ScaleCoopAmount(int32_t a, int32_t gameMode, int32_t difficulty, bool won, int32_t chapters)
{
    if (gameMode != GameModeCoopBoss)
        return a;
    static const double kDifficulty[4] = {0.75, 1.0, 1.25, 1.5};
    const double d = difficulty >= 0 && difficulty <= 3 ? kDifficulty[difficulty] : 1.0;
    const double c = won ? 1.2 : double(float(std::clamp(chapters, 0, 30))) / 30.0;
    return int32_t(double(float(a)) * d * c);
}

int32_t Results_ScaleCoopAmount(int32_t a)
{
    return Results_ScaleCoopAmount(a, g_GameMode, g_CoopBossController.bossLevel, g_LocalSideWon != 0,
                                   g_ChapterCounter);
}

bool Results_UpdateCoopStep(bool click)
{
    SResultsState& r = g_Results;
    if (click) {
        r.coopRemaining = 0;
        return true;
    }
    const int32_t t = r.stateTimer;
    if (t >= 50 && t < 2 * r.coopSteps + 50 && t % 2 == 0 && r.coopRemaining > 0)
        --r.coopRemaining;
    return false;
}
