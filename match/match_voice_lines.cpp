/*
 * Picks voice categories by unit id and hands them to the character voice player. Match-start
 * lines come from one check per speaking unit: each finds its speaker, tests the other players in
 * g_Players and speaks through Say. Knock-out lines go through one table keyed by the loser's
 * unit, which compares the knocker's exact id or its family and sometimes the knock-out count. A
 * category of 0 means the table has no line, and the play function then falls back to the generic
 * one. The only state written here is the flag that stops the match-start checks from running
 * twice.
 */
#include "match/match_voice_lines.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "board/field_info.h"
#include "database/unit_def.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/turn_bookkeeping.h"
#include "rules/status_effects.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"

namespace {

// Gives the base unit that variants share, or -1 without a character record or definition. No list
// here holds -1, so such a unit matches no family row.
int32_t FamilyOf(int32_t unit)
{
    if (!Game_HasCharacterRecord(unit))
        return -1;
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->baseUnitId : -1;
}

int32_t UnitKindOf(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->colourClass : 0;
}

bool In(int32_t v, std::initializer_list<int32_t> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Passes the voice player's result up, so a caller can try another category when nothing played.
// False as well when the index has no player.
bool Say(int player, int32_t category)
{
    const CInGamePlayer* r = Match_GetPlayer(player);
    return r && Snd_PlayCharacterVoice(r->unitId, category, r->controllerKind, player, -1, nullptr, -1.0f, false);
}

// The others of the speaker, in index order.
std::vector<int> Others(int speaker)
{
    std::vector<int> others;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != speaker)
            others.push_back(int(i));
    return others;
}

int32_t UnitOf(int i)
{
    return g_Players[size_t(i)].unitId;
}

void Lines20003()
{
    const int s = Match_FindPlayerByUnit(20003, true, false);
    if (s < 0)
        return;
    std::vector<int32_t> list{20003};
    // A failing player ends the loop and leaves the list short, so the size test below passes only
    // if every other player has trait 10 and no family repeats, 20003 itself included.
    for (int o : Others(s)) {
        const int32_t f = FamilyOf(UnitOf(o));
        if (f < 0 || !Game_UnitHasTrait(f, 10) || std::count(list.begin(), list.end(), f))
            break;
        list.push_back(f);
    }
    if (list.size() == g_Players.size())
        Say(s, 678);
}

void Lines20004()
{
    const int s = Match_FindPlayerByUnit(20004, true, false);
    if (s < 0)
        return;
    int count = 0;
    for (size_t i = 0; i < g_Players.size(); ++i)
        count += FamilyOf(g_Players[i].unitId) == 100 ? 1 : 0;
    // One to three players of family 100 give categories 700 to 702; none, or more than three,
    // stay silent.
    if (count >= 1 && count <= 3)
        Say(s, 699 + count);
}

void Lines20005()
{
    const int s = Match_FindPlayerByUnit(20005, true, false);
    if (s < 0)
        return;
    // The unit 10015 takes precedence; the field tag is looked at, and a random category drawn,
    // only without it.
    if (Match_FindPlayerByUnit(10015, false, true) >= 0)
        Say(s, 889);
    else if (Board_HasFieldTag(1))
        Say(s, Snd_RandomInRange(877, 880));
}

void Lines20007()
{
    const int s = Match_FindPlayerByUnit(20007, true, false);
    if (s < 0)
        return;
    // Both lists start with the speaker. The first collects distinct families of kind 5, the
    // second those among them that are also one of three named families.
    std::vector<int32_t> first{20007}, second{20007};
    for (int o : Others(s)) {
        if (!Game_HasCharacterRecord(UnitOf(o)))
            break;
        const int32_t f = FamilyOf(UnitOf(o));
        if (UnitKindOf(f) == 5) {
            if (std::count(first.begin(), first.end(), f))
                break;
            first.push_back(f);
            if (In(f, {20013, 20026, 20033}))
                second.push_back(f);
        }
    }
    // The second list is never longer than the first, so the narrower line must be tested first:
    // with 20013, 20026 and 20033 as the three others both lists hold four, and 958 wins over 956.
    if (second.size() == g_Players.size())
        Say(s, 958);
    else if (first.size() == g_Players.size())
        Say(s, 956);
}

void Lines20008()
{
    const int s = Match_FindPlayerByUnit(20008, true, false);
    if (s < 0)
        return;
    std::vector<int32_t> list{20008};
    for (int o : Others(s)) {
        // Unlike the checks for distinct families, repeats count here: all the others may be the
        // same unit.
        if (!Game_HasCharacterRecord(UnitOf(o)) || FamilyOf(UnitOf(o)) != 20020)
            break;
        list.push_back(UnitOf(o));
    }
    if (list.size() == g_Players.size())
        Say(s, 988);
}

void Lines20010()
{
    const int s = Match_FindPlayerByUnit(20010, true, false);
    if (s < 0)
        return;
    bool petless = false;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        // Only noted here, and the speaker's own pet counts too. A family 110 player found later
        // in the loop still wins, since 1088 waits until the loop has ended.
        petless = petless || Match_GetPlayerPet(g_Players[i]) == 0;
        if (int(i) != s && FamilyOf(g_Players[i].unitId) == 110) {
            Say(s, Snd_RandomInRange(1080, 1083));
            return;
        }
    }
    if (petless)
        Say(s, 1088);
}

