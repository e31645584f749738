/*
 * Keeps a fixed array of menu figures in step with the results record: loading clears each slot
 * and refills those that have a unit, and the getter hands out a pointer into that array.
 */
#include "profile/results/results_figures.h"

#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "frontend/menu_character.h"
#include "profile/results/results_state.h"

namespace {

CMenuCharacter s_Figures[kResultFigures];

} // namespace

void Results_LoadFigureGraphics()
{
    const int count = g_Results.figureCount;
    if (count < 0 || count > kResultFigures)
        Eng_DebugLog("  Results: figure count %d out of range; figures left out\n", count);
    for (int i = 0; i < kResultFigures; ++i) {
        s_Figures[i].Clear();
        const SResultFigure& f = g_Results.figures[i];
        // A negative count fails for each i and one that is too large skips them all, so either
        // leaves the whole array cleared.
        if (i >= count || count > kResultFigures || f.unitId == 0)
            continue;
        s_Figures[i].SetLooks(Match_MakeUnitLookList(f.unitId, f.look, f.partnerLook), 0);
    }
}

void Results_ReleaseFigureGraphics()
{
    for (CMenuCharacter& f : s_Figures)
        f.Clear();
}

CMenuCharacter* Results_GetFigureSprite(int i)
{
    return i >= 0 && i < kResultFigures ? &s_Figures[i] : nullptr;
}
