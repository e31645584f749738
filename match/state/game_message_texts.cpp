/*
 * Loads the game message section into two tables under the same ids, the raw strings and the
 * laid-out texts, and serves lookups from them. The ids come from each key's place in one ordered
 * list, which is built on first use and then turned into the key table the loader needs. Until the
 * loader has run, lookups give their empty fallbacks.
 */
#include "match/state/game_message_texts.h"

#include "text/font_slots.h"
#include "text/screen_sections.h"

std::map<int, STextObject> g_GameMessageTexts;
TextStringTable g_GameMessageStrings;

namespace {

constexpr int kBoxWidth = 340, kBoxHeight = 26;

} // namespace

TEXT_SCREEN_SECTION("game_message", View_LoadGameMessageTexts);

const std::vector<std::pair<std::string, int>>& View_GetGameMessageKeyList()
{
    // Built once, on the first call, and then shared by reference, so callers may keep the
    // reference.
    static const std::vector<std::pair<std::string, int>> keys = [] {
        const char* const names[] = {
            "GAME_MESSAGE_YOURTURN",
            "GAME_MESSAGE_OPPONENTTURN",
            "GAME_MESSAGE_CHALLENGEBATTLE",
            "GAME_MESSAGE_HEALTEAMMATE",
            "GAME_MESSAGE_REVIVETEAMMATE",
            "GAME_MESSAGE_CHOOSECARDUSE",
            "GAME_MESSAGE_CHOOSECARDDISCARD",
            "GAME_MESSAGE_CONFIRMCARDUSE",
            "GAME_MESSAGE_BOSSAPPEARED",
            "GAME_MESSAGE_TURNSKIP",
            "GAME_MESSAGE_CHOOSENORMA",
            "GAME_MESSAGE_NORMANOTACHIEVED",
            "GAME_MESSAGE_CARDDRAWN",
            "GAME_MESSAGE_TRAPSET",
            "GAME_MESSAGE_TRAPTRIGGER",
            "GAME_MESSAGE_CARDEFFECTSTOCKED",
            "GAME_MESSAGE_STOCKEFFECT",
            "GAME_MESSAGE_FIELDEFFECT",
            "GAME_MESSAGE_REVIVESUCCESS",
            "GAME_MESSAGE_REVIVEFAIL",
            "GAME_MESSAGE_CHOOSETARGET",
            "GAME_MESSAGE_CHOOSEMOVEPANEL",
            "GAME_MESSAGE_HOMESTOP",
            "GAME_MESSAGE_HEALING",
            "GAME_MESSAGE_EVENTPREFIX",
            "GAME_MESSAGE_EVENTSUFFIX",
            "GAME_MESSAGE_VALENTINE2018_CHOCOLATEFRENZY",
            "GAME_MESSAGE_VALENTINE2018_CHOCOLATESTORE_SUCCESS",
            "GAME_MESSAGE_VALENTINE2018_CHOCOLATESTORE_FAIL",
            "GAME_MESSAGE_COOP_TERROR_EVENT",
            "GAME_MESSAGE_RAIDBOSS_UNLOCK",
            "GAME_MESSAGE_RAIDBOSS_REMOVE",
            "GAME_MESSAGE_RAIDBOSS_USE_ABILITY",
            "GAME_MESSAGE_RAIDBOSS_SKIP_ABILITY",
            "GAME_MESSAGE_RAIDBOSS_ENRAGE",
            "GAME_MESSAGE_COOP_ANNOUNCE_ABILITY",
            "GAME_MESSAGE_COOP_LEVELUP_ABILITY",
            "GAME_MESSAGE_HLWN2018_CHOOSECANDY",
            "GAME_MESSAGE_HLWN2018_GIVECANDY",
            "GAME_MESSAGE_CHOOSETARGETPANEL",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_SINGLE",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_SINGLE_CARD",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_ATTACK_MULTIPLE",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_DEFEND",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_DEFEND_CARD",
            "GAME_MESSAGE_XMAS2018_SNOWFIGHT_WAITING",
            "GAME_MESSAGE_XMAS2018_CASTLE_ROTATE",
            "GAME_MESSAGE_XMAS2018_CASTLE_PLACE",
        };
        // Registration order, except for the three keys after the skip ability.
        const int swapped[3] = {349, 347, 348};
        std::vector<std::pair<std::string, int>> list;
        int next = kGameMessageYourTurn;
        for (const char* name : names) {
            const size_t i = list.size();
            // Positions 34, 35 and 36 would get 347, 348 and 349 by counting, but take 349, 347
            // and 348. The positions are fixed numbers, so a name added or removed further up
            // would shift the later ids and hand the swapped ones to other keys.
            const int id = i >= 34 && i <= 36 ? swapped[i - 34] : next;
            list.emplace_back(name, id);
            // Counts on through the swapped positions too, so position 37 gets 350 and no id is
            // given twice.
            ++next;
        }
        return list;
    }();
    return keys;
}

const TextKeyTable& View_GetGameMessageKeys()
{
    // The two calls yield iterators of the same static list; this works only because the list is
    // returned by reference.
    static const TextKeyTable keys(View_GetGameMessageKeyList().begin(), View_GetGameMessageKeyList().end());
    return keys;
}

void View_LoadGameMessageTexts()
{
    // Fills both tables in one call, so a string and its laid-out text come from the same load.
    Text_LoadSectionTextObjects("game_message", View_GetGameMessageKeys(), g_FontSystemMedium, kBoxWidth,
                                kBoxHeight, g_GameMessageStrings, g_GameMessageTexts);
}

STextObject View_GetGameMessageText(int id)
{
    // Uses find rather than the index operator, which would add an empty entry for each unknown
    // id.
    auto it = g_GameMessageTexts.find(id);
    if (it != g_GameMessageTexts.end())
        return it->second;
    // Also the answer for id 312, which the loader's keys do not include; a caller with its own
    // text has to lay it out itself.
    return Text_SetTextObject(g_FontGameSystemMedium, "", 9999, 9999);
}

std::string View_GetGameMessageString(int id)
{
    auto it = g_GameMessageStrings.find(id);
    // A missing id and a text that was loaded empty look the same to the caller.
    return it == g_GameMessageStrings.end() ? std::string() : it->second;
}
