/*
 * Walks the current player's unit from the dice roll to its landing as a phase machine on
 * g_MatchPhase. The roll phase turns the total into stepsLeft, then 310 and 311 alternate, one
 * panel per round, until no steps are left. What happens on the way is not carried out here but
 * pushed onto g_PlayerEventQueue, where the push order matters. An arrival that holds the unit
 * leaves the phase at 311.
 */
#include "match/movement.h"

#include <algorithm>

#include "board/field_info.h"
#include "match/board_prompts.h"
#include "match/passing_player_calls.h"
#include "match/routes.h"
#include "match/state/board_setup_utils.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/winner_check.h"
#include "online/steam/steam_services.h"
#include "rules/cpu_turn_choices.h"
#include "rules/dice_roll.h"
#include "rules/status_effects.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

bool IsPanelIndex(int p)
{
    return p >= 0 && size_t(p) < g_Board.panels.size();
}

CPanel* PanelAt(int p)
{
    return IsPanelIndex(p) ? &g_Board.panels[size_t(p)] : nullptr;
}

void Push(int player, int32_t kind, int32_t p0, int32_t p1, int32_t p2)
{
    SPlayerEvent e;
    e.player = player;
    e.kind = kind;
    e.param[0] = p0;
    e.param[1] = p1;
    e.param[2] = p2;
    g_PlayerEventQueue.push_back(e);
}

// Tests two bounds, because the panel must be on the board and also have a route record.
void ClearArrivalSteps(int panel)
{
    if (IsPanelIndex(panel) && size_t(panel) < g_PanelRouteRecords.size())
        g_PanelRouteRecords[size_t(panel)].arrivalSteps.clear();
}

// The exits of a panel in the order up, left, down, right.
std::vector<int32_t> ExitsOf(int panel, bool reversed)
{
    std::vector<int32_t> exits;
    for (int dir = 0; dir < 4; ++dir) {
        const int n = Match_PanelExit(panel, dir, reversed);
        if (n >= 0)
            exits.push_back(n);
    }
    return exits;
}

// In co-op a teammate's home counts as the mover's own.
bool IsHomeOf(const CInGamePlayer& mover, int panel)
{
    if (mover.homePanel == panel)
        return true;
    if (!Match_IsCoopMode())
        return false;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (Match_IsSameTeam(mover, int(i)) && g_Players[i].homePanel == panel)
            return true;
    return false;
}

void StartMove(int player, CInGamePlayer& p)
{
    p.stepsLeft = g_DiceRoll.total;
    p.landed = 0;
    if (g_DiceRoll.total >= 6 && (p.unitId == 101 || p.unitId == 20025))
        Snd_PlayCharacterVoice(p.unitId, 173, p.controllerKind, player, -1, nullptr, -1.0f, false);
    // Each 3006 effect placed by a local person's unit 20033 counts this roll of 1 once. The
    // equality test unlocks on the fifth count only.
    if (g_DiceRoll.total == 1) {
        for (const SStatusEffect& e : p.statusEffects) {
            if (e.cardId != 3006 || !Match_IsValidPlayerIndex(e.source))
                continue;
            const CInGamePlayer& source = g_Players[size_t(e.source)];
            if (source.unitId == 20033 && source.controllerKind == kControllerLocalHuman &&
                ++g_MatchAchievements.unit20033OneRolls == 5)
                Net_UnlockAchievement(152);
        }
    }
    p.movePlan.clear();
    Match_ComputeReachablePanels(p.panel, p.stepsLeft);
    // The first route is dropped and the others get -1 as their last entry. StartStep reads a plan
    // from its back and discards one entry per step, so a plan of this shape loses the -1 first
    // and no real panel: with 9, 7, -1 the unit goes to 7, then to 9.
    if (!g_RouteList.empty()) {
        g_RouteList.erase(g_RouteList.begin());
        for (MatchRoute& r : g_RouteList)
            r.push_back(-1);
    }
    if (Match_IsComputerControlled(p, true))
        Rule_ChooseCpuDestination(player);
    g_MatchPhase = 310;
    g_MatchPhaseTimer = 0;
}

