/*
 * Chooses and plays the lines spoken before, during and after a battle. Most choices are data: a
 * row is found by the speaker's unit, its entries are scanned in order for the opponent, and the
 * match yields a voice category, 0 meaning no special line. A few units depend on more than that
 * and are handled by a switch ahead of the tables. The play functions try the chosen category
 * first and go on to generic ones when playing it returns false. Sides, participants and damage
 * are read from the shared g_Battle, so it must describe the current battle before any line is
 * requested.
 */
#include "rules/battle_voices.h"

#include <initializer_list>
#include <vector>

#include "database/unit_def.h"
#include "match/state/battle_state.h"
#include "match/state/field_npc.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"
#include "sound/effect_table.h"

namespace {

// Generic categories.
constexpr int kFirstSpeakerLine = 12;
constexpr int kSecondSpeakerLine = 13;
constexpr int kLightHitLine = 15;
constexpr int kKnockOutWinLine = 18;
constexpr int kBossLine = 23;

// One entry of a row: the opponents it names, the category for the first and the second speaker
// (0: nothing for that speaker), the status the opponent must hold (0: none), and whether the
// entry gives nothing when the opponent is 20024 without status 3005.
struct SLineEntry {
    std::vector<int> units;
    int first = 0;
    int second = 0;
    int status = 0;
    bool needs3005For20024 = false;
};

struct SLineRow {
    // FindRow stops at the first row that lists the speaker, so a unit entered in two rows of one
    // table would use the earlier one only.
    std::vector<int> speakers;
    // With this set, the entries hold baseUnitId values, and an opponent without a character
    // record matches nothing.
    bool family = false; // compare the opponent's family, not its unit
    // Order matters: a conditional entry must stand before an unconditional one for the same
    // opponent. In the pre-battle row of 106, 20020 with status 3001 gives 356 only because that
    // entry precedes the plain 355.
    std::vector<SLineEntry> entries;
};

// For opponents where the reply differs from the opening line: the two categories go to the first
// and the second speaker.
SLineEntry Pair(std::initializer_list<int> units, int first, int second, int status = 0)
{
    return SLineEntry{units, first, second, status, false};
}

// Gives one category whichever side speaks first. The knock-out rows are built with it too, as
// they have no speaking order.
SLineEntry Both(std::initializer_list<int> units, int category, int status = 0)
{
    return SLineEntry{units, category, category, status, false};
}

// Leaves the second speaker at 0. The entry still ends the search, so that speaker drops to the
// generic lines.
SLineEntry FirstOnly(std::initializer_list<int> units, int category)
{
    return SLineEntry{units, category, 0, 0, false};
}

// Mirror of FirstOnly: unit 111 facing 20006 gets 500 when it speaks second and 0 when it speaks
// first.
SLineEntry SecondOnly(std::initializer_list<int> units, int category)
{
    return SLineEntry{units, 0, category, 0, false};
}

// The rows that follow the plain pattern; units 20007, 20011, 20026 and 20032 have rules of their
// own below.
const std::vector<SLineRow>& PreBattleRows()
{
    // Built once, on the first call, and never changed afterwards, so the row pointers FindRow
    // hands out stay valid.
    static const std::vector<SLineRow> rows = {
        {{100, 20002}, false,
         {Both({104, 20023}, 135), Both({109, 20015}, 140), Both({20000}, 136), Both({20003}, 137),
          Both({20004}, 141), Both({20014}, 139)}},
        {{101, 20025}, false,
         {FirstOnly({105}, 170), Both({107, 20009, 20017}, 171), FirstOnly({110, 20012}, 172),
          Both({100, 20002}, 174), Both({10017, 10023}, 176), Both({20013}, 175), Both({20020}, 177)}},
        {{102}, false, {Both({10017, 10023}, 208), Both({20011}, 211), Both({20004}, 212, 116)}},
        {{103}, false,
         {Both({107, 20009}, 100), Both({112, 150, 20024}, 102), Both({10016, 10022}, 103),
          Both({20008, 20011}, 101)}},
        {{104, 20023}, false,
         {Pair({100, 20002}, 275, 276), Both({20006}, 294), Both({20012}, 293), Pair({20014}, 287, 288),
          Pair({20017, 20018}, 279, 280), Pair({20019}, 283, 284)}},
        {{105}, false,
         {Pair({101}, 310, 311), Both({102}, 326), Pair({110, 20012}, 314, 315), Pair({10016, 10022}, 322, 323),
          Pair({20020}, 318, 319), Pair({20025}, 329, 330)}},
        {{106}, false,
         {Both({102}, 345), Both({111}, 351), Both({112, 150, 20024}, 353), Both({20004}, 354, 116),
          Both({10017, 10023}, 361), Both({20020}, 356, 3001), Both({20020}, 355), Both({20011}, 352)}},
        {{107, 108, 20009}, false,
         {Pair({103}, 240, 241), Pair({110, 20012}, 244, 245), Pair({112, 150, 20024}, 250, 251),
          Pair({20017}, 254, 255)}},
        {{109, 20015}, false,
         {Pair({100, 20002}, 415, 416), Pair({20019}, 419, 420), Pair({20017, 20018}, 423, 424),
          Pair({20001}, 427, 428)}},
        {{110, 20012}, false,
         {Pair({101, 20025}, 450, 451), Pair({105}, 454, 455), Both({107, 108, 20009}, 469),
          Pair({20010}, 458, 459), Pair({20013}, 462, 463)}},
        {{111}, false,
         {Both({102}, 485), Both({20004}, 499, 116), Both({107, 108, 20009}, 505),
          Both({10016, 10017, 10022, 10023}, 502), Both({10024, 30003}, 503), SecondOnly({20006, 20015}, 500),
          FirstOnly({20008, 20010, 20011, 20019}, 496)}},
        {{112, 150, 20024}, false,
         {Pair({107, 108, 20009}, 398, 399), Pair({20002}, 392, 393), Pair({20003}, 388, 389),
          Both({20007, 20008, 20011}, 396), Pair({20013}, 380, 381), Pair({20014}, 384, 385)}},
        {{20000}, false,
         {Pair({100, 20002}, 590, 591), FirstOnly({10000, 10018}, 596), Pair({20028}, 600, 601)}},
        {{20001}, false, {Pair({20006}, 625, 626), Pair({20020, 30000}, 630, 631)}},
        {{20003}, false, {Pair({100, 20002}, 664, 665), Pair({20014}, 660, 661), Pair({20020, 30000}, 669, 670)}},
        {{20004}, false, {Pair({100, 20002}, 695, 696), Pair({20008}, 708, 709)}},
        {{20005}, true, {Pair({104}, 885, 886), Pair({109}, 881, 882), Pair({20021}, 872, 873)}},
        {{20006}, true,
         {Pair({100}, 917, 918), Pair({104}, 913, 914), Pair({109}, 921, 922), Pair({10016}, 909, 910),
          Pair({20001}, 905, 906)}},
        {{20008}, true, {FirstOnly({10016}, 976), Pair({20004}, 979, 980), Pair({20020}, 984, 985)}},
        {{20010}, true, {Pair({110}, 1084, 1085), Pair({20016}, 1090, 1091), Pair({20030}, 1095, 1096)}},
        {{20027}, false,
         {Both({102}, 565), Both({104, 20023}, 556), Both({105, 106}, 560), Both({107, 20001, 20017, 20026}, 557),
          Both({109, 20015}, 559), Both({20005}, 558)}},
        {{20028}, false,
         {Pair({103}, 746, 747), Pair({104, 20023}, 734, 735), Pair({109, 20015}, 738, 739),
          Pair({20006}, 742, 743), Pair({20029}, 730, 731)}},
        {{20029}, false,
         {Pair({100, 20002}, 765, 766), Pair({104, 20023}, 769, 770), Pair({20003}, 779, 780),
          Pair({20028}, 773, 774)}},
        {{20030}, false, {Pair({109, 20015}, 805, 806), Pair({20031}, 801, 802)}},
        {{20031}, false,
         {FirstOnly({107}, 843), Pair({109, 20015}, 835, 836), Pair({20017}, 851, 852), Pair({20030}, 839, 840)}},
        {{20033}, true,
         {Pair({20001}, 1045, 1046), Pair({111}, 1049, 1050), SLineEntry{{112}, 1053, 1054, 0, true},
          Pair({20006}, 1057, 1058)}},
    };
    return rows;
}

// The knock-out rows (one category each; first = second).
const std::vector<SLineRow>& KnockOutRows()
{
    // Read with first = true throughout, so the second category is never consulted here. A unit's
    // row may match by family in this table and by exact unit in the other: 20028 lists both 104
    // and 20023 before the battle, but only family 104 here.
    static const std::vector<SLineRow> rows = {
        {{102}, false, {Both({106}, 209), Both({107, 20009, 20017}, 207), Both({10002, 10020}, 205)}},
        {{104, 20023}, false,
         {Both({100, 20002}, 277), Both({20014}, 289), Both({20017, 20018}, 281), Both({20019}, 285)}},
        {{105}, false,
         {Both({101}, 312), Both({110, 20012}, 316), Both({10016, 10022}, 324), Both({20020}, 320), Both({20025}, 331)}},
        {{106}, false,
         {Both({102}, 346), Both({105}, 348), Both({107, 108, 20001, 20009, 20017, 20018}, 350),
          Both({10001, 10019}, 359), Both({10016, 10022}, 360), Both({20005}, 349)}},
        {{107, 108, 20009}, false,
         {Both({103}, 242), Both({110}, 246), Both({112, 150, 20024}, 252), Both({20017}, 256)}},
        {{109, 20015}, false,
         {Both({100, 20002}, 417), Both({20001}, 429), Both({20017, 20018}, 425), Both({20019}, 421)}},
        {{110, 20012}, false, {Both({101, 20025}, 452), Both({105}, 456), Both({20010}, 460), Both({20013}, 464)}},
        {{111}, false,
         {Both({102}, 486), Both({105, 106, 20005}, 490), Both({112, 150, 20024}, 491), Both({10002, 10020}, 501),
          Both({20011}, 492)}},
        {{112, 150, 20024}, false,
         {Both({107, 108, 20009}, 400), Both({20002}, 394), Both({20003}, 390), Both({20013}, 382), Both({20014}, 386)}},
        {{20000}, false, {Both({100, 20002}, 592), Both({10000, 10018}, 597), Both({20028}, 602)}},
        {{20001}, false, {Both({10016, 10022}, 644), Both({20006}, 627), Both({20020, 30000}, 632)}},
        {{20003}, false,
         {Both({100, 20002}, 666), Both({10001, 10019}, 673), Both({20014}, 662), Both({20020, 30000}, 671)}},
        {{20004}, false, {Both({100, 20002}, 697), Both({20008}, 710)}},
        {{20005}, true, {Both({104}, 887), Both({109}, 883), Both({20021}, 874)}},
        {{20006}, true, {Both({100}, 919), Both({104}, 915), Both({109}, 923), Both({10016}, 911), Both({20001}, 907)}},
        {{20008}, true, {Both({10016}, 977), Both({20004}, 981), Both({20020}, 986)}},
        {{20010}, true, {Both({110}, 1086), Both({20016}, 1092), Both({20030}, 1097)}},
        {{20011}, true, {Both({30002}, 1125)}},
        {{20026}, false,
         {Both({107, 108, 20009}, 536), Both({10000, 10002, 10018, 10020}, 533), Both({20007}, 522),
          Both({20011}, 526), Both({20024}, 530)}},
        {{20028}, true, {Both({103}, 748), Both({104}, 736), Both({109}, 740), Both({20006}, 744), Both({20029}, 733)}},
        {{20029}, true, {Both({100}, 767), Both({104}, 771), Both({20003}, 781), Both({20028}, 775)}},
        {{20030}, true, {Both({109}, 807), Both({20031}, 803)}},
        {{20031}, true, {Both({109}, 837), Both({20017}, 853), Both({20030}, 841)}},
        {{20033}, true,
         {Both({111}, 1051), SLineEntry{{112}, 1055, 1055, 0, true}, Both({20001}, 1047), Both({20006}, 1059)}},
    };
    return rows;
}

bool Contains(const std::vector<int>& list, int v)
{
    for (int x : list)
        if (x == v)
            return true;
    return false;
}

// The family of a unit, -1 when the family test fails (no character record).
int FamilyOf(int unit)
{
    // The record test comes first, so a unit that has a definition but no character record still
    // yields -1.
    if (!Game_HasCharacterRecord(unit))
        return -1;
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->baseUnitId : -1;
}

// An unknown unit counts as kind 0, which sends it down the "not 3" branch of the rules for unit
// 20032.
int UnitKindOf(int unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->colourClass : 0;
}

// A participant is either a player or a field NPC. When it is neither, the result is 0, a number
// that no table entry lists.
int ParticipantUnit(int participant)
{
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        return p->unitId;
    if (const SFieldNpc* n = Rule_GetParticipantNpc(participant))
        return n->unitId;
    return 0;
}

// A status condition is met only by a player holding it.
bool OpponentHolds(int opponent, int status)
{
    // The player test guards the status lookup, so an NPC opponent never meets a status condition,
    // even when its unit is the one named.
    return Rule_IsPlayerParticipant(opponent) && Rule_HasStatusEffect(opponent, status);
}

// Players and NPCs carry the boss mark in different places, hence the two lookups; a participant
// that is neither is no boss.
bool IsBossOpponent(int participant)
{
    if (const CInGamePlayer* p = Rule_GetParticipantPlayer(participant))
        return Match_IsCoopBoss(*p);
    if (const SFieldNpc* n = Rule_GetParticipantNpc(participant))
        return n->isBoss != 0;
    return false;
}

const SLineRow* FindRow(const std::vector<SLineRow>& rows, int speaker)
{
    for (const SLineRow& row : rows)
        if (Contains(row.speakers, speaker))
            return &row;
    return nullptr;
}

// The category a row gives (0 nothing): the first entry naming the opponent whose conditions hold.
int RowCategory(const SLineRow& row, int opponent, int k, bool first)
{
    // The key is what the entries are compared with; k itself stays the exact unit for the 20024
    // test below.
    const int key = row.family ? FamilyOf(k) : k;
    // Only a failed family test makes the key negative, and then no entry can apply.
    if (key < 0)
        return 0;
    for (const SLineEntry& e : row.entries) {
        if (!Contains(e.units, key))
            continue;
        // An unmet status moves on to later entries instead of ending the search. For speaker 106,
        // opponent 20020 without 3001 passes over 356 and gets 355, while 20004 without 116 finds
        // no later entry and ends at 0.
        if (e.status && !OpponentHolds(opponent, e.status))
            continue;
        // Tests the exact unit because a family row may have matched 20024 through 112. Here the
        // search ends at once, so later entries are not tried.
        if (e.needs3005For20024 && k == 20024 && !OpponentHolds(opponent, 3005))
            return 0;
        // The first match decides even when its category for this speaker is 0.
        return first ? e.first : e.second;
    }
    return 0;
}

// Returns an index into the four-element line arrays of unit 20007, not a category; -1 means no
// line. Unit 20012 is matched exactly, the other three by family. The pre-battle and knock-out
// arrays must keep this same order.
int PairCategory20007(int k)
{
    if (!Game_HasCharacterRecord(k))
        return -1;
    if (k == 20012)
        return 0;
    switch (FamilyOf(k)) {
    case 20013: return 1;
    case 20029: return 2;
    case 20030: return 3;
    default: return -1;
    }
}

// The pointer is borrowed: the combatant keeps ownership, so it must not be freed or kept beyond
// the combatant's own list.
CQZACharacterVoiceList* VoiceListOf(const SBattleCombatant& c)
{
    return c.voiceList.get();
}

// Returns false for a missing player or a category of 0 or less, just as when the voice does not
// play. Callers rely on this to chain fallbacks. The target list may be null.
bool PlayerSays(int player, int category, int clip, CQZACharacterVoiceList* target)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || category <= 0)
        return false;
    return Snd_PlayPlayerVoice(*p, category, clip, target, -1.0f, false);
}

} // namespace

