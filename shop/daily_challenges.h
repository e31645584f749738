// The daily challenges' rules: a challenge day starts at 08:00 UTC of the services' clock; the three
// slots are replaced when they expire, repeat a kind or are rerolled, made one day apart; a finished
// match adds its figures; complete challenges pay 40 vorns, the event kinds a dice skin, a home mark
// or event points; each slot's text is its template filled with its names and goal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/daily_challenge_slots.h"

// The seconds a slot counts as left without the services: three days.
constexpr int64_t kChallengeSecondsWithoutClock = 259200;
constexpr int32_t kChallengeRerollPrice = 2000;
constexpr int32_t kChallengeVornReward = 40;
// The Valentine challenges' fixed end (26 March 2019, 08:00 UTC); a later day's end wins.
constexpr int64_t kValentineChallengeExpiry = 1553587200;

// The day start of a server time: floor((now - 28800) / 86400) x 86400 + 28800.
int64_t Shop_GetChallengeDayStart(int64_t now);

// Replaces the expired, repeated and rerolled slot (-1 none), writes the save and returns true;
// false, changing nothing, without the services' clock or before the player's statistics arrived.
bool Shop_UpdateDailyChallenges(int32_t rerollSlot);

// The finished match's figures, given by the results scene before the progress is added.
struct SChallengeMatchFigures {
    int32_t unit = 0;   // the local player's unit
    bool won = false;
    int32_t winType = 0; // 1 by stars, 2 by knock-outs
    int32_t stars = 0, knockOuts = 0, panels = 0, traps = 0, starNormas = 0, winNormas = 0;
    std::vector<int32_t> deck; // the local player's ten cards
    int32_t field = -1;
    int32_t chocolates = 0, hearts = 0, ice = 0;
};
void Shop_SetChallengeMatchFigures(const SChallengeMatchFigures& figures);
const SChallengeMatchFigures& Shop_GetChallengeMatchFigures();
// Adds the figures to every slot and writes the save.
void Shop_AddChallengeProgress();
// The vorns of the complete slots not yet claimed (40 each), which become claimed.
int32_t Shop_ClaimChallengeRewards();
// The first complete Valentine slot's kind (300: dice skin 18; 301: home mark 4), -1 without one;
// complete Christmas slots (302..305) before it become claimed and are counted.
int32_t Shop_ClaimSpecialChallengeReward(int32_t& count);

bool Shop_CanRerollChallenge(int32_t slot);
int64_t Shop_GetChallengeSecondsLeft(int32_t slot);
int32_t Shop_GetChallengeTextId(int32_t kind);
std::string Shop_GetChallengeDescription(int32_t slot);
// A template filled by our own substitution: the names at the first and second "%s", the number
// at "%d", each where it stands; any other "%" stays as it is.
std::string Shop_FillChallengeTemplate(const std::string& text, const std::vector<std::string>& names, int32_t number);
// The reroll tooltip: the price line and the stars line.
std::string Shop_GetRerollTooltipText();

// The candidate lists and the pair pickers (slot: the slot whose current pair is to change).
void Shop_ListChallengeUnits(std::vector<int32_t>& list);
void Shop_ListChallengeCards(std::vector<int32_t>& list);
void Shop_ListChallengeFields(std::vector<int32_t>& list);
void Shop_PickChallengeUnits(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second);
void Shop_PickChallengeCards(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second);
void Shop_PickChallengeFields(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second);

// The draws the challenges make: `rand()` (category 4's kinds) and Eng_RandomInt(a, b) (the
// categories, the pairs); tests script them. Unset: the plain ones.
struct SChallengeRandom {
    std::function<int()> rand;
    std::function<int(int, int)> between;
};
void Shop_SetChallengeRandom(SChallengeRandom random);

// What the challenges take from the room's screens (installed at start-up): the random pick of a
// unit of a list (an index into it) and the base field of a field. Unset: any index, the field.
struct SChallengeRoomCalls {
    std::function<int32_t(const std::vector<int32_t>&)> pickUnitIndex;
    std::function<int32_t(int32_t)> baseField;
};
void Shop_SetChallengeRoomCalls(SChallengeRoomCalls calls);

// The main menu's and the room's challenge button: the icon, the count of unfinished slots and,
// while a slot waits to be claimed, a blinking sign.
void Shop_DrawChallengeButtonIcon(int x, int y, bool scaled);