void StartStep(int player, CInGamePlayer& p)
{
    const bool reversed = Match_MoverIsReversed(player);
    const std::vector<int32_t> exits = ExitsOf(p.panel, reversed);
    bool fromPlan = false;
    // A dead end forfeits the remaining steps. The phase stays 310, so the next update goes to
    // EndMove.
    if (exits.empty()) {
        p.stepsLeft = 0;
        ClearArrivalSteps(p.panel);
        Match_ClearRoutes();
        return;
    }
    // At a fork the back entry, which stands for the panel the unit is on, is dropped first; the
    // new back is the next panel. It is followed only if it is one of the exits, otherwise the
    // prompt opens.
    if (exits.size() >= 2) {
        if (!p.movePlan.empty())
            p.movePlan.pop_back();
        if (!p.movePlan.empty() && std::find(exits.begin(), exits.end(), p.movePlan.back()) != exits.end()) {
            p.nextPanel = p.movePlan.back();
            fromPlan = true;
        } else {
            p.nextPanel = exits.front(); // the default while the prompt is open
            Match_OpenDestinationPrompt(player, exits);
        }
    }
    if (!fromPlan && exits.size() == 1)
        p.nextPanel = exits.front();
    // The step is paid for when it begins, so on arrival stepsLeft counts only what remains after
    // this panel. With a roll of 3 the arrivals see 2, 1 and 0, and a test for stepsLeft > 0 means
    // the unit is passing through.
    --p.stepsLeft;
    ClearArrivalSteps(p.panel);
    g_MatchPhase = 311;
    Match_PruneRoutesAfterStep(p.panel);
    if (!fromPlan && !p.movePlan.empty())
        p.movePlan.pop_back();
    if (player == g_LocalPlayer && ++g_MatchState.tallies.turnCounters[0] == 16)
        Net_UnlockAchievement(54);
}

// Runs twice per move: the first call queues the landing events and sets landed, the second finds
// landed at 1 and goes on to phase 900.
void EndMove(int player, CInGamePlayer& p)
{
    p.moveProgress = 0.0f;
    if (p.landed == 1) {
        g_MatchPhase = 900;
        g_MatchPhaseTimer = 0;
        return;
    }
    if (Match_PanelTakesEffect(p, p.panel))
        Match_QueueLandingEvents(player);
    // Uses up one layer of the statuses that Match_QueueLandingEvents has just read, so this must
    // come after it. A unit with one each of 2650, 2689 and 2688 lands as kind 8 twice, then as
    // kind 4, then on the panel's own kind. The layer is spent even if the panel took no effect.
    const bool has2689 = Rule_RecordHasStatus(p, 2689), has2650 = Rule_RecordHasStatus(p, 2650);
    if (!has2689 && !has2650) {
        Rule_RemoveStatusEffect(player, 2688);
    } else if (has2689 && has2650) {
        Rule_RemoveStatusEffect(player, 2650);
    } else {
        Rule_RemoveStatusEffect(player, 2650);
        Rule_RemoveStatusEffect(player, 2689);
    }
    p.landed = 1;
    if (const CPanel* panel = PanelAt(p.panel)) {
        if (panel->card.cardId != 0)
            Push(player, 4, p.panel, panel->card.cardId, 0);
        if (panel->placement.present)
            Push(player, 30, p.panel, 0, 0);
    }
}

