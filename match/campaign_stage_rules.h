// What the match setup asks of the campaign (campaign/): to apply the stage's own rules to a
// campaign stage's match. The start-up installs the campaign's call (Game_InstallMatchServices,
// shell/startup/match_services.h); until then a stage has no rules of its own.
#pragma once

void Match_SetCampaignStageRules(void (*applyStageRules)());
void Match_ApplyCampaignStageRules();
