#include "campaign/scenarios/story_step.h"

#include "campaign/scenario_dispatch.h"

void Scenario_InitStoryStep(SStoryStep& step)
{
    step = SStoryStep();
}

void Scenario_DestroyStoryStep(SStoryStep& step)
{
    Text_ResetTextObject(step.line);
}

namespace {

void EmptyBlock(int32_t id)
{
    g_StoryScenarioId = id;
    g_StorySteps.clear();
}

} // namespace

void Scenario_BuildDizaroveScenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildChristmasScenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildValentine2018Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildSpring2018Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildSummer2018Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildHalloween2018Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildDozoDazeroScenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildChristmas2018Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildChNewYear2019Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildSpring2019Scenarios(int32_t id) { EmptyBlock(id); }
void Scenario_BuildSummer2019Scenarios(int32_t id) { EmptyBlock(id); }
