/*
 * Carries out one numbered action of a co-op boss on the live match state.
 * Season_ExecuteCoopBossAction turns the boss number into a player record, checks the code against
 * the action table, logs the shown card, counts the action and then switches on the code. Codes
 * with special behaviour have a case of their own, often built from the small helpers above it,
 * while the rest fall to PlainCardOrEvent, which resolves the card or queues the event named in
 * the table. Damage, statuses and stars are applied at once, but battles and other events are put
 * in a queue. Random picks come from the match seed, and the boss level scales many amounts.
 */
#include "seasonal/coop_boss_actions.h"

#include <algorithm>
#include <set>
#include <vector>

#include "board/field_info.h"
#include "board/panel.h"
#include "board/panel_records.h"
#include "database/card_def.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/panel_player_rules.h"
#include "match/state/coop_boss_records.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "match/state/status_effect_list.h"
#include "match/turn_hooks.h"
#include "rules/card_effect_helpers.h"
#include "rules/card_effects.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "seasonal/coop_boss_controller.h"

// Hook that begins the laser event for action 37. It may stay null; the action then ends with the
// same gesture as when the hook returns false.
CoopLaserEventStarter g_CoopLaserEventStarter = nullptr;

namespace {

// Times each known code was carried out, counted before its effect runs, so an action that fails
// or finds no target is counted too.
std::map<int32_t, int32_t> s_Tally;

int32_t Level()
{
    return g_CoopBossController.bossLevel;
}

// Does no range check: callers must hold a valid index. The reference points into g_Players, so
// take it again after adding a record.
CInGamePlayer& Rec(int n)
{
    return g_Players[size_t(n)];
}

// False for an invalid index as well, so it can be called before any other check.
bool Alive(int n)
{
    return Match_IsValidPlayerIndex(n) && !Match_IsKnockedOut(Rec(n));
}

// The index is validated first, because the team test must not see a bad one. Knocked-out records
// still count as foes.
bool IsFoe(int boss, int n)
{
    return Match_IsValidPlayerIndex(n) && n != boss && !Match_IsSameTeam(Rec(boss), n);
}

// The common gesture for an action that finds nothing to do; callers return straight after it or
// when their own work is over.
void Fail(int boss)
{
    Fx_Sound(19);
    Fx_Motion(boss, 2);
}

void SoundByResult(int32_t dealt)
{
    // Picks the heavier sound from 3 damage upwards: 2 plays 24, 3 plays 30.
    Fx_Sound(dealt < 3 ? 24 : 30);
}

void CameraOn(const std::vector<int32_t>& list)
{
    if (!list.empty())
        View_FocusCameraOnPlayers(list, 1.0f, 0.05f, true);
}

void CameraOut()
{
    Fx_CameraToCentre(2.0f, 0.02f);
}

// Alive foes within r of record x (x excluded).
std::vector<int32_t> FoesWithin(int boss, int x, int r, bool aliveOnly = true)
{
    // A radius of 0 asks for foes at no distance from x, which codes 17 and 19 use for those
    // sharing the boss's panel.
    std::vector<int32_t> out;
    for (int32_t d : Match_ListPlayersInRange(Rec(x), r, true, aliveOnly))
        if (IsFoe(boss, d))
            out.push_back(d);
    return out;
}

// The other records of the boss's team (alive only when asked), in record order.
std::vector<int32_t> Teammates(int boss, bool aliveOnly)
{
    std::vector<int32_t> out;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != boss && Match_IsSameTeam(Rec(boss), int(i)) && (!aliveOnly || Alive(int(i))))
            out.push_back(int32_t(i));
    return out;
}

// Seats are the first four records, returned in ascending order. The loop stops at the first
// invalid index, so a match with fewer records gives a shorter list, possibly an empty one.
std::vector<int32_t> Seats(bool aliveOnly)
{
    std::vector<int32_t> out;
    for (int i = 0; i < 4 && Match_IsValidPlayerIndex(i); ++i)
        if (!aliveOnly || Alive(i))
            out.push_back(i);
    return out;
}

// Status S (T, N) from the boss, its extra value -1 or the one given.
void Status(int to, int32_t card, int32_t turns, int32_t stacks, int boss, int32_t extra = -1, bool add = false)
{
    Fx_Status(to, card, turns, boss, stacks, add, extra);
}

// Tagged: the receiver is the source and the boss the extra value.
void Tagged(int to, int32_t card, int32_t turns, int32_t stacks, int boss, bool add = false)
{
    Fx_Status(to, card, turns, to, stacks, add, boss);
}

// Adds k stacks of status 2600 to the boss. Zero or less does nothing, so callers can pass a raw
// count of hits or knock-outs. Codes 71 and 75 spend a stack, and Rampage clears them all.
void Hype(int boss, int32_t k)
{
    if (k > 0)
        Tagged(boss, 2600, 99, k, boss, true);
}

void Popup(int n, int32_t kind = 3)
{
    Fx_Popup(kind, n);
}

// Only queues a kind 2 event; the fight does not take place inside this call. Statuses that a case
// sets right after it are therefore already on the boss when the queue is worked through.
void Battle(int attacker, int opponent, int32_t panel)
{
    SPlayerEvent e = Fx_Event(attacker, 2);
    e.param[0] = opponent;
    e.param[1] = 0;
    e.param[2] = panel;
    e.param[3] = 1;
    Fx_Queue(e);
}