// Looks up the speaker's unit and the opponent's, lets the units with their own rules answer, and
// otherwise reads the pre-battle table. It plays nothing; a result of 0 leaves the caller to use a
// generic line.
int Rule_GetPairLineCategory(int speaker, int opponent, uint8_t firstSpeaker)
{
    const CInGamePlayer* s = Match_GetPlayer(speaker);
    if (!s)
        return 0;
    const int u = s->unitId;
    const int k = ParticipantUnit(opponent);
    const bool first = firstSpeaker != 0;
    switch (u) {
    case 20007: {
        static const int firstLines[] = {940, 948, 952, 944};
        static const int secondLines[] = {941, 949, 953, 945};
        const int i = PairCategory20007(k);
        // An opponent of family 20029 has index 2, so 952 is said first and 953 second.
        return i < 0 ? 0 : first ? firstLines[i] : secondLines[i];
    }
    case 20011: {
        // The trait tests below would otherwise run for a unit that has no character record.
        if (!Game_HasCharacterRecord(k))
            return 0;
        const int f = FamilyOf(k);
        // Second-speaker tests run from the strongest down: an opponent of family 20029 that also
        // has trait 8 gives 1121, not 1122.
        if (!first) {
            if (Game_UnitHasTrait(k, 8))
                return 1121;
            if (f == 20029)
                return 1122;
            if (f == 20020 && OpponentHolds(opponent, 3001))
                return 1123;
            if (f == 110)
                return 1124;
            if (f == 20004 && OpponentHolds(opponent, 116))
                return 1120;
            return 0;
        }
        // Trait 11 settles the matter: 20024 without status 3005 gives 0 here and does not go on
        // to the family tests.
        if (Game_UnitHasTrait(k, 11))
            return k == 20024 && !OpponentHolds(opponent, 3005) ? 0 : 1118;
        if (f == 102)
            return 1115;
        if (f == 111)
            return 1117;
        return 0;
    }
    case 20026: {
        // Named opponents take precedence over the hand-card rule below, and they are compared by
        // exact unit.
        static const SLineRow row = {{20026}, false,
                                     {Pair({107, 108, 20009}, 534, 535), Both({10000, 10002, 10018, 10020}, 532),
                                      Pair({20007}, 520, 521), Both({20011}, 524), Pair({20024}, 528, 529)}};
        for (const SLineEntry& e : row.entries)
            if (Contains(e.units, k))
                return first ? e.first : e.second;
        // For any other opponent, holding at least one card of kind 6 gives a random category from
        // 540 to 543. Asking twice can give two answers, so a caller should keep the result it
        // got.
        return Match_CountHandCardsOfKind(*s, 6) > 0 ? Snd_RandomInRange(540, 543) : 0;
    }
    case 20032: {
        const int f = FamilyOf(k);
        // Opponents of kind 3 share one pair of lines; the others need a family of their own in
        // this list.
        if (UnitKindOf(k) != 3) {
            switch (f) {
            case 10016: return first ? 1026 : 1027;
            case 20003: return first ? 1010 : 1011;
            case 20004: return first ? 1022 : 1023;
            case 20016: return first ? 1014 : 1015;
            default: return 0;
            }
        }
        // Families 10002 and 10017 are the exceptions among kind 3. An opponent whose family test
        // fails has f = -1 and still gets 1018 or 1019.
        return f == 10002 || f == 10017 ? 0 : first ? 1018 : 1019;
    }
    default:
        break;
    }
    const SLineRow* row = FindRow(PreBattleRows(), u);
    return row ? RowCategory(*row, opponent, k, first) : 0;
}

