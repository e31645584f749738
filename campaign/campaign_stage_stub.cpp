/*
 * Provides an empty hook, so calling it alters no state.
 */
#include "campaign/campaign_stage_stub.h"

void Story_ApplyStageRules() {}
