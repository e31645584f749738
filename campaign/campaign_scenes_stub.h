// Stand-ins for the campaign scenes and the story texts, until the campaign mode is built
// (docs/stubs.md). The story dialogue and the ending end fast-forward, as theirs will.
#pragma once

void Story_UpdateStoryScene();
// The campaign select's stand-in: campaign/campaign_select_stub.cpp.
void Story_UpdateCampaignSelect();
void Story_UpdateEnding();
void Story_LoadStoryTexts();