// Tries up to three lines in turn: the one chosen for the pairing, the boss line if the opponent
// is a boss, then the generic line for the speaking position. The result tells whether one of them
// played.
bool Rule_PlayBattlePairLine(int speaker, int opponent, uint8_t firstSpeaker)
{
    if (!Match_IsValidPlayerIndex(speaker))
        return false;
    CQZACharacterVoiceList* target = nullptr;
    const int side = Rule_GetBattleSideOf(speaker);
    // A speaker who is on neither side still speaks, only with a null target list.
    if (side >= 0)
        target = VoiceListOf(g_Battle.combatants[side]);
    const int category = Rule_GetPairLineCategory(speaker, opponent, firstSpeaker);
    if (category > 0 && PlayerSays(speaker, category, -1, target))
        return true;
    // Reached both when the pairing has no category and when its voice did not play.
    if (IsBossOpponent(opponent) && PlayerSays(speaker, kBossLine, -1, target))
        return true;
    return PlayerSays(speaker, firstSpeaker ? kFirstSpeakerLine : kSecondSpeakerLine, -1, target);
}

// Side 0 is always handled first in the loop; invert changes only which side is given the
// first-speaker categories.
void Rule_PlayBattleStartLines(uint8_t invert)
{
    for (int side = 0; side < 2; ++side) {
        const SBattleCombatant& c = g_Battle.combatants[side];
        // With invert 0, side 0 is the first speaker; with any other value, side 1 is.
        const uint8_t first = invert ? side == 1 : side == 0;
        bool played;
        // The pairing tables need a player as speaker. A non-player combatant says the generic
        // first-speaker line even when it stands second.
        if (Rule_IsPlayerParticipant(c.participant))
            played = Rule_PlayBattlePairLine(c.participant, g_Battle.combatants[1 - side].participant, first);
        else
            played = Rule_PlayCombatantLine(c, kFirstSpeakerLine, -1);
        // Decided separately for each side, so two silent sides request the effect twice.
        if (!played)
            Snd_PlayEffectWithAnnouncerFallback(85);
    }
}

