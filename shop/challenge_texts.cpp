/*
 * Holds the challenge words in one global table, which Shop_LoadChallengeTexts replaces whole and
 * Shop_GetChallengeText reads by id. The loader has no already-loaded check, so the same function
 * serves as the section's callback without a separate clearing step.
 */
#include "shop/challenge_texts.h"

#include "text/screen_sections.h"

TextStringTable g_ChallengeTexts;

namespace {

TEXT_SCREEN_SECTION("challenges", Shop_LoadChallengeTexts);

} // namespace

const TextKeyTable& Shop_GetChallengeTextKeys()
{
    // Ids must agree with the kChallengeText constants: CHALLENGE_LABEL_CURRENT has 875, which
    // callers ask for as kChallengeTextCurrent.
    static const TextKeyTable keys = {
        {"CHALLENGE_TOOLTIP_REROLL", 851},
        {"CHALLENGE_TOOLTIP_STARCOUNT", 852},
        {"CHALLENGE_GENERIC_PLAYS", 853},
        {"CHALLENGE_GENERIC_WINS", 854},
        {"CHALLENGE_GENERIC_STARS", 855},
        {"CHALLENGE_GENERIC_KOS", 856},
        {"CHALLENGE_GENERIC_STAR_WINS", 857},
        {"CHALLENGE_GENERIC_KO_WINS", 858},
        {"CHALLENGE_GENERIC_PANELS", 859},
        {"CHALLENGE_GENERIC_TRAPS", 860},
        {"CHALLENGE_GENERIC_STAR_NORMAS", 861},
        {"CHALLENGE_GENERIC_WIN_NORMAS", 862},
        {"CHALLENGE_UNIT_PLAYS", 863},
        {"CHALLENGE_UNIT2_PLAYS", 864},
        {"CHALLENGE_CARD_BRING", 866},
        {"CHALLENGE_CARD_PLAY", 867},
        {"CHALLENGE_CARD2_BRING", 868},
        {"CHALLENGE_CARD2_PLAY", 869},
        {"CHALLENGE_MAP_PLAY", 870},
        {"CHALLENGE_MAP2_PLAY", 871},
        {"CHALLENGE_TYPE_EVENT_VDAY_CHOCOLATE", 872},
        {"CHALLENGE_TYPE_EVENT_VDAY_HEARTS", 873},
        {"CHALLENGE_TYPE_EVENT_XMAS_ICE", 874},
        {"CHALLENGE_LABEL_CURRENT", 875},
        {"CHALLENGE_MESSAGE_EVENT_NOT_LOADED", 876},
        {"CHALLENGE_MESSAGE_DAYS", 877},
        {"CHALLENGE_MESSAGE_REROLL_CONFIRM", 878},
    };
    return keys;
}

void Shop_LoadChallengeTexts()
{
    // The assignment drops the previous contents, so no old entry survives a second load; each
    // call repeats the whole load.
    g_ChallengeTexts = Text_LoadStringTable("challenges", Shop_GetChallengeTextKeys(), std::string(), false);
}

std::string Shop_GetChallengeText(int id)
{
    // Returned by value, so a caller's string stays valid when a reload replaces the table.
    return Text_GetById(g_ChallengeTexts, id);
}
