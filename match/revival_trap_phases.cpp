/*
 * Advances two small state machines that share g_MatchPhase and g_MatchPhaseTimer with the rest of
 * the turn flow. The revival goes from 400 either straight to 420 or through the dice roll of 410,
 * and leaves for phase 200 or 900. The trap placement goes from 600 to 610 and back to 200. Each
 * call handles one phase at most, so a phase set here is acted on by a later call, and in any
 * other phase both functions change nothing.
 */
#include "match/revival_trap_phases.h"

#include "match/presentation/match_message_view.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "online/steam/steam_services.h"
#include "rules/dice_roll.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

void Revive(int player)
{
    Match_OnPlayerRevived(player);
    Rule_ResetEffectsOnRevive(player);
}

void ShowMessage(int32_t id, int player, bool replace)
{
    Match_MessageView().ShowGameMessage(id, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 150, replace, player,
                                        0.0f, {});
}

bool ActsAtOnceAfterRevival(int player, const CInGamePlayer& p)
{
    return p.unitId == 20017 || p.unitId == 20018 || (p.unitId == 20020 && Rule_HasStatusEffect(player, 3001));
}

} // namespace

void Match_UpdateRevivalPhase()
{
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* pp = Match_GetPlayer(player);
    if (!pp)
        return;
    CInGamePlayer& p = *pp;
    if (g_MatchPhase == 400) {
        if (g_MatchPhaseTimer <= 100)
            return;
        // Runs once per visit to phase 400, since both branches below leave the phase. A need of 3
        // drops to 2 and is rolled for; a need of 2 drops to 1, which any roll would meet, so the
        // player revives without dice.
        --p.reviveNeed;
        if (p.reviveNeed <= 1) {
            Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            p.hp = p.maxHp;
            // Two units come back with fewer hit points, but only on this path without a roll; a
            // successful roll in phase 410 gives full hit points. The marks read here are still
            // set because phase 420 clears them later.
            if (p.koMark != 1) {
                if (p.unitId == 10022)
                    p.hp = 1;
                else if (p.unitId == 20012 && p.koInBattle == 1)
                    p.hp = 2;
            }
            Revive(player);
            g_MatchPhase = 420;
            g_MatchPhaseTimer = 0;
            Snd_PlayEffect(14);
        } else {
            Rule_StartDiceRoll(player, kRollRevival);
            g_MatchPhase = 410;
            g_MatchPhaseTimer = 0;
        }
    } else if (g_MatchPhase == 410) {
        if (g_DiceRoll.active)
            return;
        // The need was already lowered in phase 400, so this compares with the new value.
        const int32_t r = g_DiceRoll.total, c = p.reviveNeed;
        // The player stays down when the total is below the need. In the co-op boss mode a total
        // of 6 or more revives whatever the need: with a need of 8, a 6 succeeds there and fails
        // in other modes.
        if (r < c && (r < 6 || g_GameMode != GameModeCoopBoss)) {
            Match_SetPlayerMotion(player, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(19);
            Snd_PlayCharacterVoice(p.unitId, 6, p.controllerKind, player, -1, nullptr, -1.0f, false);
            ShowMessage(332, player, false);
            if (p.controllerKind == kControllerLocalHuman && player < 4 && c == 2)
                Net_UnlockAchievement(29);
        } else {
            Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            p.hp = p.maxHp;
            Snd_PlayEffect(14);
            Snd_PlayCharacterVoice(p.unitId, 5, p.controllerKind, player, -1, nullptr, -1.0f, false);
            Revive(player);
            ShowMessage(331, player, false);
        }
        g_MatchPhase = 420;
        g_MatchPhaseTimer = 0;
    } else if (g_MatchPhase == 420) {
        if (g_MatchPhaseTimer <= 100)
            return;
        p.koInBattle = 0;
        p.koMark = 0;
        if (ActsAtOnceAfterRevival(player, p)) {
            // The phase is set before the turn start runs, so a phase chosen inside that call is
            // not overwritten here.
            g_MatchPhase = 200;
            g_MatchPhaseTimer = 0;
            Match_OnTurnStart(player);
        } else {
            g_MatchPhase = 900;
            g_MatchPhaseTimer = 0;
        }
    }
}

void Match_UpdateTrapPlacementPhase()
{
    const STrapPlacementBlock& t = g_MatchState.trapPlacement;
    if (g_MatchPhase == 600) {
        if (t.active)
            return;
        // As the timer is not reset, the 200 that phase 610 waits for include the time already
        // spent in phase 600.
        g_MatchPhase = 610; // the timer keeps counting
        if (const CInGamePlayer* p = Match_GetPlayer(t.player))
            Match_PlacePanelCard(p->panel, t.cardId, t.player, t.flag);
        Snd_PlayEffect(9);
        const int current = Game_FindPlayerIndexById(g_CurrentPlayer);
        Match_MessageView().ShowGameMessage(326, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 150, true,
                                            current, 0.0f, {});
    } else if (g_MatchPhase == 610) {
        if (g_MatchPhaseTimer > 200) {
            g_MatchPhase = 200;
            g_MatchPhaseTimer = 0;
        }
    }
}