// Steps 3 .. 7 of an arrival; false when one of the three stops holds the unit on the panel.
bool Arrive(int player, CInGamePlayer& p)
{
    p.panel = p.nextPanel;
    // The daily challenges count the panels a person here moves over.
    if (p.controllerKind == kControllerLocalHuman)
        ++p.challengeCounters[3];
    if (CPanel* panel = PanelAt(p.panel))
        panel->OnPlayerEnter(player);
    bool challenged = false;
    bool passing = false;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        if (int(i) == player)
            continue;
        CInGamePlayer& other = g_Players[i];
        if (other.panel != p.panel)
            continue;
        // moveReady lets a unit on the panel react once. Reacting clears it, and a later arrival
        // there with steps left only sets it again, without a meeting.
        if (other.moveReady) {
            // The passed unit's statuses act first, then the mover's snatcher card.
            for (const SStatusEffect& e : other.statusEffects)
                if (e.cardId == 2505 || e.cardId == 2550) {
                    Match_TriggerPassingPlayer(player, int32_t(i), e.cardId);
                    passing = true;
                }
            if (Match_AllowsHeldCardEffects(p.unitId) && Match_CountCardInHand(p, 1050) > 0) {
                Match_TriggerPassingPlayer(player, int32_t(i), 1050);
                passing = true;
            }
            other.moveReady = 0;
            if (Match_CanMeetPlayer(player, int(i))) {
                Push(player, 1, int32_t(i), 0, 0);
                challenged = true;
                if (g_GameMode == GameModeCandy && Match_CountCandies(int(i)) > 0)
                    Push(player, 40, int32_t(i), 0, 0);
            }
        } else if (p.stepsLeft > 0) {
            other.moveReady = 1;
        }
    }
    // Called once after the loop, however many units or cards were triggered in it.
    if (passing)
        Match_PushPassingPlayer();

    bool homeOffer = false;
    const CPanel* panel = PanelAt(p.panel);
    const bool iceObject = panel && panel->CountObjectsWithCard(3507) > 0;
    // The offer to stop at home needs turnStartMove at 1 and steps left, since a unit with none
    // stops there anyway. Making it clears the flag, and the next pass over a home sets it again
    // without an offer. On a home panel with a 3507 object there is no offer and the flag ends at
    // 1.
    if (p.turnStartMove == 1 && p.stepsLeft > 0 && !iceObject) {
        if (IsHomeOf(p, p.panel)) {
            Push(player, 3, 0, 0, 0);
            p.turnStartMove = 0;
            homeOffer = true;
        }
    } else if (p.stepsLeft > 0 && IsHomeOf(p, p.panel)) {
        p.turnStartMove = 1;
    }

    bool trapStop = false;
    if (panel && panel->card.cardId != 0 && Rule_RecordHasStatus(p, 1047)) {
        if (Match_IsValidPlayerIndex(g_LocalPlayer)) {
            // Reads the status list before 1047 is removed below, as the effect's extra field
            // names the player to compare with.
            for (const SStatusEffect& e : p.statusEffects)
                if (e.cardId == 1047 && e.extra == g_LocalPlayer && panel->card.owner == player) {
                    Net_UnlockAchievement(172);
                    break;
                }
        }
        p.stepsLeft = 0;
        Rule_RemoveStatusEffect(player, 1047);
        Snd_PlayEffect(19);
        Match_SetPlayerMotion(player, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        trapStop = true;
    }
    return !(challenged || homeOffer || trapStop);
}

} // namespace

