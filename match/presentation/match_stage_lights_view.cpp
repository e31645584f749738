/*
 * Gives the match a stage lights view it can call at any time: the installed one, or a fallback
 * that logs each switch as a call without arguments. The installed pointer is only borrowed, so a
 * view has to be taken out with nullptr before it is destroyed.
 */
#include "match/presentation/match_stage_lights_view.h"

#include "match/presentation/presentation_calls.h"

namespace {

class CNullStageLightsView final : public IMatchStageLightsView {
public:
    void StartStageLights() override
    {
        Match_RecordPresentationCall({EPresentationCall::StageLightsOn, {}, {}, {}});
    }
    void StopStageLights() override
    {
        Match_RecordPresentationCall({EPresentationCall::StageLightsOff, {}, {}, {}});
    }
};

CNullStageLightsView g_NullStageLightsView;
IMatchStageLightsView* g_InstalledStageLightsView = nullptr;

} // namespace

IMatchStageLightsView& Match_StageLightsView()
{
    return g_InstalledStageLightsView ? *g_InstalledStageLightsView : g_NullStageLightsView;
}

void Match_InstallStageLightsView(IMatchStageLightsView* view)
{
    g_InstalledStageLightsView = view;
}
