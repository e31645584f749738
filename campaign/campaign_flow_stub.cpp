/*
 * Keeps the last scenario asked for; the other two calls do nothing.
 */
#include "campaign/campaign_flow_stub.h"

SCampaignFlow g_CampaignFlow;
int32_t g_StubStoryScenario = -1;

void Story_BuildScenarioScript(int32_t scenario)
{
    g_StubStoryScenario = scenario;
}

void Story_PrepareStoryScene() {}

void Story_AdvanceCampaignFlow() {}
