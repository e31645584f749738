/*
 * Starts queued player events one at a time, checking each against the players' present state
 * first. Match_TakeQueuedPlayerEvents pops from the back of g_PlayerEventQueue and hands the event
 * to Match_StartQueuedPlayerEvent, which switches on its kind. A false from there means the event
 * is gone and the next one is tried; a true ends the turn and leaves the rest queued. The meaning
 * of param[] depends on the kind: in most panel events param[0] is the panel, in others it is a
 * player.
 */
#include "match/event_dispatch.h"

#include <algorithm>

#include "match/board_event_sequences.h"
#include "match/hud_input.h"
#include "match/minigame_calls.h"
#include "match/norma_check.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/routes.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/battle_challenge_prompt.h"
#include "match/sequences/effect_sequences.h"
#include "match/turn_prompts.h"
#include "rules/battle_setup.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"

namespace {

// Compares the panel stored in the event with the one the player stands on now. An event queued
// for panel 12 fails once its player has moved to panel 30, and so does one whose player has no
// record.
bool OnPanel(const SPlayerEvent& e, int32_t panel)
{
    const CInGamePlayer* p = Match_GetPlayer(e.player);
    return p && p->panel == panel;
}

// A player without a record counts as not knocked out, so a caller that needs the record must test
// for it separately.
bool IsKnockedOut(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && p->hp < 1;
}

// Status 130 turns a star gain into a loss (and, for units 10000 and 10018, a loss into a gain),
// using up one stack. Taken only once the event passed its checks, so that a dropped event
// costs no stack.
int32_t FlipStarEvent(const SPlayerEvent& e, int32_t kind)
{
    return Rule_FlipStarEventByStatus(kind, e.player, 130);
}

// The sequence's own answer is passed on, so one that refuses to start drops the event just as a
// failed check does.
bool StartEffectSequence(const SPlayerEvent& e, int32_t kind)
{
    SPlayerEvent copy = e;
    copy.kind = kind;
    return View_StartEffectSequence(copy);
}

} // namespace