void Lines20034()
{
    const int s = Match_FindPlayerByUnit(20034, true, false);
    if (s < 0)
        return;
    int listed = 0;
    for (int o : Others(s)) {
        if (!Game_HasCharacterRecord(UnitOf(o)) || FamilyOf(UnitOf(o)) != 20034)
            break;
        ++listed;
    }
    if (listed >= 1)
        Say(s, 1150);
}

// Player indices and neutral units share one number range: 102 is g_FieldNpcs[2]. A number that
// fits neither gives 0, which no row lists.
int32_t ParticipantUnit(int q)
{
    if (Match_IsValidPlayerIndex(q))
        return g_Players[size_t(q)].unitId;
    if (q >= 100 && size_t(q - 100) < g_FieldNpcs.size())
        return g_FieldNpcs[size_t(q - 100)].unitId;
    return 0;
}

// A row of the table: knocker units (or families) and their categories.
struct SPair {
    // The list does not own its numbers. Rows written inside a Pick call last only for that call,
    // so they must not be stored.
    std::initializer_list<int32_t> knockers;
    int32_t category;
};

// The first row that lists k wins, so order matters if a unit is ever put in two rows.
int32_t Pick(int32_t k, std::initializer_list<SPair> pairs)
{
    for (const SPair& pair : pairs)
        if (In(k, pair.knockers))
            return pair.category;
    return 0;
}

} // namespace

void Match_PlayMatchStartLines()
{
    uint8_t& played = g_MatchState.tallies.matchStartLinesPlayed;
    if (played)
        return;
    played = 1;
    // The checks are independent, so several speakers may each ask for a line in the same call.
    Lines20003();
    Lines20004();
    Lines20005();
    Lines20007();
    Lines20008();
    Lines20010();
    Lines20034();
}