void QueueEvent(int player, int32_t kind, int32_t extra = 0)
{
    SPlayerEvent e = Fx_Event(player, kind);
    e.extra = extra;
    Fx_Queue(e);
}

// Seeds a local generator on each call, so the result depends on nothing but the seed and the
// bounds and no shared random state moves. Callers that want different values in one action must
// vary the seed, as code 88 does with the record index.
int32_t Draw(int seed, int32_t lo, int32_t hi)
{
    SRandomGenerator rng;
    Eng_SeedRandomGenerator(rng, seed);
    return Eng_RandomGeneratorInt(rng, lo, hi);
}

void AddMinion(int boss, int32_t unit, int32_t stars, const SUnitLook& look)
{
    SCoopBossSpec spec;
    spec.unitId = unit;
    const SUnitDef* def = Db_FindUnit(unit);
    // A unit missing from the database still gets a body with 1 hp.
    spec.hp = def ? def->maxHp : 1;
    spec.teamId = Rec(boss).teamId;
    spec.panel = Rec(boss).panel;
    spec.stars = stars;
    spec.look = look;
    Match_AddCoopBossPlayer(spec);
    // Relies on the new record being the last one in g_Players. Both panel fields are set, so the
    // newcomer stands on the boss's panel and has no move pending from elsewhere.
    Rec(int(g_Players.size()) - 1).panel = Rec(int(g_Players.size()) - 1).nextPanel = Rec(boss).panel;
}

// Guards every use of a record's panel as an index: negative, past the end and non-panel squares
// are all refused.
bool IsRealPanel(int32_t panel)
{
    return panel >= 0 && size_t(panel) < g_Board.panels.size() && g_Board.panels[size_t(panel)].IsPanel();
}

int32_t Distance(int a, int b)
{
    return Match_GetPanelDistance(Rec(a), b);
}

// 55, 56, 65: the records near the boss and its alive teammates, less the boss's team.
std::vector<int32_t> NearArea(int boss, int r, bool aliveOnly)
{
    // The set removes records reached from several centres and keeps the result in record order.
    // Only alive teammates serve as centres, whatever aliveOnly says about the records found.
    std::set<int32_t> area;
    std::vector<int32_t> centres = {boss};
    for (int32_t m : Teammates(boss, true))
        centres.push_back(m);
    for (int32_t c : centres)
        for (int32_t d : Match_ListPlayersInRange(Rec(c), r, true, aliveOnly))
            area.insert(d);
    std::vector<int32_t> out;
    for (int32_t d : area)
        if (IsFoe(boss, d))
            out.push_back(d);
    return out;
}

// Takes up to the given number of stars from each target and flies at most 20 sprites to the boss.
// It does not credit the boss; the caller does that.
void StealStars(int boss, const std::vector<int32_t>& targets, int32_t each)
{
    for (int32_t t : targets) {
        const int lost = Fx_TakeStars(t, each);
        Fx_StarSpritesFromCorner(t, std::min(lost, 20), 200, boss);
        Fx_Motion(t, 2);
    }
}

void TaxOrGalaxy(int boss, int32_t code)
{
    // Code 56 hits foes inside the area, with a radius that grows with the level: level 1 gives 2.
    // Codes 55 and 65 use a fixed radius of 2 and hit the seats outside it.
    const int r = code == 56 ? Level() + 1 : 2;
    const std::vector<int32_t> area = NearArea(boss, r, code == 65);
    std::vector<int32_t> targets;
    if (code == 56) {
        targets = area;
    } else {
        for (int32_t s : Seats(false))
            if (std::find(area.begin(), area.end(), s) == area.end() && IsFoe(boss, s))
                targets.push_back(s);
    }
    if (targets.empty()) {
        Fail(boss);
        // Code 55 queues event 16 on both paths, with or without a target.
        if (code == 55)
            QueueEvent(-1, 16);
        return;
    }
    if (code == 65) {
        CameraOut();
        // One damage for each full hundred stars the boss holds: 250 stars give 2, and 99 give
        // none, which counts as a failure.
        const int32_t v = Rec(boss).stars / 100;
        if (v < 1) {
            Fail(boss);
            return;
        }
        for (int32_t t : targets) {
            // Caps the hit so that it leaves the target 1 hp: v = 4 against 3 hp deals 2. Against
            // 1 hp the amount is 0 and the hit is skipped.
            const int32_t amount = v >= Rec(t).hp ? Rec(t).hp - 1 : v;
            if (amount > 0)
                SoundByResult(Fx_Damage(boss, t, amount));
        }
        return;
    }
    CameraOut();
    const int32_t each = code == 55 ? 5 : 10;
    StealStars(boss, targets, each);
    Fx_Sound(19);
    // Worked from the number of targets, not from the stars they really lost: three targets under
    // code 56 give 30.
    Fx_GainStars(boss, int(targets.size()) * each, 2);
    if (code == 55)
        QueueEvent(-1, 16);
}

