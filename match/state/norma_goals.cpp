/*
 * Decides whether a player has met a goal and builds the texts that describe it. A goal type maps
 * to a kind (stars, wins or neither), and the kind selects the player's counter and the amount it
 * must reach. Texts are loaded once per id with a marker in place of the amount, which is filled
 * in per player on request.
 */
#include "match/state/norma_goals.h"

#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

std::map<int, std::string> g_NormaStrings;
std::map<int, STextObject> g_NormaTextObjects;

TEXT_SCREEN_SECTION("game_norma", Match_LoadNormaTexts);

namespace {

int32_t BaseAmount(int32_t type)
{
    // Indexed by goal type: 1 to 5 are stars, 6 to 9 and 11 are wins. Type 10 has no amount
    // because it is judged by boss defeats.
    static const int32_t kAmounts[12] = {0, 10, 30, 70, 120, 200, 2, 5, 9, 14, 0, 1};
    return type >= 0 && type < 12 ? kAmounts[type] : 0;
}

} // namespace

void Match_BuildNormaChoices()
{
    // Each row pairs a star goal with a win goal: row 0 is 10 stars or 1 win, row 4 is 200 stars
    // or 14 wins. Assigning whole lists makes a repeated call harmless.
    static const int32_t kChoices[5][2] = {{1, 11}, {2, 6}, {3, 7}, {4, 8}, {5, 9}};
    for (int level = 0; level < 5; ++level)
        g_NormaChoices[level] = {kChoices[level][0], kChoices[level][1]};
}

int Match_GetNormaKind(int32_t type)
{
    if (type >= 1 && type <= 5)
        return 1;
    if ((type >= 6 && type <= 9) || type == 11)
        return 2;
    return 0;
}

int32_t Match_GetStarNormaAmount(int32_t type, float factor)
{
    // A type of another kind gives 0, so callers must check the kind before reading 0 as a goal.
    // The product is cut to a whole number.
    return Match_GetNormaKind(type) == 1 ? int32_t(float(BaseAmount(type)) * factor) : 0;
}

int32_t Match_GetWinNormaAmount(int32_t type, float factor)
{
    return Match_GetNormaKind(type) == 2 ? int32_t(float(BaseAmount(type)) * factor) : 0;
}

int32_t Match_GetNormaAmount(const CInGamePlayer& player, int32_t type)
{
    // Only a count of exactly 3 raises the goal: type 3 goes from 70 to 105 stars, type 7 from 5
    // to 10 wins.
    const bool three = Match_CountTeammates(player) == 3;
    switch (Match_GetNormaKind(type)) {
    case 1: return Match_GetStarNormaAmount(type, three ? 1.5f : 1.0f);
    case 2: return Match_GetWinNormaAmount(type, three ? 2.0f : 1.0f);
    default: return 0;
    }
}

bool Match_IsNormaReached(int32_t type, int player, bool coop)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    // The coop flag sends the question to the goals of the player's level and ignores type. That
    // function calls back with the flag false, which ends the recursion.
    if (Match_IsCoopMode() && coop)
        return Match_IsCoopNormaReached(player);
    const CInGamePlayer& p = g_Players[size_t(player)];
    switch (Match_GetNormaKind(type)) {
    case 1:
        return p.stars >= Match_GetNormaAmount(p, type);
    case 2: {
        const bool reached = p.wins >= Match_GetNormaAmount(p, type);
        // This query has a side effect: a successful test of type 9 for the local player's unit
        // 20011 also records the achievement.
        if (reached && type == 9 && player == g_LocalPlayer && p.unitId == 20011)
            g_MatchAchievements.unit20011WinGoalReached = 1;
        return reached;
    }
    default:
        // Type 10 needs at least one boss defeat. Other types without a kind are never reached,
        // although their amount of 0 would pass a plain comparison.
        return type == 10 && p.bossDefeats > 0;
    }
}

bool Match_IsCoopNormaReached(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    // Indexed by the player's level, where either goal of the row is enough: level 1 asks for 30
    // stars or 2 wins. Levels outside 0 to 3 have no row and count as not reached.
    static const int32_t kGoals[4][2] = {{1, 11}, {2, 6}, {3, 7}, {4, 8}};
    const int32_t level = g_Players[size_t(player)].level;
    if (level < 0 || level > 3)
        return false;
    return Match_IsNormaReached(kGoals[level][0], player, false) || Match_IsNormaReached(kGoals[level][1], player, false);
}

const TextKeyTable& Match_GetNormaTextKeys()
{
    static const TextKeyTable keys = {
        {"GAME_NORMA_CLEAR", 363},         {"GAME_NORMA_ACHIEVED", 364},     {"GAME_NORMA_STARS", 365},
        {"GAME_NORMA_WINS_SINGLE", 366},   {"GAME_NORMA_WINS_MULTIPLE", 367}, {"GAME_NORMA_STARS_10", 368},
        {"GAME_NORMA_STARS_30", 369},      {"GAME_NORMA_STARS_70", 370},     {"GAME_NORMA_STARS_120", 371},
        {"GAME_NORMA_STARS_200", 372},     {"GAME_NORMA_WINS_1", 373},       {"GAME_NORMA_WINS_2", 374},
        {"GAME_NORMA_WINS_5", 375},        {"GAME_NORMA_WINS_9", 376},       {"GAME_NORMA_WINS_14", 377},
    };
    return keys;
}

void Match_LoadNormaTexts()
{
    const TextStringTable strings = Text_LoadStringTable("game_norma", Match_GetNormaTextKeys(), "", false);
    // Both maps are emptied first, so a reload leaves no text of the previous load behind.
    g_NormaStrings.clear();
    g_NormaTextObjects.clear();
    for (const auto& [id, text] : strings) {
        g_NormaStrings[id] = text;
        // These layouts are made from the raw text, so an amount marker in it is still there;
        // Match_GetNormaString is what replaces it.
        g_NormaTextObjects[id] = Text_SetTextObject(g_FontGameSystemSmall, text, 224, 22);
    }
}

int Match_GetNormaTextId(int32_t type)
{
    if (type >= 1 && type <= 5)
        return 365;
    if (type >= 6 && type <= 9)
        return 367;
    if (type == 11)
        return Match_IsCoopMode() ? 367 : 366;
    return 362;
}

std::string Match_GetNormaString(int textId, int player, int32_t type)
{
    auto it = g_NormaStrings.find(textId);
    std::string text = it == g_NormaStrings.end() ? std::string() : it->second;
    // Without a valid player there is no amount to insert, so the text goes back with its marker;
    // an unknown id gives an empty string.
    if (!Match_IsValidPlayerIndex(player))
        return text;
    const CInGamePlayer& p = g_Players[size_t(player)];
    const std::string marker = "<normaamount>";
    const size_t at = text.find(marker);
    // Type 0 stands for the player's own chosen goal. Only the first marker is replaced.
    if (at != std::string::npos)
        text.replace(at, marker.size(), std::to_string(Match_GetNormaAmount(p, type == 0 ? p.normaType : type)));
    return text;
}

STextObject Match_MakeNormaText(int textId, int player, int32_t type)
{
    // Laid out anew on each call, since the amount depends on the player and the stored layouts do
    // not contain it.
    return Text_SetTextObject(g_FontGameSystemSmall, Match_GetNormaString(textId, player, type), 9999, 9999);
}
