// Stand-in for the campaign flow record and the story start the main menu calls, until the
// campaign is built (docs/stubs.md): the record is plain values; no script is built.
#pragma once

#include <cstdint>

struct SCampaignFlow {
    uint8_t active = 0;
    uint8_t replay = 0;
    int32_t stageState = 0;
    int32_t stageId = 0;
    int32_t storyScenario = -1;
    int32_t stageValue = 0;
};
extern SCampaignFlow g_CampaignFlow;

// The last scenario asked for (-1 none); the story scene has nothing to run yet.
extern int32_t g_StubStoryScenario;
void Story_BuildScenarioScript(int32_t scenario);
void Story_PrepareStoryScene();

// After a match: no campaign runs yet, so the scene the match chose stays.
void Story_AdvanceCampaignFlow();