void Ubiquitous(int boss)
{
    // Finds the greatest distance from the boss to an alive seat. It stays at -1 when there is no
    // such seat, and the action ends without a gesture.
    int32_t g = -1;
    for (int32_t s : Seats(true))
        g = std::max(g, Distance(boss, s));
    if (g < 0)
        return;
    // The boss steals up to its victim's level x 5 + 5 stars, a teammate up to 5.
    const auto stepOnto = [boss](int mover, int32_t ring) {
        std::vector<int32_t> candidates;
        for (int32_t d : Board_CollectPlayersInArea(1, Rec(mover).panel, ring, ring, false))
            if (IsFoe(boss, d) && Alive(d))
                candidates.push_back(d);
        if (candidates.empty())
            return false;
        // The draw is inclusive at both ends, so the upper bound is the size less one; the empty
        // list was turned away above.
        const int32_t victim = candidates[size_t(Draw(g_MatchSeed, 0, int32_t(candidates.size()) - 1))];
        // Current and next panel move together, and they must be set before the step hook runs,
        // since it works on the mover's new place.
        Rec(mover).panel = Rec(mover).nextPanel = Rec(victim).panel;
        Match_OnPlayerStepOnPanel(mover);
        Fx_Motion(mover, 3);
        Fx_Sound(17);
        // A level 3 victim loses up to 20 stars to the boss itself but 5 to a teammate. Either way
        // the stars go to the boss.
        const int32_t stars = mover == boss ? Rec(victim).level * 5 + 5 : 5;
        const int lost = Fx_TakeStars(victim, stars);
        if (lost > 0)
            Match_AddStars(boss, lost, 4, victim, true, false);
        return true;
    };
    if (!stepOnto(boss, g)) {
        Fail(boss);
        return;
    }
    const std::vector<int32_t> mates = Teammates(boss, true);
    for (int32_t m : mates) {
        // Each teammate goes for its nearest alive foe, while the boss went for the farthest seat.
        // Distances are measured afresh for each one.
        int32_t nearest = -1;
        for (int32_t s : Seats(true))
            if (IsFoe(boss, s) && (nearest < 0 || Distance(m, s) < nearest))
                nearest = Distance(m, s);
        if (nearest < 0 || !stepOnto(m, nearest)) {
            Fx_Motion(m, 2);
            // The first teammate that cannot move ends the loop, so those after it in record order
            // stay where they are.
            break;
        }
    }
    if (mates.empty())
        Fx_CameraTo(boss, 1.0f, 0.05f);
    else
        CameraOut();
}

void Snatcher(int boss)
{
    // Only seats with cards are drawn from, knocked out or not, which also keeps the hand index
    // drawn below in range.
    std::vector<int32_t> holders;
    for (int32_t s : Seats(false))
        if (!Rec(s).hand.empty())
            holders.push_back(s);
    if (holders.empty()) {
        Fail(boss);
        return;
    }
    const int32_t victim = holders[size_t(Draw(g_MatchSeed, 0, int32_t(holders.size()) - 1))];
    CInGamePlayer& v = Rec(victim);
    const int32_t index = Draw(g_MatchSeed, 0, int32_t(v.hand.size()) - 1);
    // The id is read before the discard, because the card is gone from the hand afterwards.
    const int32_t card = v.hand[size_t(index)].cardId;
    Fx_CameraTo(victim);
    Match_DiscardHandCard(v, index, 3);
    Fx_Motion(victim, 2);
    Fx_Sound(25);
    // The card's rarity stands for its snatch grade.
    const SCardDef* def = Db_FindCard(card);
    // A rarity of 2 pays 15 stars; a card missing from the database pays none.
    Fx_GainStars(boss, def ? def->rarity * 5 + 5 : 0, 2);
}

// 59, 77, 83: a trap card of the boss's on the real panels of the boss and, when asked, of its
// alive teammates. Returns the records whose panels took one.
std::vector<int32_t> PlaceTraps(int boss, int32_t card, bool onBoss, bool onTeammates)
{
    std::vector<int32_t> marked;
    // A record that is off the board is skipped, not treated as a failure. The returned list tells
    // the caller whether anything was placed.
    if (onBoss && IsRealPanel(Rec(boss).panel)) {
        Match_PlacePanelCard(Rec(boss).panel, card, boss, 0);
        Fx_Motion(boss, 4);
        marked.push_back(boss);
    }
    if (onTeammates)
        for (int32_t m : Teammates(boss, true))
            if (IsRealPanel(Rec(m).panel)) {
                Match_PlacePanelCard(Rec(m).panel, card, boss, 0);
                Fx_Motion(m, 4);
                marked.push_back(m);
            }
    return marked;
}

void Rampage(int boss)
{
    Rule_RemoveStatusEffect(boss, 2600);
    Fx_Sound(35);
    Rule_RemoveStatusEffect(boss, 2600);
    // Below level 3 the boss gains a stack of 2596, from level 3 on one of 2598. The stacks add up
    // over repeated rampages, so each one hits harder than the last.
    const int32_t h = Level() < 3 ? 2596 : 2598;
    Status(boss, h, 99, 1, boss, -1, true);
    // The maximum hp is worked out again once the new stack is on, and the stacks are read after
    // that, so the damage below includes the stack just gained: a first rampage deals 1, a second
    // 2.
    Match_RecalcMaxHp(boss);
    const int32_t o = Rule_GetMaxStatusStacks(boss, h);
    std::vector<int32_t> hit;
    if (o >= 1)
        for (int32_t s : Seats(true)) {
            if (Fx_Damage(boss, s, o) >= 1)
                Fx_Sound(24);
            hit.push_back(s);
        }
    CameraOn(hit);
    Status(boss, 2595, 2, 1, boss);
    Popup(boss);
    Fx_Sound(26);
    ++g_CoopBossController.rampageCount;
}