void Match_QueueLandingEvents(int player)
{
    CInGamePlayer* pp = Match_GetPlayer(player);
    const CPanel* panel = pp ? PanelAt(pp->panel) : nullptr;
    if (!panel)
        return;
    CInGamePlayer& p = *pp;
    const int at = p.panel;
    // The status kinds replace the panel's current kind, so a unit holding one of them never
    // reaches the boss cases below.
    int k = panel->GetCurrentKind();
    if (Rule_RecordHasStatus(p, 2689) || Rule_RecordHasStatus(p, 2650))
        k = 8;
    else if (Rule_RecordHasStatus(p, 2688))
        k = 4;
    const int base = panel->GetBaseKind();
    const bool bossOut = g_MatchState.tallies.bossAppeared[0] != 0;
    // Uses the base kind: a panel that is 3 or 20 only for now does not become a boss panel when
    // the boss is out.
    const bool bossBase = base == 3 || base == 20;
    // The last parameter is mostly 1 for a plain panel and 2 for its stronger form: kinds 4 and 8
    // both push event 11, with 1 and 2. Kind 20 pushes event 8 with 2, but event 9 with 1 once the
    // boss is out.
    switch (k) {
    case 2:
        Push(player, 14, player, at, 1);
        if (g_GameMode == GameModeChocolate && p.chipsCarried > 0)
            Push(player, 34, at, 0, 0);
        Push(player, 10, at, 0, 1);
        break;
    case 3: Push(player, bossBase && bossOut ? 9 : 8, at, 0, 1); break;
    case 4: Push(player, 11, at, 0, 1); break;
    case 5: Push(player, 5, at, 0, 1); break;
    case 6: Push(player, 6, at, 0, 1); break;
    case 7: Push(player, 7, at, -1, 1); break;
    case 8: Push(player, 11, at, 0, 2); break;
    case 9: Push(player, 5, at, 0, 2); break;
    case 10: Push(player, 6, at, 0, 2); break;
    case 19:
    case 31: Push(player, 9, at, 0, 1); break;
    case 20:
        if (bossBase && bossOut)
            Push(player, 9, at, 0, 1);
        else
            Push(player, 8, at, 0, 2);
        break;
    case 21:
    case 22:
        // Each event 12 raises chainCount, so the fifth is pushed at count 4 and at 5 these panels
        // push nothing. Kinds 23 and 24 obey the same limit without raising it.
        if (p.chainCount < 5 && Game_PanelHasExit(at, Match_MoverIsReversed(player))) {
            Push(player, 12, at, 0, k == 21 ? 1 : 2);
            ++p.chainCount;
        }
        break;
    case 23:
    case 24:
        if (p.chainCount <= 4)
            Push(player, 13, at, 0, k == 23 ? 1 : 2);
        break;
    case 27:
    case 28: Push(player, 14, player, at, k == 27 ? 1 : 2); break;
    case 29: Push(player, 36, player, at, 0); break;
    default: break;
    }
}

void Match_UpdateMovementRollPhase()
{
    if (g_DiceRoll.active)
        return;
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    StartMove(player, *p);
}

void Match_UpdateMovementPhase()
{
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* pp = Match_GetPlayer(player);
    if (!pp)
        return;
    CInGamePlayer& p = *pp;
    // One step and the arrival may run in the same update; a loop stands for the handler calling
    // itself once more after a completed step.
    for (int guard = 0; guard < 2; ++guard) {
        if (g_MatchPhase == 310) {
            if (p.stepsLeft >= 1)
                StartStep(player, p);
            else
                EndMove(player, p);
            return;
        }
        if (g_MatchPhase != 311)
            return;
        Match_AdvanceStep(p, 1.0f);
        View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 1.0f);
        if (!Match_HasArrived(p))
            return;
        // When the unit is held, the ice, tally, winner and progress steps below are skipped.
        if (!Arrive(player, p))
            return;
        // An icy panel gives back the step: 2 left becomes 3, and the next StartStep makes it 2
        // again, so a unit with 0 left slides one panel further. kMaxIceSlides limits slides in a
        // row. A panel in g_IcedThisMove neither gives a step nor resets the count.
        if (Match_IsPanelIcy(p.panel) && p.hp > 0 && p.slideCount < kMaxIceSlides) {
            if (std::find(g_IcedThisMove.begin(), g_IcedThisMove.end(), p.panel) == g_IcedThisMove.end()) {
                ++p.stepsLeft;
                ++p.slideCount;
                ++p.icySlides;
            }
        } else if (std::find(g_IcedThisMove.begin(), g_IcedThisMove.end(), p.panel) == g_IcedThisMove.end()) {
            p.slideCount = 0;
        }
        if (p.controllerKind == kControllerLocalHuman)
            ++g_MatchState.tallies.localPanelsEntered;
        // The fight may be decided by this arrival, so queued events are dropped before the phase
        // goes to 990.
        if (g_GameMode == GameModeCoopBoss && Match_CheckForWinner(false)) {
            g_PlayerEventQueue.clear();
            g_MatchPhase = 990;
            g_MatchPhaseTimer = 0;
            return;
        }
        // Subtracting instead of zeroing keeps the overshoot: progress 1.25 starts the next step
        // at 0.25.
        p.moveProgress -= 1.0f;
        g_MatchPhase = 310;
    }
}
