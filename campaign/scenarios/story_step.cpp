/*
 * Resets story steps, their text and their portrait slots to the defaults that SStoryStep
 * declares.
 */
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

void Scenario_ClearStepSlot(SStoryStep& step, int n)
{
    if (n < 0 || n > 2)
        return;
    step.portraitId[n] = 0;
    // Not 0, which is an expression in its own right.
    step.expression[n] = -1;
    step.slotFrame[n] = 0;
    step.slotAltPortrait[n] = 0;
    step.slotSpare[n] = 0;
    step.slotShake[n][0] = step.slotShake[n][1] = step.slotShake[n][2] = 0.0f;
}