void SelfDestruction(int boss)
{
    CameraOut();
    const int32_t hp = Rec(boss).hp;
    // The boss's own share is 3, or one less than its hp when that is below 4, so it is left with
    // at least 1: at 3 hp it takes 2.
    Fx_Damage(boss, boss, hp < 4 ? hp - 1 : 3);
    // Starting the set with the boss keeps it from being hit a second time in the rings.
    std::set<int32_t> hit = {boss};
    // The radius widens step by step and the set remembers who was reached, so each record is hit
    // once, by the smallest radius that holds it: 3 damage at distance 1, 2 at 2 and 1 at 3. There
    // is no team test, so the boss's teammates are hit too.
    for (int r = 1; r <= 3; ++r)
        for (int32_t d : Match_ListPlayersInRange(Rec(boss), r, false, false))
            if (hit.insert(d).second)
                Fx_Damage(boss, d, 4 - r);
    Fx_Sound(32);
    Fx_Sound(33);
}

// Serves the codes that need nothing beyond their table entry. A card takes precedence over an
// event, and a slot with neither does nothing.
void PlainCardOrEvent(int boss, int32_t code, int32_t target, const uint8_t (&cardUse)[kPackedCardEffectRollBytes])
{
    const SCoopActionSlot slot = Season_GetCoopBossActionSlot(code);
    if (slot.cardId != 0) {
        if (!Season_IsCoopTargetValid(target))
            return;
        // The roll arrives packed from the caller and is checked against the card before it is
        // resolved; a refused roll is logged and changes nothing.
        const SCardEffectRoll roll = Rule_UnpackCardEffectRoll(cardUse);
        if (!Rule_ValidateCardEffectRoll(slot.cardId, roll)) {
            Eng_DebugLog("Co-op: the card use of action %d (card %d) is refused.", code, slot.cardId);
            return;
        }
        Rule_ResolveCardEffect(boss, slot.cardId, roll);
        return;
    }
    if (slot.eventKind != 0)
        QueueEvent(boss, code == 22 ? 21 : slot.eventKind);
}

} // namespace

const std::map<int32_t, int32_t>& Season_GetCoopActionTally()
{
    return s_Tally;
}

void Season_ClearCoopActionTally()
{
    s_Tally.clear();
}

