/*
 * Turns the campaign's text section into laid-out text objects and answers lookups by stage, text
 * id or campaign. A key's place in one array fixes its numeric id, and a table of runs maps stage
 * ids onto those text ids. Loading reads the strings first and then builds the titles and
 * difficulty descriptions from them, replacing what was there.
 */
#include "campaign/campaign_texts.h"

#include <algorithm>

#include "engine/random.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

TextStringTable g_CampaignTexts;
std::map<int32_t, STextObject> g_StageTitleTexts;
std::vector<STextObject> g_DifficultyTexts;

namespace {

TEXT_SCREEN_SECTION("campaign", Story_LoadCampaignTexts);

// The order fixes the ids: entry 0 gets 80 and the last one 143. Moving or inserting a key shifts
// the ids after it, on which kTitleRuns and the header's constants rely.
const char* const kKeys[] = {
    "CAMPAIGN_ZIB_ONE", "CAMPAIGN_ZIB_TWO", "CAMPAIGN_ZIB_THREE", "CAMPAIGN_ZIB_FOUR",
    "CAMPAIGN_ZIB_FIVE", "CAMPAIGN_ZIB_FINAL", "CAMPAIGN_PELLIRA_ONE", "CAMPAIGN_PELLIRA_TWO",
    "CAMPAIGN_PELLIRA_THREE", "CAMPAIGN_PELLIRA_FOUR", "CAMPAIGN_PELLIRA_FIVE", "CAMPAIGN_PELLIRA_FINAL",
    "CAMPAIGN_ODILE_ONE", "CAMPAIGN_ODILE_TWO", "CAMPAIGN_ODILE_THREE", "CAMPAIGN_ODILE_FOUR",
    "CAMPAIGN_ODILE_FIVE", "CAMPAIGN_ODILE_FINAL", "CAMPAIGN_TOREN_ONE", "CAMPAIGN_TOREN_TWO",
    "CAMPAIGN_TOREN_THREE", "CAMPAIGN_TOREN_FOUR", "CAMPAIGN_TOREN_FIVE", "CAMPAIGN_TOREN_FINAL",
    "CAMPAIGN_EXTRA_ONE", "CAMPAIGN_EXTRA_TWO", "CAMPAIGN_EXTRA_THREE", "CAMPAIGN_EXTRA_FOUR",
    "CAMPAIGN_EXTRA_FIVE", "CAMPAIGN_DAZUZUZARAR_ONE", "CAMPAIGN_DAZUZUZARAR_TWO",
    "CAMPAIGN_DAZUZUZARAR_THREE", "CAMPAIGN_DAZUZUZARAR_FOUR", "CAMPAIGN_DAZUZUZARAR_FIVE",
    "CAMPAIGN_DAZUZUZARAR_FINAL", "CAMPAIGN_VOVARIZOVERE_ONE", "CAMPAIGN_VOVARIZOVERE_TWO",
    "CAMPAIGN_VOVARIZOVERE_THREE", "CAMPAIGN_VOVARIZOVERE_FOUR", "CAMPAIGN_VOVARIZOVERE_FIVE",
    "CAMPAIGN_VOVARIZOVERE_FINAL", "CAMPAIGN_BREAKER_EXTRA", "CAMPAIGN_DIZAROVE_ONE",
    "CAMPAIGN_DIZAROVE_TWO", "CAMPAIGN_DIZAROVE_THREE", "CAMPAIGN_DIZAROVE_FOUR",
    "CAMPAIGN_DIZAROVE_FIVE", "CAMPAIGN_DIZAROVE_SIX", "CAMPAIGN_DIZAROVE_SEVEN",
    "CAMPAIGN_DIZAROVE_EIGHT", "CAMPAIGN_DIZAROVE_NINE", "CAMPAIGN_DIZAROVE_FINAL",
    "CAMPAIGN_CHRISTMAS_2017", "CAMPAIGN_DOZODAZERO_ONE", "CAMPAIGN_DOZODAZERO_TWO",
    "CAMPAIGN_DOZODAZERO_THREE", "CAMPAIGN_DOZODAZERO_FOUR", "CAMPAIGN_DOZODAZERO_FIVE",
    "CAMPAIGN_DOZODAZERO_FINAL", "CAMPAIGN_DIFFICULTY_CASUAL", "CAMPAIGN_DIFFICULTY_NORMAL",
    "CAMPAIGN_DIFFICULTY_ORIGINAL", "CAMPAIGN_DIFFICULTY_EXTREME", "CAMPAIGN_RETURN",
};
// Catches a missing or an extra key, but not two swapped ones.
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == kCampaignTextLast - kCampaignTextFirst + 1);

