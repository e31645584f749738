// The campaign texts of section "campaign": the stage titles, the difficulty descriptions and the
// stage list's back entry, laid out once per language; the voice that greets a campaign's choice.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/text_object.h"
#include "text/text_table.h"

constexpr int kCampaignTextFirst = 80;
constexpr int kCampaignTextLast = 143;
constexpr int kCampaignTextChristmas2017 = 132;
constexpr int kCampaignTextDifficultyFirst = 139;
constexpr int kCampaignTextReturn = 143;
// The stage list's back entry.
constexpr int32_t kCampaignBackStage = 999;

// Text id -> the current language's text.
extern TextStringTable g_CampaignTexts;
// Stage id -> its laid-out title (the 60 named stages and the back entry).
extern std::map<int32_t, STextObject> g_StageTitleTexts;
// Casual, normal, original, extreme.
extern std::vector<STextObject> g_DifficultyTexts;

// The 64 keys, "CAMPAIGN_ZIB_ONE" 80 to "CAMPAIGN_RETURN" 143.
const TextKeyTable& Story_GetCampaignTextKeys();
// The text id of a stage's title, 0 for a stage without one.
int Story_GetStageTitleTextId(int32_t stageId);
// Every stage id that has a title, in rising order.
std::vector<int32_t> Story_GetTitledStages();

// Loads the section for the current language and lays the titles and descriptions out again
// (every container is replaced).
void Story_LoadCampaignTexts();
// The text of the id; empty when there is none.
std::string Story_GetCampaignText(int id);
// The unit whose voice greets the choice of a campaign (7 and 10 one of two at random), 0 none.
int32_t Story_GetCampaignVoiceUnit(int32_t campaign);