void Season_ExecuteCoopBossAction(int32_t n, int32_t code, int32_t target,
                                  const uint8_t (&cardUse)[kPackedCardEffectRollBytes])
{
    // n numbers the boss units, while everything below works with the player record index, so the
    // two must not be mixed.
    const CCoopBoss* unit = Season_GetCoopBossUnit(n);
    if (!unit)
        return;
    const int boss = unit->GetPlayerIndex();
    const bool valid = Match_IsValidPlayerIndex(boss);
    if (!valid)
        return;
    // Checked before the logging and the tally, so an unknown code leaves no trace in either.
    if (!Season_IsKnownCoopBossAction(code)) {
        Eng_DebugLog("Co-op: boss %d has no action %d.", n, code);
        Fail(boss);
        return;
    }
    const SCoopActionSlot slot = Season_GetCoopBossActionSlot(code);
    // Logged before the effect, so the card counts as used even when the action then fails.
    if (slot.shownCard != 0)
        Match_LogUsedCard(slot.shownCard, boss);
    Eng_DebugLog("Co-op: boss %d carries out action %d.", n, code);
    ++s_Tally[code];
    const int32_t level = Level();
    CInGamePlayer& b = Rec(boss);
    switch (code) {
    case 12:
        CameraOut();
        for (int32_t s : Seats(false)) {
            Status(s, 2538, 99, 2, boss);
            Fx_Motion(s, 2);
            Popup(s);
        }
        return;
    case 14:
        // The card log and the tally above are all that this code does.
        return;
    case 15: {
        for (int32_t m : Teammates(boss, false)) {
            Tagged(m, 2515, 1, 1, boss);
            SPlayerEvent e = Fx_Event(m, 58);
            // The target is picked separately for each teammate, from that teammate's own position
            // in the records.
            e.param[0] = Season_PickCoopBossTarget(m, 0);
            Fx_Queue(e);
        }
        Status(boss, 150, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    }
    // Both codes need a foe at radius 0. Code 17 deals 2 damage at once, code 19 queues a battle
    // with each foe on the boss's panel.
    case 17:
    case 19: {
        const std::vector<int32_t> foes = FoesWithin(boss, boss, 0);
        if (foes.empty()) {
            Fail(boss);
            return;
        }
        for (int32_t d : foes) {
            if (code == 17) {
                Fx_Damage(boss, d, 2);
            } else {
                Fx_Motion(d, 5);
                Battle(boss, d, b.panel);
            }
        }
        if (code == 17)
            Fx_Sound(24);
        return;
    }
    case 18:
        Status(boss, 2505, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 20: {
        std::vector<int32_t> them;
        // Covers the boss and every record after it; lower records are left out.
        for (size_t i = size_t(boss); i < g_Players.size(); ++i) {
            Tagged(int(i), 2507, 99, 1, boss);
            Popup(int(i));
            them.push_back(int32_t(i));
        }
        Fx_Sound(26);
        CameraOn(them);
        return;
    }
    case 21: {
        SPlayerEvent e = Fx_Event(-1, 14);
        e.param[0] = -1;
        e.param[1] = 0;
        e.param[2] = 1;
        Fx_Queue(e);
        return;
    }
    case 23:
    case 31:
    case 32: {
        // Fixed once before anything is added, and limited so the count of teammates does not pass
        // 4: with 3 already there, code 32 adds one rather than two.
        const int32_t count = std::min(code == 32 ? 2 : 1, 4 - Match_CountTeammates(b));
        if (count < 1) {
            Fail(boss);
            return;
        }
        for (int32_t k = 0; k < count; ++k)
            AddMinion(boss, 10000, 0, SUnitLook());
        Fx_Sound(22);
        return;
    }
    case 24: {
        // Works only below half hp, with integer division: at a maximum of 15 the half is 7, so 7
        // hp fails and 6 passes.
        if (b.hp >= b.maxHp / 2) {
            Fail(boss);
            return;
        }
        std::vector<int32_t> shown = {boss};
        for (size_t m = size_t(boss) + 1; m < g_Players.size(); ++m) {
            if (!Match_IsSameTeam(b, int(m)))
                continue;
            bool attacked = false;
            // Each teammate after the boss in record order attacks every valid foe within 1 of
            // itself, on its own panel. Only those that found one receive status 2511.
            for (int32_t d : FoesWithin(boss, int(m), 1))
                if (Season_IsCoopTargetValid(d)) {
                    Battle(int(m), d, Rec(int(m)).panel);
                    attacked = true;
                }
            if (attacked)
                Tagged(int(m), 2511, 1, 1, boss);
            shown.push_back(int32_t(m));
        }
        Status(boss, 2510, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        CameraOn(shown);
        return;
    }
    case 25:
        // The unit is looked up again because the pointer above is const. The plan inputs are
        // refreshed first, so that the pending action is run on the state as it is now.
        if (CCoopBoss* mutableUnit = Season_GetCoopBossUnit(n)) {
            Season_RefreshCoopPlanInputs();
            mutableUnit->RunPendingAction(0);
        }
        return;
    case 26: {
        const std::vector<int32_t> foes = FoesWithin(boss, boss, 1);
        if (foes.empty()) {
            Fail(boss);
            return;
        }
        for (int32_t d : foes)
            Fx_Damage(boss, d, (level + 1) * int32_t(foes.size()));
        Fx_Sound(24);
        return;
    }
    case 27: {
        std::vector<int32_t> team = {boss};
        for (int32_t m : Teammates(boss, false))
            team.push_back(m);
        for (int32_t m : team)
            Match_HealPlayer(m, level + 1, false, true, false);
        CameraOn(team);
        return;
    }
    case 28: {
        std::vector<int32_t> shown;
        if (Match_IsValidPlayerIndex(target)) {
            // Uses the target's whole hp as the damage.
            SoundByResult(Fx_Damage(boss, target, Rec(target).hp));
            shown.push_back(target);
        }
        if (b.hp < b.maxHp / 2) {
            // Below half hp a second target is picked, after the first hit has landed. A negative
            // answer means that there is none.
            const int32_t second = Season_PickCoopBossTarget(boss, 0);
            if (second >= 0) {
                SoundByResult(Fx_Damage(boss, second, level + 1));
                shown.push_back(second);
            }
        }
        CameraOn(shown);
        return;
    }
    case 29: {
        int32_t lowest = -1;
        for (int32_t s : Seats(true))
            if (lowest < 0 || Rec(s).hp < Rec(lowest).hp)
                lowest = s;
        if (lowest < 0)
            return;
        // Kept in a variable before the first hit lowers the hp, because the second target must
        // take the same amount.
        const int32_t amount = Rec(lowest).hp;
        SoundByResult(Fx_Damage(boss, lowest, amount));
        std::vector<int32_t> shown = {lowest};
        const int32_t second = Season_PickCoopBossTarget(boss, 0);
        if (second >= 0) {
            SoundByResult(Fx_Damage(boss, second, amount));
            shown.push_back(second);
        }
        CameraOn(shown);
        return;
    }
    case 30: {
        std::vector<int32_t> foes = FoesWithin(boss, boss, 1);
        if (foes.empty()) {
            Fail(boss);
            return;
        }
        // Battles are queued from the lowest hp up; the stable sort keeps foes with equal hp in
        // the order they were found.
        std::stable_sort(foes.begin(), foes.end(), [](int32_t x, int32_t y) { return Rec(x).hp < Rec(y).hp; });
        Status(boss, 2518, 1, 1, boss, boss);
        for (int32_t d : foes) {
            Fx_Motion(d, 5);
            Battle(boss, d, b.panel);
        }
        return;
    }
    case 33:
        // The boss pays 1 hp only while it has at least 2, so this cost cannot knock it out.
        if (b.hp < 2) {
            Popup(boss, 7);
            Fx_Sound(31);
        } else {
            Fx_Damage(boss, boss, 1);
            Fx_Sound(24);
        }
        return;
    case 34:
    case 43:
    case 44: {
        // The three codes share one shape and differ in their pair of statuses: each seat gets one
        // stack of the first for 6 turns, and the boss adds two stacks of the second.
        const int32_t down = code == 34 ? 2524 : code == 43 ? 2532 : 2533;
        const int32_t up = code == 34 ? 3002 : code == 43 ? 3004 : 3003;
        CameraOut();
        for (int32_t s : Seats(false)) {
            Status(s, down, 6, 1, boss);
            Popup(s);
            if (code != 43)
                Fx_Motion(s, 2);
        }
        Fx_Sound(34);
        Status(boss, up, 6, 2, boss, -1, true);
        if (code != 43)
            Fx_Motion(boss, 1);
        Popup(boss);
        Fx_Sound(13);
        return;
    }
    case 35:
        Match_HealPlayer(boss, 1, false, true, false);
        Fx_Motion(boss, 1);
        Fx_Sound(14);
        return;
    case 36: {
        CameraOut();
        // The unit's own attack stands for the battle value against the boss.
        for (int32_t s : Seats(false)) {
            const SUnitDef* def = Db_FindUnit(Rec(s).unitId);
            const int32_t v = def ? def->attack : 0;
            // A positive attack hurts its own seat and a negative one heals it: -1 restores 1 hp.
            // Zero, or a unit missing from the database, does nothing.
            if (v >= 1) {
                Fx_Damage(boss, s, v);
                Fx_Motion(s, 5);
                Fx_Sound(24);
            } else if (v < 0) {
                Match_HealPlayer(s, -v, false, true, false);
                Fx_Motion(s, 1);
                Fx_Sound(14);
            }
        }
        return;
    }
    case 37: {
        bool anyFoe = false;
        for (size_t i = 0; i < g_Players.size(); ++i)
            anyFoe = anyFoe || (IsFoe(boss, int(i)) && Alive(int(i)) && Season_IsCoopTargetValid(int(i)));
        // Grows by one shot for every five chapters up to a limit set by the level: at level 2 in
        // chapter 12 it is min(6, 3) = 3.
        const int32_t shots = std::min(level * 2 + 2, g_ChapterCounter / 5 + 1);
        // Evaluated from left to right: the hook is called only when a foe exists and the hook is
        // set.
        if (!anyFoe || !g_CoopLaserEventStarter || !g_CoopLaserEventStarter(boss, shots)) {
            if (anyFoe)
                Eng_DebugLog("Co-op: the laser event did not begin; action 37 does nothing.\n");
            Fx_Motion(boss, 2);
            Fx_Sound(19);
        }
        return;
    }
    case 38:
        Status(boss, 2528, 99, level + 2, boss);
        Match_SetPlayerColourFrom(b, boss);
        Fx_Motion(boss, 10);
        Popup(boss, 11);
        Fx_Sound(38);
        return;
    case 40:
        Status(boss, 2530, 2, 1, boss);
        Popup(boss);
        Fx_Motion(boss, 10);
        Fx_Sound(13);
        return;
    case 41:
        QueueEvent(boss, 73, 207);
        return;
    case 42:
        CameraOut();
        // The list of alive seats is made before the loop, so a seat knocked out by the 1 damage
        // still gets the status.
        for (int32_t s : Seats(true)) {
            Fx_Damage(boss, s, 1);
            Status(s, 2543, 4, 1, boss);
            Popup(s);
        }
        Fx_Sound(24);
        Fx_Sound(39);
        return;
    case 45:
        if (!Match_IsValidPlayerIndex(target))
            return;
        Fx_CameraTo(target);
        // Status 122 on the target absorbs the attack: it is used up at an hp cost, and neither
        // the battle nor the boss's own statuses follow.
        if (Rule_HasStatusEffect(target, 122)) {
            Rule_ConsumeStatusWithHpCost(122, target);
            return;
        }
        Battle(boss, target, Rec(target).panel);
        Status(boss, 2534, 99, 1, boss);
        Status(boss, 150, 2, 1, boss);
        return;
    case 46:
        SelfDestruction(boss);
        return;
    case 47:
        Status(boss, 146, 3, 1, boss);
        Popup(boss);
        Fx_Sound(13);
        return;
    case 48:
        Status(boss, 2537, 3, 1, boss);
        Fx_Motion(boss, 1);
        Popup(boss);
        Fx_Sound(13);
        return;
    case 49:
        CameraOut();
        for (int32_t s : Seats(false))
            if (Rec(s).maxHp >= 3) {
                Status(s, 2539, 99, 1, boss, -1, true);
                Fx_Sound(30);
                Match_RecalcMaxHp(s);
                Fx_Motion(s, 16);
                Popup(s);
            }
        return;
    case 50:
        Status(boss, 2540, 99, 1, boss);
        Fx_Motion(boss, 12);
        Popup(boss);
        Fx_Sound(13);
        return;
    case 51:
        Status(boss, 2541, 99, 1, boss);
        Fx_Motion(boss, 10);
        Popup(boss, 11);
        Fx_Sound(38);
        return;
    case 52: {
        const int lost = Fx_TakeStars(boss, 5);
        Fx_Motion(boss, 2);
        Fx_StarSpritesFromCorner(boss, std::min(lost, 20), 200, boss);
        return;
    }
    case 53: {
        QueueEvent(-1, 16);
        QueueEvent(-1, 18);
        std::vector<int32_t> team = {boss};
        for (int32_t m : Teammates(boss, false))
            team.push_back(m);
        for (int32_t m : team) {
            Tagged(m, 2550, 2, 1, boss);
            Popup(m);
        }
        CameraOn(team);
        return;
    }
    case 54:
        Status(boss, 2551, 99, 1, boss, boss, true);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 55:
    case 56:
    case 65:
        TaxOrGalaxy(boss, code);
        return;
    case 57:
        Ubiquitous(boss);
        return;
    case 58:
        Snatcher(boss);
        return;
    case 59:
        // The teammates' panels only after the boss's own: off the board, the boss fails.
        if (!IsRealPanel(b.panel)) {
            Fail(boss);
            return;
        }
        PlaceTraps(boss, 2557, true, true);
        Fx_Sound(9);
        return;
    case 60:
        Status(boss, 2558, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 61: {
        std::vector<int32_t> team = {boss};
        for (int32_t m : Teammates(boss, false))
            team.push_back(m);
        for (int32_t m : team) {
            Tagged(m, 2559, 3, 1, boss);
            Popup(m);
        }
        CameraOn(team);
        Fx_Sound(26);
        return;
    }
    case 62:
        QueueEvent(boss, 71);
        return;
    case 63: {
        const std::vector<int32_t> seats = Seats(false);
        for (int32_t s : seats) {
            Tagged(s, 2561, 99, 1, boss);
            Popup(s);
        }
        Fx_Sound(26);
        CameraOn(seats);
        return;
    }
    case 64:
        Fx_FieldEffect(2562, 3, boss);
        Fx_Sound(22);
        return;
    case 66: {
        const std::vector<int32_t> targets = NearArea(boss, 2, true);
        if (targets.empty()) {
            Fail(boss);
            return;
        }
        CameraOn(targets);
        for (int32_t t : targets)
            if (Rec(t).stars / 50 >= 1)
                SoundByResult(Fx_Damage(boss, t, Rec(t).stars / 50));
        int32_t k = 0;
        // Counted once all the hits are done. The targets were alive when listed, so each one
        // found down here fell to this action and pays the boss 50 stars.
        for (int32_t t : targets)
            k += Match_IsKnockedOut(Rec(t));
        if (k >= 1)
            Fx_GainStars(boss, 50 * k, 2);
        return;
    }
    case 67: {
        CameraOut();
        int32_t g = 0;
        for (int32_t s : Seats(false))
            if (const SUnitDef* def = Db_FindUnit(Rec(s).unitId))
                g += def->attack;
        const std::vector<int32_t> seats = Seats(false);
        if (g >= 0) {
            for (int32_t s : seats)
                SoundByResult(Fx_Damage(boss, s, g));
            const int taken = seats.empty() ? 0 : Fx_TakeStars(0, g * 10);
            if (taken > 0) {
                Fx_GainStars(boss, taken, 2);
                Fx_Motion(boss, 1);
            }
        } else {
            for (int32_t s : seats)
                Match_HealPlayer(s, -g, false, true, false);
            const int taken = Fx_TakeStars(boss, -g * 10);
            if (taken > 0 && !seats.empty())
                Match_AddStars(0, taken, 4, boss, true, false);
            for (int32_t s : seats)
                Fx_Motion(s, 1);
        }
        Fx_Sound(22);
        return;
    }
    case 68:
        for (int32_t s : Seats(true))
            Fx_GiveCard(s, 2567);
        Fx_Sound(10);
        return;
    case 69: {
        Fx_Sound(28);
        Fx_FieldEffect(2568, 3, boss);
        CameraOut();
        static const std::set<int32_t> kKept = {2, 31, 7, 23, 24, 19};
        for (CPanel& panel : g_Board.panels)
            if (panel.IsPanel() && !kKept.count(panel.GetBaseKind()) && !kKept.count(panel.GetCurrentKind()))
                panel.PushKindChange(Board_MakeKindChange(3, int32_t(g_Players.size()) + 1, true));
        return;
    }
    case 70:
        // Allowed only while the boss has no teammates. The newcomer carries stars by level: 100
        // at level 1.
        if (Match_CountTeammates(b) > 0) {
            Fail(boss);
            return;
        }
        AddMinion(boss, 30003, (level + 1) * 50, SUnitLook());
        Fx_Sound(28);
        return;
    case 71:
        Rule_ConsumeStatusStacks(boss, 2600, 1);
        Fx_Motion(boss, 2);
        return;
    case 72:
        Status(boss, 2573, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 73:
        Hype(boss, 1);
        Fx_Sound(22);
        return;
    case 74:
    case 85: {
        if (code == 85)
            Hype(boss, 1);
        const std::vector<int32_t> seats = Seats(true);
        for (int32_t s : seats) {
            Tagged(s, code == 74 ? 2576 : 2588, 4, 1, boss);
            Popup(s);
        }
        Fx_Sound(26);
        CameraOn(seats);
        return;
    }
    case 75:
        // The stack of 2600 is spent before the pending action runs, so that action already sees
        // the lower count.
        Rule_ConsumeStatusStacks(boss, 2600, 1);
        if (CCoopBoss* mutableUnit = Season_GetCoopBossUnit(n)) {
            Season_RefreshCoopPlanInputs();
            mutableUnit->RunPendingAction(0);
        }
        return;
    case 76:
    case 88: {
        if (code == 88)
            Fx_Motion(boss, 4);
        std::vector<int32_t> hit;
        int32_t downs = 0;
        for (size_t j = 0; j < g_Players.size(); ++j) {
            if (!IsFoe(boss, int(j)) || !Alive(int(j)))
                continue;
            // Code 76 deals a flat 1. Code 88 draws 1 to 3 for each foe, and the record index and
            // chapter in the seed make the draws differ between foes and chapters while staying
            // repeatable.
            const int32_t amount = code == 76 ? 1 : Draw(int(j) + g_MatchSeed + g_ChapterCounter, 1, 3);
            Fx_Damage(-1, int(j), amount);
            hit.push_back(int32_t(j));
            // Only knock-outs among the first four records count, and each gives the boss one
            // stack of 2600 below.
            downs += j < 4 && Match_IsKnockedOut(Rec(int(j)));
        }
        Hype(boss, downs);
        if (code == 88)
            Fx_Sound(32);
        Fx_Sound(24);
        CameraOn(hit);
        return;
    }
    case 77:
    case 83: {
        // The seagulls' card on the boss's panel (83: its teammates' too, wherever the boss is).
        if (!IsRealPanel(b.panel))
            Fx_Motion(boss, 2);
        const std::vector<int32_t> marked = PlaceTraps(boss, 2580, true, code == 83);
        // Off the board, code 77 ends here with nothing marked, while code 83 may still have
        // marked teammates' panels.
        if (!marked.empty()) {
            CameraOn(marked);
            Fx_Sound(9);
        }
        return;
    }
    case 78:
        Status(boss, 2581, 3, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 79:
        // While the status lasts, using the action again neither renews it nor adds stacks.
        if (Rule_HasStatusEffect(boss, 2582))
            return;
        Status(boss, 2582, 99, 2, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 80: {
        const std::vector<int32_t> foes = FoesWithin(boss, boss, 2);
        for (int32_t d : foes)
            Fx_Damage(boss, d, level + 1);
        if (!foes.empty()) {
            // One stack of 2600 for each foe in reach, whether or not the damage knocked it out.
            Hype(boss, int32_t(foes.size()));
            Fx_Sound(level + 1 < 3 ? 24 : 30);
            CameraOn(foes);
        }
        return;
    }
    case 81:
        Hype(boss, 1);
        Status(boss, 2584, 5, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 82:
        // The status is taken off every record before the field effect with the same id starts, so
        // no earlier copy remains beside it.
        for (size_t i = 0; i < g_Players.size(); ++i)
            Rule_RemoveStatusEffect(int(i), 2585);
        Fx_FieldEffect(2585, 3, boss);
        Fx_Sound(35);
        return;
    case 84:
        Status(boss, 2590, 2, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 86:
        // The gesture is shown only when hp was really restored; the two stacks come even at full
        // hp.
        if (Match_HealPlayer(boss, 4, false, true, false) > 0)
            Fx_Motion(boss, 1);
        Hype(boss, 2);
        return;
    case 87:
        Hype(boss, 4);
        Status(boss, 2592, 3, 1, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 89:
        Status(boss, 2594, 99, 99, boss, boss);
        Popup(boss);
        Fx_Sound(26);
        return;
    case 90:
    case 91:
        Rampage(boss);
        return;
    case 92:
        // The limit on teammates rises with the level: at level 1 a new one joins only while there
        // are fewer than 2. At the limit nothing happens, not even the failing gesture.
        if (Match_CountTeammates(b) < level + 1) {
            SUnitLook look;
            look.colourVariant = 2;
            look.hairColour = -1;
            look.hat = 8;
            AddMinion(boss, 10002, 0, look);
            Fx_Sound(22);
        }
        return;
    case 93:
        for (int32_t s : Seats(false)) {
            CInGamePlayer& r = Rec(s);
            // A seat without a home panel is skipped. The panel is changed before the index is
            // cleared, since the index is needed to find it; a second use then passes over this
            // seat.
            if (r.homePanel >= 0 && size_t(r.homePanel) < g_Board.panels.size()) {
                g_Board.panels[size_t(r.homePanel)].PushKindChange(Board_MakeKindChange(1, 99, false));
                r.homePanel = -1;
            }
        }
        Fx_Sound(28);
        return;
    case 94:
        // Each alive seat takes damage equal to its current hp.
        for (int32_t s : Seats(true))
            Fx_Damage(boss, s, Rec(s).hp);
        return;
    default:
        // Reached by -1, 0 to 11, 13, 16, 22 and 39, whose table entries say all there is to do.
        PlainCardOrEvent(boss, code, target, cardUse);
        return;
    }
}
