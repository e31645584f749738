/*
 * Loads the results screen's strings and turns each into a laid-out text object kept by id. The
 * section registration names Results_LoadTexts as the loader; drawing code then fetches copies by
 * id through Results_GetText, with Results_GetScoreRowTextId turning a score row into its id.
 */
#include "profile/results/results_texts.h"

#include <string>

#include "text/font_slots.h"
#include "text/screen_sections.h"

TextObjectMap g_ResultTexts;

namespace {

TEXT_SCREEN_SECTION("result", Results_LoadTexts);

} // namespace

const TextKeyTable& Results_GetTextKeys()
{
    // The ids must agree with the constants in the header, since the layout and the row lookup
    // both rely on them.
    static const TextKeyTable keys = {
        {"RESULT_HEADER", 887},
        {"RESULT_SCORE_OWNEDSTARS", 888},
        {"RESULT_SCORE_LEVELBONUS", 889},
        {"RESULT_SCORE_ENEMYBONUS", 890},
        {"RESULT_SCORE_RANKBONUS", 891},
        {"RESULT_SCORE_CAMPAIGNBONUS", 892},
        {"RESULT_SCORE_BOSSBONUS", 893},
        {"RESULT_SCORE_CARDMASTER", 894},
        {"RESULT_SCORE_TRAPMEISTER", 895},
        {"RESULT_SCORE_AVENGER", 896},
        {"RESULT_SCORE_SURVIVOR", 897},
        {"RESULT_SCORE_MISFORTUNE", 898},
        {"RESULT_SCORE_STARDECAY", 899},
        {"RESULT_SCORE_TOTAL", 900},
        {"RESULT_EXP_LEVEL", 901},
        {"RESULT_EXP_EXPERIENCE", 902},
        {"RESULT_EXP_EXPERIENCETONEXTLEVEL", 903},
        {"RESULT_SPEEDADJUST", 904}};
    return keys;
}

void Results_LoadTexts()
{
    const TextStringTable strings = Text_LoadStringTable("result", Results_GetTextKeys(), std::string(), false);
    // Emptied first so that a text missing from the new table does not linger from an earlier
    // load.
    g_ResultTexts.clear();
    for (const auto& [id, text] : strings) {
        if (id == kResultTextHeader)
            g_ResultTexts[id] = Text_SetTextObject(g_FontSystemLabels, text, 400, 30);
        else if (id == kResultTextLevel)
            g_ResultTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 60, 30);
        else if (id == kResultTextExperience)
            g_ResultTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 32, 30);
        else if (id == kResultTextToNextLevel)
            g_ResultTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 53, 30);
        else
            g_ResultTexts[id] = Text_SetTextObject(g_FontSystemLarger, text, 170, 30);
    }
}

STextObject Results_GetText(int id)
{
    // Uses find because indexing the map would insert an entry for an unknown id.
    const auto it = g_ResultTexts.find(id);
    return it == g_ResultTexts.end() ? Menu_InitTextObject() : it->second;
}

int Results_GetScoreRowTextId(int row)
{
    // Row 3 gives 891. Row 11 gives 899 by the fallback, and so does row 12, which would otherwise
    // land on the total's id 900.
    return row >= 0 && row <= 10 ? kResultTextFirstRow + row : kResultTextStarDecay;
}
