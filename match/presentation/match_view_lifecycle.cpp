/*
 * Hands out the view upkeep through one replaceable pointer and falls back to an object whose
 * methods do nothing, so callers need no null check. The pointer is only borrowed: an upkeep about
 * to be destroyed has to be replaced first.
 */
#include "match/presentation/match_view_lifecycle.h"

namespace {

class CNullViewLifecycle final : public IMatchViewLifecycle {
public:
    void LoadMatchGraphics() override {}
    void ResetMatchView() override {}
    void SetUpCandySlots() override {}
    void UpdateAfterInput(const SInputState&) override {}
    void UpdateShownItems() override {}
    void UpdateSubtitles() override {}
    void UpdatePopups() override {}
    void ReleaseMatchView() override {}
    void DrawMatchScene() override {}
};

CNullViewLifecycle g_NullViewLifecycle;
IMatchViewLifecycle* g_InstalledViewLifecycle = nullptr;

} // namespace

IMatchViewLifecycle& Match_ViewLifecycle()
{
    return g_InstalledViewLifecycle ? *g_InstalledViewLifecycle : g_NullViewLifecycle;
}

void Match_InstallViewLifecycle(IMatchViewLifecycle* lifecycle)
{
    g_InstalledViewLifecycle = lifecycle;
}