// Same scheme as the pre-battle choice, but with the winner as speaker and one category per
// pairing. Any opponent that a special rule does not settle is left to the knock-out table.
int Rule_GetKnockOutLineCategory(int winner, int loser)
{
    CInGamePlayer* w = Match_GetPlayer(winner);
    if (!w)
        return 0;
    const int u = w->unitId;
    const int k = ParticipantUnit(loser);
    // Counts how often the winner appears among those who knocked out this loser; it stays 0 for
    // an NPC. The knock-out being announced is included only if it was recorded before this call.
    int n = 0;
    if (const CInGamePlayer* l = Rule_GetParticipantPlayer(loser))
        for (int32_t by : l->knockedOutBy)
            n += by == winner;
    switch (u) {
    case 102:
        // This pairing depends on the battle's progress: 210 in an active battle with an odd
        // exchange number, otherwise 0 without a look at the table. Other opponents of 102 go on
        // to the table.
        if (k == 111)
            return g_Battle.active && g_Battle.exchange % 2 != 0 ? 210 : 0;
        break;
    case 20007: {
        // Indexed like the pre-battle arrays: opponent 20012 has index 0 and gives 942.
        static const int lines[] = {942, 950, 954, 946};
        const int i = PairCategory20007(k);
        return i < 0 ? 0 : lines[i];
    }
    case 20026: {
        const SLineRow* row = FindRow(KnockOutRows(), u);
        // A line for the opponent wins over the repeat line: knocking out 20007 gives 522 however
        // often it has happened, and 539 needs an unlisted opponent and a count of at least 2.
        const int c = row ? RowCategory(*row, loser, k, true) : 0;
        return c ? c : n >= 2 ? 539 : 0;
    }
    case 20027: {
        // Only ordinary players are judged by unit here. A player who is the co-op boss skips this
        // block and reaches the boss test below, as an NPC does.
        if (const CInGamePlayer* l = Rule_GetParticipantPlayer(loser); l && !Match_IsCoopBoss(*l)) {
            if (k == 102 || k == 111 || k == 20011)
                return 574;
            if (k == 103)
                return 564;
            return 0;
        }
        return IsBossOpponent(loser) ? 567 : 0;
    }
    case 20032: {
        const int f = FamilyOf(k);
        // Follows the same kind and family split as the pre-battle rules: family 10016 has 1026
        // and 1027 there and 1028 here.
        if (UnitKindOf(k) != 3) {
            switch (f) {
            case 10016: return 1028;
            case 20003: return 1012;
            case 20004: return 1024;
            case 20016: return 1016;
            default: return 0;
            }
        }
        return f == 10002 || f == 10017 ? 0 : 1020;
    }
    default:
        break;
    }
    const SLineRow* row = FindRow(KnockOutRows(), u);
    return row ? RowCategory(*row, loser, k, true) : 0;
}