bool Match_StartQueuedPlayerEvent(const SPlayerEvent& e)
{
    // A negative player skips this test, so an event that belongs to no player still reaches the
    // switch.
    if (e.player >= 0) {
        const CInGamePlayer* p = Match_GetPlayer(e.player);
        // A knocked-out player (hit points below 1) has nothing to stop on.
        if (!p || p->hp < 1)
            return false;
    }
    // A battle needs both sides standing. The opponent is tested only when param[0] is a valid
    // player index; any other value does not drop the event here.
    if (e.kind == 2 && ((Match_IsValidPlayerIndex(e.param[0]) && IsKnockedOut(e.param[0])) ||
                        IsKnockedOut(e.player)))
        return false;

    const int32_t kind = e.kind;
    switch (kind) {
    case 1:
        View_StartBattleChallenge(e.player, e.param[0]);
        return true;
    case 2:
        Rule_StartBattle(e.player, e.param[0], uint8_t(e.param[1]), uint8_t(e.param[3]), e.param[2], 1);
        return true;
    case 3: {
        const CInGamePlayer* p = Match_GetPlayer(e.player);
        // The home prompt is only for the first four records, and never for a co-op boss.
        if (!p || e.player >= 4 || Match_IsCoopBoss(*p))
            return false;
        View_StartHomeStopPrompt(e.player);
        return true;
    }
    case 4:
        if (!OnPanel(e, e.param[0]))
            return false;
        Match_OpenPanelCardSequence(e.player, e.param[0]);
        return true;
    case 5:
    case 6: {
        if (!OnPanel(e, e.param[0]))
            return false;
        // Only the kind can change here: a flipped event 5 opens the loss sequence with the same
        // panel and the same param[2].
        const int32_t k = FlipStarEvent(e, kind);
        if (k == 5)
            Match_OpenStarGainSequence(e.player, e.param[0], e.param[2]);
        else
            Match_OpenStarLossSequence(e.player, e.param[0], e.param[2]);
        return true;
    }
    case 7:
        if (!OnPanel(e, e.param[0]))
            return false;
        Match_OpenWarpSequence(e.player, e.param[0], e.param[1]);
        return true;
    case 8:
    case 9:
        if (!OnPanel(e, e.param[0]))
            return false;
        // Kind 8 takes its last argument from param[2], while kind 9 always passes 1.
        if (kind == 8)
            Match_OpenEncounterSequence(e.player, e.param[0], false, e.param[2]);
        else
            Match_OpenEncounterSequence(e.player, e.param[0], true, 1);
        return true;
    case 10:
        if (!OnPanel(e, e.param[0]))
            return false;
        Match_OpenNormaCheckSequence(e.player, e.param[0]);
        return true;
    case 11:
        if (!OnPanel(e, e.param[0]))
            return false;
        Match_OpenCardDrawSequence(e.player, e.param[0], e.param[2], SHandCard());
        return true;
    case 12:
    case 13:
        if (!OnPanel(e, e.param[0]))
            return false;
        if (kind == 12)
            Match_StartMoveAgainRoll(e.player, e.param[0], e.param[2]);
        else
            Match_StartWarpMoveSequence(e.player, e.param[0], e.param[2]);
        return true;
    case 14: {
        // The unit healed is param[0], not e.player, and its expected panel is in param[1]. A
        // negative target skips the checks and goes straight to the sequence.
        const int target = e.param[0];
        if (target >= 0) {
            const CInGamePlayer* p = Match_GetPlayer(target);
            if (!p || p->panel != e.param[1] || p->hp == 0)
                return false;
            if (p->level >= g_GoalLevel)
                return true; // consumed without healing
        }
        Match_OpenHealSequence(target, e.param[2]);
        return true;
    }
    // Kinds 15 to 21 concern the whole board, so no panel is compared and no parameter is passed
    // on.
    case 15: Match_OpenMiracleEvent(); return true;
    case 16: Match_OpenRandomWarpEvent(); return true;
    case 17: Match_OpenBattlefieldEvent(); return true;
    case 18: Match_OpenCharityEvent(); return true;
    case 19: Match_OpenAirRaidEvent(); return true;
    case 20: Match_OpenSilentBoardEvent(); return true;
    case 21: Match_OpenMineLayerEvent(); return true;
    // This kind also lies in the range of the default case; it has its own case because it must
    // pass the panel check first.
    case 34:
        if (!OnPanel(e, e.param[0]))
            return false;
        return StartEffectSequence(e, kind);
    case 36: {
        const CInGamePlayer* p = Match_GetPlayer(e.param[0]);
        if (!p || e.param[0] >= 4 || Match_IsCoopBoss(*p) || p->panel != e.param[1])
            return false;
        Match_StartMinigameLaunch(e.param[0], e.param[1]);
        return true;
    }
    default:
        // Kinds with a case above never get here, so 34 and 36 inside the first range are not
        // started twice. Kinds 41 to 49 are dropped.
        if ((kind >= 22 && kind <= 40) || (kind >= 50 && kind <= 73))
            return StartEffectSequence(e, kind);
        return false;
    }
}

void Match_RemoveQueuedEventsOfKind(int32_t kind)
{
    g_PlayerEventQueue.erase(std::remove_if(g_PlayerEventQueue.begin(), g_PlayerEventQueue.end(),
                                            [kind](const SPlayerEvent& e) { return e.kind == kind; }),
                             g_PlayerEventQueue.end());
}

bool Match_TakeQueuedPlayerEvents()
{
    while (!g_PlayerEventQueue.empty()) {
        // Copied and popped before it is started, so the queue may grow meanwhile without touching
        // this event. With A, B, C queued and C stale, C is dropped, B starts, and A waits for the
        // next call.
        const SPlayerEvent e = g_PlayerEventQueue.back();
        g_PlayerEventQueue.pop_back();
        if (Match_StartQueuedPlayerEvent(e))
            return true;
    }
    return false;
}
