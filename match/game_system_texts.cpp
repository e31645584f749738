/*
 * Reads the section's strings through a key table, lays each out as a text object and keeps it by
 * id for lookup.
 */
#include "match/game_system_texts.h"

#include "text/font_slots.h"
#include "text/screen_sections.h"

std::map<int, STextObject> g_GameSystemTexts;

TEXT_SCREEN_SECTION("game_system", Match_LoadGameSystemTexts);

const TextKeyTable& Match_GetGameSystemTextKeys()
{
    static const TextKeyTable keys = {
        {"GAME_SYSTEM_ROLLTOREVIVE", kTextRollToRevive},
        {"GAME_SYSTEM_WINNERSCREEN_STARS", kTextWinnerScreenStars},
        {"GAME_SYSTEM_WINNERSCREEN_WINS", kTextWinnerScreenWins},
    };
    return keys;
}

void Match_LoadGameSystemTexts()
{
    const TextStringTable strings = Text_LoadStringTable("game_system", Match_GetGameSystemTextKeys(), "", false);
    // Emptied first, so an id missing from the new strings does not keep its text from an earlier
    // load.
    g_GameSystemTexts.clear();
    for (const auto& [id, text] : strings) {
        // The font slots are read here, at load time, so they must be set beforehand.
        const int font = id == kTextRollToRevive ? g_FontGameSystemMedium : g_FontSystemMedium;
        g_GameSystemTexts[id] = Text_SetTextObject(font, text, 260, 100);
    }
}

STextObject Match_GetGameSystemText(int textId)
{
    auto it = g_GameSystemTexts.find(textId);
    return it == g_GameSystemTexts.end() ? STextObject() : it->second;
}
