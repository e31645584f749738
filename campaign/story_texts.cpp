/*
 * Loads the numbered story lines of every text set and builds a name plate for each known unit
 * name, then hands out the lines one at a time. Loading fills g_StoryTexts first, adds the joined
 * names of group speakers to g_UnitNames, and only then makes the plates from that map.
 * Story_GetStoryLine looks a line up by set and counter, so it gives empty text until loading has
 * run. The unit names and fonts must be ready before the load.
 */
#include "campaign/story_texts.h"

#include "database/unit_def.h"
#include "database/unit_names.h"
#include "shell/save_data.h"
#include "text/font_slots.h"
#include "text/language.h"
#include "text/text_format.h"
#include "text/text_table.h"

std::map<int, std::map<int, std::string>> g_StoryTexts;
std::map<int32_t, STextObject> g_SpeakerNamePlates;

namespace {

// The position in this table is the text set number, so the order must match the kStoryTextSet
// constants.
const char* const kStoryFiles[kStoryTextSets] = {
    "campaign_zib",           "campaign_pellira",       "campaign_odile",
    "campaign_toren",         "campaign_extra",         "campaign_dazuzuzarar",
    "campaign_vovarizovere",  "campaign_dizarove",      "campaign_christmas",
    "campaign_valentine2018", "campaign_spring2018",    "campaign_summer2018",
    "campaign_halloween2018", "campaign_dozodazero",    "campaign_christmas2018",
    "campaign_chnewyear2019", "campaign_spring2019",    "campaign_summer2019",
};

constexpr int kSeparatorTextId = 884;
constexpr int kEnglish = 0;
constexpr int kConfiguredLanguage = 7;

// A missing unit gives an empty name, and find keeps the lookup from adding one to g_UnitNames.
std::string NameOf(int32_t unit)
{
    const auto it = g_UnitNames.find(unit);
    return it == g_UnitNames.end() ? std::string() : it->second;
}

// An id that g_UnitNames already holds keeps its name, since emplace does not overwrite.
void AddGroupNames()
{
    const std::string s = " " + Db_GetCampaignCharacterName(kSeparatorTextId) + " ";
    g_UnitNames.emplace(31003, NameOf(100) + s + NameOf(20003));
    g_UnitNames.emplace(31006, NameOf(102) + s + NameOf(110) + s + NameOf(20000));
    g_UnitNames.emplace(31005, NameOf(111) + s + NameOf(20020));
    g_UnitNames.emplace(31008, NameOf(109) + s + NameOf(20015));
}

} // namespace

std::string Story_GetStoryTextFileName(int set)
{
    return set >= 0 && set < kStoryTextSets ? kStoryFiles[set] : std::string();
}

void Story_LoadStoryTexts()
{
    g_StoryTexts.clear();
    const bool userLanguage = Text_IsUserLanguage(Text_GetConfiguredLanguage());
    for (int set = 0; set < kStoryTextSets; ++set) {
        const std::string name = Story_GetStoryTextFileName(set);
        if (name.empty())
            continue;
        std::map<int, std::string> lines;
        Text_ParseNumberedTextFile(Text_GetLocalizedFilePath(name, kConfiguredLanguage), lines);
        if (userLanguage) {
            std::map<int, std::string> english;
            Text_ParseNumberedTextFile(Text_GetLocalizedFilePath(name, kEnglish), english);
            lines.merge(english); // entries the user language has keep its text
        }
        g_StoryTexts[set] = std::move(lines);
    }
    // This must come before the plates are built, or the group speakers would have none.
    AddGroupNames();
    g_SpeakerNamePlates.clear();
    for (const auto& [id, name] : g_UnitNames)
        g_SpeakerNamePlates[id] = Text_SetTextObject(g_FontDialogueNames, name, 460, 34);
}

STextObject& Story_GetStoryLine(STextObject& out, int set, int32_t& counter)
{
    out = Text_SetTextObject(g_FontDialogue, std::string(), 9999, 9999);
    out.extraLineSpacing = 4.0f;
    out.text.clear();
    const auto texts = g_StoryTexts.find(set);
    if (texts != g_StoryTexts.end()) {
        const auto line = texts->second.find(counter);
        if (line != texts->second.end())
            out.text = line->second;
    }
    const size_t at = out.text.find("<player>");
    if (at != std::string::npos)
        out.text.replace(at, 8, Text_DecodePlayerName(g_SaveData.PlayerName));
    // The counter moves on even when the line is missing, so one gap in a file does not shift the
    // lines that follow.
    ++counter;
    return out;
}