// Plays the line chosen for the pairing, or else the generic win line. A unit inside its quiet
// period leaves before either, and so also without the substitute effect.
void Rule_PlayKnockOutWinLine(int winner, int loser)
{
    CInGamePlayer* w = Match_GetPlayer(winner);
    if (!w)
        return;
    // Units 20000 and 20001 keep quiet within 3000 ms of their last remark.
    if (w->unitId == 20000 && g_FrameTickCount - w->voiceState.lastLineTime < 3000)
        return;
    // This unit is timed by secondTime, the one above by lastLineTime; the two are not
    // interchangeable.
    if (w->unitId == 20001 && g_FrameTickCount - w->voiceState.secondTime < 3000)
        return;
    const int side = Rule_GetBattleSideOf(winner);
    CQZACharacterVoiceList* target = side >= 0 ? VoiceListOf(g_Battle.combatants[side]) : nullptr;
    const int category = Rule_GetKnockOutLineCategory(winner, loser);
    if (category > 0 && PlayerSays(winner, category, -1, target))
        return;
    // The play call stands first so that it runs for every winner; the substitute effect is only
    // for a local human whose line did not play.
    if (!PlayerSays(winner, kKnockOutWinLine, -1, target) && w->controllerKind == kControllerLocalHuman)
        Snd_PlayEffectWithAnnouncerFallback(80);
}

