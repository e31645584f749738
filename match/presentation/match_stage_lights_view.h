// The stage lights of hyper card 764 as the match asks for them: switched on when a match set up
// from a saved state finds a holder of status 764, switched off when a match is set up and when a
// winner is found. matchview/stage_lights.h shows them (they fade out by themselves once nobody
// holds the status).
#pragma once

class IMatchStageLightsView {
public:
    virtual ~IMatchStageLightsView() = default;
    virtual void StartStageLights() = 0;
    virtual void StopStageLights() = 0;
};

// The installed stage lights view, or the null one (which records each call).
IMatchStageLightsView& Match_StageLightsView();
// nullptr puts the null one back.
void Match_InstallStageLightsView(IMatchStageLightsView* view);
