/*
 * Runs the three slots of g_DailyChallenges: Shop_UpdateDailyChallenges replaces the slots that
 * are due, Shop_AddChallengeProgress counts a match into them, and the two claim functions turn
 * complete slots into rewards. For a new challenge the list functions gather candidates from the
 * save data and statistics, and the pick functions draw a pair from them. The match figures, the
 * random source and the room's calls are state set from outside, so the figures have to be set
 * before progress is added. Updating and adding progress write the save themselves; the claim
 * functions hold no such call.
 */
#include "shop/daily_challenges.h"

#include <algorithm>
#include <cstdlib>

#include "board/field_names.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/card_id_mappings.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_services.h"
#include "shell/community_flags.h"
#include "shell/owned_dice_marks.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/challenge_texts.h"

namespace {

SChallengeMatchFigures s_Figures;
SChallengeRandom s_Random;
SChallengeRoomCalls s_Room;

int Rand()
{
    return s_Random.rand ? s_Random.rand() : std::rand();
}

// Both ends are possible results: callers pass 0 and size - 1 and PickPair uses the answer as an
// index unchecked, so a function set for the draws has to stay within a and b.
int Between(int a, int b)
{
    return s_Random.between ? s_Random.between(a, b) : Eng_RandomInt(a, b);
}

// Spans the Valentine kinds 300 and 301 as well as the Christmas kinds 302 to 305; the highest
// ordinary kind made here is 221, just below the range.
bool IsEventKind(int32_t kind)
{
    return kind >= 222 && kind <= 306;
}

bool IsChristmasKind(int32_t kind)
{
    return kind >= 302 && kind <= 305;
}

bool IsComplete(const SDailyChallenge& c)
{
    return c.progress >= c.goal;
}

// The services' clock, or nothing without them.
bool ServerTime(int64_t& now)
{
    ISteamServices* utils = Net_IsSteamRunning() ? Net_GetSteamUtils() : nullptr;
    // now stays untouched on failure; Shop_UpdateDailyChallenges relies on this when it asks a
    // second time with its first reading as the default.
    if (!utils)
        return false;
    now = int64_t(utils->GetServerRealTime());
    return true;
}

bool Owns(const std::vector<int32_t>& list, int32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Obtained(int32_t id)
{
    for (const SObtainedCard& c : g_SaveData.ObtainedCards)
        if (c.cardId == id)
            return true;
    return false;
}

bool FieldBought(int32_t field)
{
    // The unlock bytes begin at field 11, so field 25 is byte 14, and a byte of -1 marks a bought
    // field. Fields below 11 or past the array count as not bought.
    const int i = field - 11;
    return i >= 0 && i < kFieldUnlockBytes && g_SaveData.FieldUnlocks[i] == -1;
}

int32_t GenericGoal(int32_t kind)
{
    switch (kind) {
    case 0:
        return 5;
    case 1:
        return 1;
    case 2:
        return 650;
    case 3:
        return 21;
    case 6:
        return 250;
    case 7:
        return 12;
    case 8:
        return 5;
    case 9:
        return 3;
    default:
        return 5;
    }
}

void WriteSave()
{
    // A failed write is only logged; the changed slots stay in memory.
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("Challenges: the save could not be written.");
}

// One pair from a card or field list, the slot's own pair changed when it can be.
void PickPair(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second, bool fields)
{
    const SDailyChallenge& c = g_DailyChallenges[slot];
    const int32_t oldA = fields ? c.fieldA : c.cardA, oldB = fields ? c.fieldB : c.cardB;
    // With an empty list the caller gets the slot's present pair back.
    first = oldA, second = oldB;
    if (list.empty())
        return;
    const int size = int(list.size());
    // The outputs start as the old pair, so at least one draw is made, and drawing stops at the
    // first pair that differs. The same two entries in swapped order count as different. After ten
    // tries the last draw stands, so a very short list still ends the loop.
    for (int tries = 0; tries < 10 && first == oldA && second == oldB; ++tries) {
        const int i = Between(0, size - 1), j = Between(0, size - 1);
        first = list[size_t(i)];
        second = list[size_t(j)];
        // Equal values move the second to the next entry, wrapping round: in a list of five, j = 4
        // gives entry 0. The two can stay equal only if that neighbour holds the same value, as in
        // a list of one.
        if (first == second)
            second = list[size_t((j + 1) % size)];
    }
}

// Names as the cards show them: the unit's name from its unit card, a card's from its face texts
// (size class 1; class 0 holds no texts).
std::string UnitName(int32_t unit)
{
    return Db_GetUnitName(unit, false);
}

std::string CardName(int32_t card)
{
    const SCardDef* def = Db_FindCard(card);
    return def && def->texts.size() > 1 ? def->texts[1].name.text : std::string();
}

std::string FieldName(int32_t field)
{
    return Text_GetById(g_FieldNameTexts, 206 + field);
}

std::string TwoDigits(int64_t v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace

int64_t Shop_GetChallengeDayStart(int64_t now)
{
    const int64_t shifted = now - 28800;
    // Division rounds toward zero, so a time before 28800 needs the extra step down. For now =
    // 20000, shifted is -8800 and days 0; the negative remainder makes it -1 and the result
    // -57600. Without the step it would be 28800, which lies after now.
    int64_t days = shifted / 86400;
    if (shifted % 86400 < 0)
        --days;
    return days * 86400 + 28800;
}

void Shop_SetChallengeRandom(SChallengeRandom random)
{
    s_Random = std::move(random);
}

void Shop_SetChallengeRoomCalls(SChallengeRoomCalls calls)
{
    s_Room = std::move(calls);
}

void Shop_ListChallengeUnits(std::vector<int32_t>& list)
{
    const std::vector<int32_t>& owned = g_SaveData.OwnedCards;
    for (int32_t card : owned) {
        const SCardDef* def = Db_FindCard(card);
        if (!def || def->kind != CARD_KIND_UNIT || card >= 80)
            continue;
        // Card 61 enters as unit 150, whatever unit its definition names.
        list.push_back(card == 61 ? 150 : def->unitId);
    }
    // Pairs of card and unit. The loop above has handled the owned cards, so only a card that is
    // not owned adds its unit here, and the player needs none of the four to be offered these
    // units.
    const int32_t starters[4][2] = {{50, 100}, {53, 101}, {56, 102}, {59, 103}};
    for (const auto& s : starters)
        if (!Owns(owned, s[0]))
            list.push_back(s[1]);
    // Tries to start Steam if it is not available yet; if that fails, the six units tied to
    // statistics are simply left out.
    if (Net_IsSteamAvailable() || Net_InitSteam()) {
        const int32_t stats[6][2] = {{9, 10018}, {11, 10019}, {13, 10020}, {14, 10021}, {15, 10022}, {16, 10023}};
        for (const auto& s : stats)
            if (Net_GetStat(s[0]) == 1)
                list.push_back(s[1]);
    }
    // These 34 units are added without any ownership test, so the list is never empty or too short
    // for a pair. 20017 is left out because Shop_PickChallengeUnits treats it as 20018.
    for (int32_t unit = 20000; unit <= 20034; ++unit)
        if (unit != 20017)
            list.push_back(unit);
}

void Shop_ListChallengeCards(std::vector<int32_t>& list)
{
    for (int32_t card : g_SaveData.OwnedCards) {
        const bool eligible = (card >= 150 && card <= 261) || (card >= 1000 && card <= 1010) ||
                              (card >= 1020 && card <= 1031) || (card >= 1040 && card <= 1051);
        // Looks in the list being built, so a card owned several times enters once. The caller's
        // test for at least two entries therefore means two different cards.
        if (eligible && !Owns(list, card))
            list.push_back(card);
    }
}

void Shop_ListChallengeFields(std::vector<int32_t>& list)
{
    // Fields 0 and 1 come as a pair: having only one of the cards 20 and 21 adds neither.
    if (Obtained(20) && Obtained(21))
        list.insert(list.end(), {0, 1});
    const bool steam = Net_IsSteamAvailable();
    // Either source is enough. Field 2 needs card 22 or statistic 17, and field 10 card 30 or
    // statistic 25.
    for (int32_t field = 2; field <= 10; ++field)
        if (Obtained(20 + field) || (steam && Net_GetStat(15 + field) == 1))
            list.push_back(field);
    for (int32_t field = 11; field <= 28; ++field)
        if (FieldBought(field))
            list.push_back(field);
}

void Shop_PickChallengeCards(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second)
{
    PickPair(slot, list, first, second, false);
}

void Shop_PickChallengeFields(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second)
{
    PickPair(slot, list, first, second, true);
}

void Shop_PickChallengeUnits(int32_t slot, const std::vector<int32_t>& list, int32_t& first, int32_t& second)
{
    const SDailyChallenge& c = g_DailyChallenges[slot];
    first = c.unitA, second = c.unitB;
    if (list.empty())
        return;
    const int size = int(list.size());
    for (int tries = 0; tries < 10 && first == c.unitA && second == c.unitB; ++tries) {
        // The room's index comes from outside this code, so it is clamped to the list before use;
        // too large an answer becomes the last entry.
        auto pick = [&list, size] {
            return std::clamp(int(s_Room.pickUnitIndex ? s_Room.pickUnitIndex(list) : Between(0, size - 1)), 0, size - 1);
        };
        const int i = pick();
        int j = pick();
        if (j == i)
            j = j + 1 < size ? j + 1 : 0;
        first = list[size_t(i)];
        second = list[size_t(j)];
        // Maps 112 to 150 and 20017 to 20018, so a slot holds one fixed form of each.
        // Shop_AddChallengeProgress undoes this by matching either form against the slot's first
        // unit.
        auto pairUp = [](int32_t u) { return u == 112 ? 150 : u == 20017 ? 20018 : u; };
        first = pairUp(first), second = pairUp(second);
        if (first == 0)
            first = 100;
        if (second == 0)
            second = 101;
        // The mapping, the replacements for unit 0 or a repeated list entry can leave two equal
        // units: 112 and 150 both become 150. The fixed pair 103 and 102 then stands in, so a
        // challenge never names one unit twice.
        if (first == second)
            first = 103, second = 102;
    }
}

bool Shop_UpdateDailyChallenges(int32_t rerollSlot)
{
    int64_t now = 0;
    // Leaves before any slot or the save is touched.
    if (!ServerTime(now) || !g_SteamStatsReceived) {
        Eng_DebugLog("Challenges: no update without the services' clock and statistics.");
        return false;
    }
    const int64_t dayStart = Shop_GetChallengeDayStart(now);
    // Goes down by one for each slot handled below, not for those kept. If all three are due,
    // their day ends lie 3, 2 and 1 days after dayStart, so they run out on different days; a
    // single due slot gets the full 3.
    int32_t days = 3;
    bool specialMade = false;
    int pendingEvents = 0;
    // Counted before any slot is replaced, so an unclaimed event challenge still blocks a new
    // Valentine one in this run even if its own slot is replaced.
    for (const SDailyChallenge& c : g_DailyChallenges)
        pendingEvents += IsEventKind(c.kind) && !c.claimed;
    int32_t earlier[3] = {-1, -1, -1};
    // A reference into the save data: assigning stage below changes what WriteSave stores.
    int32_t& stage = g_SaveData.ChallengeLevel;
    for (int32_t n = 0; n < 3; ++n) {
        SDailyChallenge& slot = g_DailyChallenges[n];
        earlier[n] = slot.kind;
        // Kept before the corrections below, because the test for a due slot has to use the expiry
        // the slot came in with. A shortened expiry takes effect in a later run.
        const int64_t oldExpiry = slot.expiry;
        if (IsEventKind(slot.kind) && slot.claimed) {
            slot.expiry = dayStart + 86400;
        } else {
            int64_t later = now;
            ServerTime(later);
            // No slot may run longer than three days from now; one that does is cut to the next
            // day start.
            if (slot.expiry > later + kChallengeSecondsWithoutClock)
                slot.expiry = dayStart + 86400;
        }
        bool repeated = false;
        // Compares the kinds as they were before this run. Of two equal kinds the earlier slot is
        // not counted as a repeat and the later one is replaced.
        for (int32_t k = 0; k < n; ++k)
            repeated = repeated || earlier[k] == slot.kind;
        // The comparison is with the start of the day, not the present time: a slot whose expiry
        // equals today's start is due, one ending at tomorrow's start stays.
        if (dayStart < oldExpiry && !repeated && n != rerollSlot)
            continue;

        // Category 5 is an event challenge, -1 an ordinary one chosen by slot number. Flag 7 leads
        // to an event only below stage 100, with none made in this run, no unclaimed event slot at
        // its start, and dice 18 or home mark 4 still to be won. If both rewards are owned the
        // slot stays ordinary; if another condition fails, flag 6 decides.
        int category = -1;
        const bool valentine = Game_HasStatFlag(7, true);
        if (!valentine || stage > 99 || specialMade || pendingEvents != 0)
            category = Game_HasStatFlag(6, true) ? 5 : -1;
        else
            category = Shop_IsDiceOwned(18) && Shop_IsHomeMarkOwned(4) ? -1 : 5;
        if (category == -1) {
            // Rerolling kind 0 in the first slot leads straight to a field challenge, since
            // drawing category 0 again would give back the same challenge.
            if (n == 0)
                category = rerollSlot == 0 && slot.kind == 0 ? 3 : (Between(0, 1) == 1 ? 0 : 3);
            else if (n == 1)
                category = Game_HasStatFlag(19, true) ? 1 : (Between(0, 1) == 1 ? 1 : 2);
            else
                category = 4;
        }
        const int64_t dayExpiry = dayStart + int64_t(days) * 86400;
        // A reroll buys a new challenge but no new time: the slot keeps its expiry. Kind 0 and the
        // Valentine branch set their own expiry further down.
        const int64_t newExpiry = n == rerollSlot ? slot.expiry : dayExpiry;
        // Fields start at -1 because 0 is a real field id.
        int32_t kind = 0, goal = 5, unitA = 0, unitB = 0, fieldA = -1, fieldB = -1, cardA = 0, cardB = 0;
        int64_t expiry = newExpiry;
        std::vector<int32_t> list;
        // A list too short for its pair leaves the slot to the generic challenges.
        if (category == 2) {
            Shop_ListChallengeCards(list);
            if (list.size() < 2) {
                Eng_DebugLog("Challenges: too few cards for a card challenge in slot %d.", n);
                category = 4;
            }
        } else if (category == 3) {
            Shop_ListChallengeFields(list);
            if (list.size() < 2) {
                Eng_DebugLog("Challenges: too few fields for a field challenge in slot %d.", n);
                category = 4;
            }
        }
        bool unchanged = false;
        switch (category) {
        case 0:
            kind = 0, goal = 5, expiry = dayExpiry;
            break;
        case 1:
            Shop_ListChallengeUnits(list);
            Shop_PickChallengeUnits(n, list, unitA, unitB);
            kind = 150, goal = 2;
            break;
        case 2:
            Shop_PickChallengeCards(n, list, cardA, cardB);
            kind = 202, goal = 2;
            break;
        case 3:
            Shop_PickChallengeFields(n, list, fieldA, fieldB);
            kind = 221, goal = 1;
            break;
        case 4: {
            for (int draw = 0; draw < 10; ++draw) {
                // Draws 1 to 9 and turns 4 into 8 and 5 into 9, so 8 and 9 each come up twice as
                // often as the others. Up to ten draws try to avoid the slot's present kind.
                kind = Rand() % 9 + 1;
                kind = kind == 4 ? 8 : kind == 5 ? 9 : kind;
                if (kind != slot.kind)
                    break;
            }
            goal = GenericGoal(kind);
            break;
        }
        default:
            if (Game_HasStatFlag(7, false)) {
                // The dice challenge comes first, the home mark challenge after it. A player who
                // already owns dice 18 goes directly to the second, and the stage is raised to 50
                // so that the first is not offered again.
                if (stage < 50 && !Shop_IsDiceOwned(18)) {
                    kind = 300, goal = 10;
                } else if (stage < 100 && !Shop_IsHomeMarkOwned(4)) {
                    kind = 301, goal = 1000;
                    stage = 50;
                } else {
                    kind = 0, goal = 5;
                }
                // The event's fixed end lies in the past: the day's end keeps the challenge alive.
                expiry = std::max(kValentineChallengeExpiry, dayExpiry);
                specialMade = true;
            } else if (Game_HasStatFlag(6, false)) {
                // Draws until the kind is in none of the three slots, the one being replaced
                // included. With four kinds and three slots at least one is free.
                do
                    kind = Between(302, 305);
                while (kind == g_DailyChallenges[0].kind || kind == g_DailyChallenges[1].kind ||
                       kind == g_DailyChallenges[2].kind);
                if (kind == 302) {
                    list = {100, 109};
                    if (Owns(g_SaveData.OwnedCards, 51))
                        list.push_back(104);
                    // Card 61 again stands for unit 150, as in Shop_ListChallengeUnits.
                    if (Owns(g_SaveData.OwnedCards, 61))
                        list.push_back(150);
                    list.insert(list.end(), {20002, 20015, 20019, 20018, 20023, 20005});
                    Shop_PickChallengeUnits(n, list, unitA, unitB);
                    goal = 2;
                } else if (kind == 303) {
                    goal = 20;
                } else if (kind == 304) {
                    // Fields 3, 11 and 20 are offered whether or not the player has them; only 25
                    // must be bought.
                    list = {3, 11, 20};
                    if (FieldBought(25))
                        list.push_back(25);
                    Shop_PickChallengeFields(n, list, fieldA, fieldB);
                    goal = 1;
                } else {
                    for (int32_t card : g_SaveData.OwnedCards)
                        if (Owns({151, 152, 154, 155, 159, 1009, 1022, 1042, 163, 1000, 200, 202, 203, 209, 1026,
                                  252, 254, 255, 256, 258, 1025, 1028, 1041},
                                 card))
                            list.push_back(card);
                    Shop_PickChallengeCards(n, list, cardA, cardB);
                    goal = 2;
                }
                specialMade = true;
            } else {
                // Neither event flag holds when asked with false: the slot keeps its challenge,
                // while the day count below still goes down.
                unchanged = true;
            }
            break;
        }
        if (!unchanged)
            slot = Shop_MakeDailyChallenge(kind, goal, expiry, unitA, unitB, fieldA, fieldB, cardA, cardB, 0, false);
        --days;
    }
    WriteSave();
    Eng_DebugLog("Challenges: kinds %d, %d, %d.", g_DailyChallenges[0].kind, g_DailyChallenges[1].kind,
                 g_DailyChallenges[2].kind);
    return true;
}

void Shop_SetChallengeMatchFigures(const SChallengeMatchFigures& figures)
{
    s_Figures = figures;
}

const SChallengeMatchFigures& Shop_GetChallengeMatchFigures()
{
    return s_Figures;
}

// The figures stay set after use, so calling this twice for one match counts the match twice.
// Slots that are already complete or claimed go on counting too.
void Shop_AddChallengeProgress()
{
    const SChallengeMatchFigures& f = s_Figures;
    int32_t unit = f.unit;
    // Compares base cards, so a co-op variant counts as its original. The answer is yes or no: a
    // deck with several copies still adds only one.
    auto deckHolds = [](int32_t a, int32_t b) {
        for (int32_t card : s_Figures.deck) {
            const int32_t base = Db_GetBaseCardOfCoopVariant(card);
            if (base == a || base == b)
                return true;
        }
        return false;
    };
    const int32_t field = f.field < 0 || !s_Room.baseField ? f.field : s_Room.baseField(f.field);
    for (SDailyChallenge& c : g_DailyChallenges) {
        // Brings the played unit to the form the slot's first unit has: 112 played against a slot
        // with 150 becomes 150 and counts. The changed value carries over to the following slots.
        auto paired = [&](int32_t x, int32_t y) { return (unit == x && c.unitA == y) || (unit == y && c.unitA == x); };
        if (paired(112, 150) || paired(20017, 20018))
            unit = c.unitA;
        int32_t add = 0;
        switch (c.kind) {
        // A bool adds as 0 or 1, so a won match is worth one; figures such as stars add their full
        // amount. A negative figure is raised to 0 below and never takes progress away.
        case 1: add = f.won; break;
        case 2: add = f.stars; break;
        case 3: add = f.knockOuts; break;
        case 4: add = f.won && f.winType == 1; break;
        case 5: add = f.won && f.winType == 2; break;
        case 6: add = f.panels; break;
        case 7: add = f.traps; break;
        case 8: add = f.starNormas; break;
        case 9: add = f.winNormas; break;
        case 100: add = unit == c.unitA; break;
        case 101: add = f.won && unit == c.unitA; break;
        case 150:
        case 302: add = unit == c.unitA || unit == c.unitB; break;
        case 200:
        case 202:
        case 305: add = deckHolds(c.cardA, c.cardB); break;
        case 220:
        case 221:
        case 304: add = field == c.fieldA || field == c.fieldB; break;
        case 300: add = f.chocolates; break;
        case 301: add = f.hearts; break;
        case 303: add = f.ice; break;
        // Kind 0 ends here: each finished match adds one, won or lost.
        default: add = 1; break;
        }
        // Progress has no bound of its own; it only must not wrap.
        c.progress = int32_t(std::min<int64_t>(int64_t(c.progress) + std::max(add, 0), INT32_MAX));
    }
    WriteSave();
}

// Makes no difference between kinds: a complete event slot also pays 40 vorns here and is then
// claimed. Shop_ClaimSpecialChallengeReward therefore has to run first for the event rewards to be
// given. Two complete slots return 80; a second call returns 0.
int32_t Shop_ClaimChallengeRewards()
{
    int32_t vorns = 0;
    for (SDailyChallenge& c : g_DailyChallenges)
        if (IsComplete(c) && !c.claimed) {
            c.claimed = true;
            vorns += kChallengeVornReward;
        }
    return vorns;
}

// Returns at the first Valentine reward, so a caller repeats it until it gives -1 to reach the
// remaining slots. count is added to, never reset, and keeps its sum over those calls.
int32_t Shop_ClaimSpecialChallengeReward(int32_t& count)
{
    for (SDailyChallenge& c : g_DailyChallenges) {
        if (!IsComplete(c) || c.claimed)
            continue;
        if (IsChristmasKind(c.kind)) {
            c.claimed = true;
            ++count;
        } else if (c.kind == 300) {
            c.claimed = true;
            Shop_AddDice(SOwnedItemEntry{18, Shop_GetDiceCheckByte(18)});
            // Stage 50 lets the next update offer the home mark challenge; with the mark already
            // owned the stage goes to 100, which ends the series.
            g_SaveData.ChallengeLevel = Shop_IsHomeMarkOwned(4) ? 100 : 50;
            return 300;
        } else if (c.kind == 301) {
            c.claimed = true;
            Shop_AddHomeMark(4);
            g_SaveData.ChallengeLevel = 100;
            return 301;
        }
    }
    return -1;
}

bool Shop_CanRerollChallenge(int32_t slot)
{
    if (slot < 0 || slot > 2)
        return false;
    const SDailyChallenge& c = g_DailyChallenges[slot];
    // An unfinished challenge can always be rerolled. A complete one only while flag 6 holds, and
    // not if it is a Christmas kind. The price is not checked here.
    if (!IsComplete(c))
        return true;
    return Game_HasStatFlag(6, false) && !IsChristmasKind(c.kind);
}

int64_t Shop_GetChallengeSecondsLeft(int32_t slot)
{
    int64_t now = 0;
    if (slot < 0 || slot > 2 || !ServerTime(now))
        return kChallengeSecondsWithoutClock;
    // Negative once the slot has run out; the description raises it to 0.
    return g_DailyChallenges[slot].expiry - now;
}

// Event kinds share the template of the ordinary kind with the same values: 302 uses that of 150,
// 304 that of 221. An unknown kind falls back to the text of kind 0.
int32_t Shop_GetChallengeTextId(int32_t kind)
{
    switch (kind) {
    case 0: return 853;
    case 1: return 854;
    case 2: return 855;
    case 3: return 856;
    case 4: return 857;
    case 5: return 858;
    case 6: return 859;
    case 7: return 860;
    case 8: return 861;
    case 9: return 862;
    case 100: return 863;
    case 101: return 865;
    case 150:
    case 302: return 864;
    case 200: return 866;
    case 201: return 867;
    case 202:
    case 305: return 868;
    case 203: return 869;
    case 220: return 870;
    case 221:
    case 304: return 871;
    case 300: return 872;
    case 301: return 873;
    case 303: return 874;
    default: return 853;
    }
}

std::string Shop_FillChallengeTemplate(const std::string& text, const std::vector<std::string>& names, int32_t number)
{
    // A template without the places its values need stays as it is.
    size_t placesForNames = 0;
    bool placeForNumber = false;
    // "%%" stands as it is and starts no place of its own.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%') {
            placesForNames += text[i + 1] == 's';
            placeForNumber = placeForNumber || text[i + 1] == 'd';
            // Steps over the second sign, so that in "%%d" the d is not taken for the number's
            // place.
            i += text[i + 1] == '%';
        }
    // The number's place is required even when there are no names. More "%s" than names is
    // allowed; the surplus ones stay in the text.
    if (placesForNames < names.size() || !placeForNumber)
        return text;
    std::string out;
    size_t nameIndex = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char c = text[i + 1];
            if (c == '%') {
                // Both signs are copied, not reduced to one.
                out += "%%";
                ++i;
                continue;
            }
            if (c == 's' && nameIndex < names.size()) {
                out += names[nameIndex++];
                ++i;
                continue;
            }
            if (c == 'd') {
                out += std::to_string(number);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    // Cuts at 250 bytes, not characters. A template returned unfilled above is not cut.
    return out.size() > 250 ? out.substr(0, 250) : out;
}

std::string Shop_GetChallengeDescription(int32_t slot)
{
    if (slot < 0 || slot > 2)
        return std::string();
    const SDailyChallenge& c = g_DailyChallenges[slot];
    const std::string templ = Shop_GetChallengeText(Shop_GetChallengeTextId(c.kind));
    std::vector<std::string> names;
    const int32_t k = c.kind;
    if (k >= 100 && k <= 104)
        names = {UnitName(c.unitA)};
    else if ((k >= 150 && k <= 153) || k == 302)
        names = {UnitName(c.unitA), UnitName(c.unitB)};
    else if (k == 200 || k == 201)
        names = {CardName(c.cardA)};
    else if (k == 202 || k == 203 || k == 305)
        names = {CardName(c.cardA), CardName(c.cardB)};
    else if (k == 220)
        names = {FieldName(c.fieldA)};
    else if (k == 221 || k == 304)
        names = {FieldName(c.fieldA), FieldName(c.fieldB)};
    std::string text = Shop_FillChallengeTemplate(templ, names, c.goal);
    const int64_t seconds = std::max<int64_t>(Shop_GetChallengeSecondsLeft(slot), 0);
    // Each part is taken from what the larger one leaves: 93784 seconds give 1 day, 2 hours and 3
    // minutes, shown as 02:03 after the day count. Leftover seconds are dropped.
    const int64_t dayCount = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    text += " (";
    if (dayCount > 0)
        text += std::to_string(dayCount) + Shop_GetChallengeText(kChallengeTextDays) + " ";
    text += TwoDigits(hours) + ":" + TwoDigits(minutes) + ")";
    // Stored progress may pass the goal, so only the shown value is limited: 7 of 5 reads "5 / 5".
    // Raising a negative goal to 0 keeps the clamp's bounds in order.
    text += "\n" + std::to_string(std::clamp(c.progress, 0, std::max(c.goal, 0))) + " / " + std::to_string(c.goal);
    return text;
}

std::string Shop_GetRerollTooltipText()
{
    const std::string first = Shop_FillChallengeTemplate(Shop_GetChallengeText(kChallengeTextRerollTooltip), {},
                                                         kChallengeRerollPrice);
    const std::string second = Shop_FillChallengeTemplate(Shop_GetChallengeText(kChallengeTextStarCount), {},
                                                          g_SaveData.Stars);
    // Each line is cut to 100 bytes first, so a long price line cannot push out the stars line.
    // Two full lines and the break make 201, of which the last byte is dropped.
    return (first.substr(0, 100) + "\n" + second.substr(0, 100)).substr(0, 200);
}