// A player's line goes through the player's own voice state; any other combatant is voiced by its
// unit id, with a controller kind worked out from its owner.
bool Rule_PlayCombatantLine(const SBattleCombatant& c, int category, int clip)
{
    if (Rule_IsPlayerParticipant(c.participant))
        return PlayerSays(c.participant, category, clip, VoiceListOf(c));
    // The check for 0 or more keeps a combatant without an owner from matching a negative
    // g_LocalPlayer.
    const int kind = c.ownerPlayer >= 0 && c.ownerPlayer == g_LocalPlayer ? kControllerLocalHuman : kControllerLocalCpu;
    return Snd_PlayCharacterVoice(c.unitId, category, kind, c.ownerPlayer, clip, VoiceListOf(c), -1.0f, false);
}

void Rule_PlayLightHitLine(const SBattleCombatant& c)
{
    // The play call comes last in the condition, so it runs only for unit 20008 at exactly 1
    // damage with 4 or more HP. If that line does not play, the condition fails and the generic
    // one follows.
    if (c.unitId == 20008 && g_Battle.damage == 1 && Rule_GetCombatantHp(c) >= 4 &&
        Rule_PlayCombatantLine(c, Snd_RandomInRange(993, 994), -1))
        return;
    Rule_PlayCombatantLine(c, kLightHitLine, -1);
}
