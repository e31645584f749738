/*
 * Holds one installed function pointer and calls it on request; while it is null, applying does
 * nothing.
 */
#include "match/campaign_stage_rules.h"

namespace {

void (*g_ApplyCampaignStageRules)() = nullptr;

} // namespace

void Match_SetCampaignStageRules(void (*applyStageRules)())
{
    g_ApplyCampaignStageRules = applyStageRules;
}

void Match_ApplyCampaignStageRules()
{
    if (g_ApplyCampaignStageRules)
        g_ApplyCampaignStageRules();
}