int32_t Match_GetKnockOutLineCategory(int p, int q, int32_t n)
{
    const CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return 0;
    const int32_t u = r->unitId;
    const int32_t k = ParticipantUnit(q);
    // Rows matched against k need the exact unit, rows matched against f take every unit of that
    // family. Swapping one for the other changes who triggers a line.
    const int32_t f = FamilyOf(k);
    if (In(u, {104, 20023}))
        return Pick(k, {{{100, 20002}, 278}, {{20014}, 290}, {{20017, 20018}, 282}, {{20019}, 286}});
    if (u == 105)
        return Pick(k, {{{101}, 313}, {{110, 20012}, 317}, {{10016, 10022}, 325}, {{20020}, 321}, {{20025}, 332}});
    if (u == 106)
        return Pick(k, {{{102}, 347}, {{10000, 10002, 10018, 10020}, 358}});
    if (In(u, {107, 108, 20009}))
        return Pick(k, {{{103}, 243}, {{110, 20012}, 247}, {{112, 150, 20024}, 253}, {{20017}, 257}});
    if (In(u, {109, 20015}))
        return Pick(k, {{{100, 20002}, 418}, {{20001}, 430}, {{20017, 20018}, 426}, {{20019}, 422}});
    if (In(u, {110, 20012}))
        return Pick(k, {{{101, 20025}, 453}, {{105}, 457}, {{20010}, 461}, {{20013}, 465}});
    // The count matters in two places: 102 gives 488 the first time and 489 after, and an unlisted
    // knocker gives nothing at first, 493 at two and 494 from three on.
    if (u == 111) {
        if (k == 102)
            return n <= 1 ? 488 : 489;
        if (In(k, {107, 108, 20001, 20009, 20017, 20018}))
            return 497;
        return n >= 3 ? 494 : n == 2 ? 493 : 0;
    }
    if (In(u, {112, 150, 20024}))
        return Pick(k, {{{107, 108, 20009}, 401}, {{20002}, 395}, {{20003}, 391}, {{20013}, 383}, {{20014}, 387}});
    if (u == 20000)
        return Pick(k, {{{100, 20002}, 593}, {{10000, 10018}, 598}, {{20028}, 603}});
    if (u == 20001)
        return Pick(k, {{{20006}, 628}, {{20020, 30000}, 633}});
    if (u == 20003)
        return Pick(k, {{{100, 20002}, 667}, {{20014}, 663}, {{20020, 30000}, 672}});
    if (u == 20004)
        return Pick(k, {{{100, 20002}, 698}, {{20008}, 711}});
    if (u == 20005)
        return Pick(f, {{{104}, 888}, {{109}, 884}, {{20021}, 875}});
    if (u == 20006)
        return Pick(f, {{{100}, 920}, {{104}, 916}, {{109}, 924}, {{10016}, 912}, {{20001}, 908}});
    if (u == 20007)
        return k == 20012 ? 943 : Pick(f, {{{20013}, 951}, {{20029}, 955}, {{20030}, 947}});
    if (u == 20008)
        return Pick(f, {{{10016}, 978}, {{20004}, 982}, {{20020}, 987}});
    if (u == 20010)
        return Pick(f, {{{110}, 1087}, {{20016}, 1093}, {{20030}, 1098}});
    if (u == 20026) {
        const int32_t c = Pick(k, {{{107}, 537}, {{20007}, 523}, {{20011}, 527}, {{20024}, 531}});
        // The count is only a fallback: a listed knocker keeps its own line however large n is.
        return c ? c : n >= 2 ? 538 : 0;
    }
    if (u == 20027)
        return k == 102 ? 566 : 0;
    if (u == 20028)
        return Pick(f, {{{103}, 749}, {{104}, 737}, {{109}, 741}, {{20006}, 745}, {{20029}, 732}});
    if (u == 20029)
        return Pick(f, {{{100}, 768}, {{104}, 772}, {{20003}, 782}, {{20028}, 776}});
    if (u == 20030)
        return Pick(f, {{{109}, 808}, {{20031}, 804}});
    if (u == 20031)
        return Pick(f, {{{109}, 838}, {{20017}, 854}, {{20030}, 842}});
    if (u == 20032) {
        // The kind is tested before the table, so a knocker of kind 3 never reaches the rows; it
        // gives 1021 unless its family is 10002 or 10017.
        if (UnitKindOf(k) != 3)
            return Pick(f, {{{10016}, 1029}, {{20003}, 1013}, {{20004}, 1025}, {{20016}, 1017}});
        return In(f, {10002, 10017}) ? 0 : 1021;
    }
    if (u == 20033) {
        if (f == 112)
            return k != 20024 || Rule_HasStatusEffect(q, 3005) ? 1056 : 0;
        return Pick(f, {{{111}, 1052}, {{20001}, 1048}, {{20006}, 1060}});
    }
    return 0;
}

bool Match_PlayKnockOutLine(int p, int q, int, int32_t n)
{
    if (!Match_IsValidPlayerIndex(p))
        return false;
    const int32_t category = Match_GetKnockOutLineCategory(p, q, n);
    if (category != 0 && Say(p, category))
        return true;
    return Say(p, 19);
}