// Runs of titled stages: the first stage, the last, the text id of the first.
struct STitleRun {
    int32_t first, last;
    int textId;
};
// The runs do not overlap, so a stage matches at most one. Text ids follow the key array and not
// the stage order: 101 to 106 use 98 to 103, after the texts of 401 to 406.
constexpr STitleRun kTitleRuns[] = {
    {101, 106, 98},   {201, 206, 80},   {301, 306, 86},   {401, 406, 92},
    {901, 905, 104},  {1001, 1006, 109}, {1101, 1106, 115}, {1150, 1150, 121},
    {1201, 1210, 122}, {1302, 1302, 132}, {1801, 1806, 133}, {kCampaignBackStage, kCampaignBackStage, 143},
};

} // namespace

const TextKeyTable& Story_GetCampaignTextKeys()
{
    // Built on the first call and then kept, so the returned reference stays valid for later
    // callers.
    static const TextKeyTable keys = [] {
        TextKeyTable k;
        int id = kCampaignTextFirst;
        for (const char* key : kKeys)
            k[key] = id++;
        return k;
    }();
    return keys;
}

int Story_GetStageTitleTextId(int32_t stageId)
{
    // Stage 203 lies in the run that starts at 201 with text 80, giving 80 + 2 = 82,
    // "CAMPAIGN_ZIB_THREE". Stage 107 is in no run.
    for (const STitleRun& r : kTitleRuns)
        if (stageId >= r.first && stageId <= r.last)
            return r.textId + (stageId - r.first);
    return 0;
}

std::vector<int32_t> Story_GetTitledStages()
{
    std::vector<int32_t> out;
    for (const STitleRun& r : kTitleRuns)
        for (int32_t s = r.first; s <= r.last; ++s)
            out.push_back(s);
    // The back entry 999 closes the run table but belongs between 905 and 1001.
    std::sort(out.begin(), out.end());
    return out;
}

void Story_LoadCampaignTexts()
{
    // Must come first, as the layouts below take their strings from this table.
    g_CampaignTexts = Text_LoadStringTable("campaign", Story_GetCampaignTextKeys(), std::string(), false);
    g_StageTitleTexts.clear();
    for (int32_t stage : Story_GetTitledStages())
        g_StageTitleTexts[stage] = Text_SetTextObject(
            g_FontScenarioNames, Text_GetById(g_CampaignTexts, Story_GetStageTitleTextId(stage)), 314, 28);
    g_DifficultyTexts.clear();
    // Entry i shows text 139 + i. The resolution is read at this moment, so a later change of it
    // reaches these objects only through another load.
    for (int i = 0; i < 4; ++i)
        g_DifficultyTexts.push_back(Text_SetTextObject(g_FontScenarioNames,
                                                       Text_GetById(g_CampaignTexts, kCampaignTextDifficultyFirst + i),
                                                       g_ResolutionWidth - 20, g_ResolutionHeight - 60));
}

std::string Story_GetCampaignText(int id)
{
    // find leaves the table alone, where indexing would add an empty entry for an unknown id.
    auto it = g_CampaignTexts.find(id);
    return it == g_CampaignTexts.end() ? std::string() : it->second;
}

// Campaigns 7 and 10 draw anew on each call, so a caller that needs the same voice twice must keep
// the result.
int32_t Story_GetCampaignVoiceUnit(int32_t campaign)
{
    switch (campaign) {
    case 0: return 103;
    case 1: return 100;
    case 2: return 101;
    case 3: return 102;
    case 4: return 107;
    case 5: return 20013;
    case 6: return 20014;
    case 7: return Eng_RandomInt(0, 1) == 0 ? 20021 : 20022;
    case 10: return Eng_RandomInt(0, 1) == 0 ? 20030 : 20031;
    default: return 0;
    }
}
