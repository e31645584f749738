// The match scene's order of priority: the sub-state chain (dice, battle, prompts, sequences) and
// the phase handlers.
#include <cstddef>

#include "match/action_choice.h"
#include "match/board_event_sequences.h"
#include "match/board_prompts.h"
#include "match/card_use_end_turn.h"
#include "match/chapter_start.h"
#include "match/hud_input.h"
#include "match/match_scene.h"
#include "match/minigame_calls.h"
#include "match/movement.h"
#include "match/norma_check.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/revival_trap_phases.h"
#include "match/routes.h"
#include "match/state/battle_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/battle_challenge_prompt.h"
#include "match/state/minigame_base.h"
#include "match/sequences/coop_boss_sequences.h"
#include "match/sequences/effect_sequences.h"
#include "match/turn_prompts.h"
#include "rules/battle_flow.h"
#include "rules/dice_roll.h"

namespace {

struct SPhaseRange {
    int32_t first, last;
    MatchPhaseHandler handler;
};

const SPhaseRange kPhases[] = {
    {100, 100, Match_UpdateChapterStartPhase},
    {200, 200, Match_UpdateTurnActionPhase},
    {201, 201, Match_UpdateCardChoicePhase},
    {210, 210, Match_UpdateSnowballTargetPhase},
    {211, 211, Match_UpdateSnowballEndPhase},
    {300, 300, Match_UpdateMovementRollPhase},
    {310, 311, Match_UpdateMovementPhase},
    {400, 400, Match_UpdateRevivalPhase},
    {410, 410, Match_UpdateRevivalPhase},
    {420, 420, Match_UpdateRevivalPhase},
    {500, 500, Match_UpdateCardUsePhase},
    {510, 510, Match_UpdateCardUsePhase},
    {520, 521, Match_UpdateCardUsePhase},
    {550, 551, Match_UpdateCardUsePhase},
    {600, 600, Match_UpdateTrapPlacementPhase},
    {610, 610, Match_UpdateTrapPlacementPhase},
    {700, 700, Match_UpdateTurnStartPhase},
    {900, 900, Match_UpdateEndTurnPhase},
    {910, 910, Match_UpdateEndTurnPhase},
    {990, 990, Match_UpdateEndTurnPhase},
    {1000, 1006, Match_UpdateEndTurnPhase},
    {1200, 1201, Match_UpdateNextChapterPhase},
};

bool Run(int32_t kind)
{
    return View_RunEffectSequence(kind);
}

bool RunFirstOf(std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds)
        if (Run(k))
            return true;
    return false;
}

// Entry 15: the camera sweep shares its update with the first active of 55, the present box and
// the flower bloom (each of the first two followed by the popups' update). The present box has a
// slot of its own while the sweep is not active: a shock ring ending the sweep would otherwise
// leave the boxes in the air and the presents never counted.
bool RunCameraSweep()
{
    if (!View_RunEffectSequence(52)) {
        if (!View_RunEffectSequence(kGiftSequenceKind))
            return false;
        Match_ViewLifecycle().UpdatePopups();
        return true;
    }
    if (View_RunEffectSequence(55)) {
        Match_ViewLifecycle().UpdatePopups();
    } else if (View_RunEffectSequence(kGiftSequenceKind)) {
        Match_ViewLifecycle().UpdatePopups();
    } else {
        View_RunEffectSequence(66);
    }
    return true;
}

// The match's own panel sequences in the chain's order: star gain (5), star loss (6), warp (7),
// encounter (8, 9), card draw (11), then the norma check at home (10).
bool RunPanelSequences()
{
    struct SEntry {
        const uint8_t& active;
        void (*update)();
    };
    const SEntry entries[] = {
        {g_StarGainSequence.active, Match_UpdateStarGainSequence},
        {g_StarLossSequence.active, Match_UpdateStarLossSequence},
        {g_WarpSequence.active, Match_UpdateWarpSequence},
        {g_EncounterSequence.active, Match_UpdateEncounterSequence},
        {g_CardDrawSequence.active, Match_UpdateCardDrawSequence},
        {g_NormaCheckSequence.active, Match_UpdateNormaCheckSequence},
    };
    for (const SEntry& e : entries)
        if (e.active) {
            e.update();
            return true;
        }
    return false;
}

} // namespace

MatchPhaseHandler Match_GetPhaseHandler(int32_t phase)
{
    for (const SPhaseRange& r : kPhases)
        if (phase >= r.first && phase <= r.last)
            return r.handler;
    return nullptr;
}

bool Match_RunSubStateChain()
{
    SMatchState& m = g_MatchState;
    // 1 the dice roll, 2 the battle.
    if (g_DiceRoll.active) {
        Rule_UpdateDiceRoll();
        return true;
    }
    if (Rule_IsBattleActive()) {
        Rule_UpdateBattle();
        return true;
    }
    // 3 the home stop, 4 the candy exchange, 5 the battle challenge.
    if (g_HomeStopPrompt.active) {
        View_UpdateHomeStopPrompt();
        return true;
    }
    if (Run(40))
        return true;
    if (g_BattleChallengePrompt.active) {
        View_UpdateBattleChallenge();
        return true;
    }
    // 6 .. 8 the destination prompt, the target prompt, the played card.
    if (g_DestinationPrompt.active) {
        Match_UpdateDestinationPrompt();
        return true;
    }
    if (g_TargetPlayerPrompt.active) {
        Match_UpdateTargetPrompt();
        return true;
    }
    if (g_CardUseDisplay.active) {
        View_UpdateCardUseDisplay();
        return true;
    }
    // 9, 10 the trap-placement and panel-card sequences.
    if (m.trapPlacement.active) {
        Match_UpdateTrapPlacementSequence();
        return true;
    }
    if (g_PanelCardSequence.active) {
        Match_UpdatePanelCardSequence();
        return true;
    }
    // 11 the board-event sequences 14 .. 21.
    if (Match_RunBoardEventSequence())
        return true;
    // 12 .. 14 the field events, the effect sequences 29 .. 35, the scatters.
    if (RunFirstOf({22, 23, 24, 25, 26, 27, 28}) || RunFirstOf({29, 31, 30, 32, 33, 34, 35}) ||
        RunFirstOf({50, 51, 54, 53}))
        return true;
    // 15 the camera sweep, 16 the sequences 55 .. 73.
    if (RunCameraSweep())
        return true;
    for (int32_t kind = 55; kind <= 73; ++kind)
        if (Run(kind))
            return true;
    // 17 the running minigame.
    if (m.currentMinigame && m.currentMinigame->IsRunning()) {
        m.currentMinigame->HandleInput(g_MatchInput);
        if (Match_IsFirstUpdateOfFrame())
            m.currentMinigame->Update();
        return true;
    }
    // 18 the hand-discard prompt of the end of the turn.
    if (g_HandDiscardPrompt.active) {
        View_UpdateHandDiscard();
        return true;
    }
    // 19 the star, warp, encounter and card-draw sequences, then the norma check.
    if (RunPanelSequences())
        return true;
    // 20 the move-again roll and the warp move.
    if (g_MoveAgainRoll.active) {
        Match_UpdateMoveAgainRoll();
        return true;
    }
    if (g_WarpMove.active) {
        Match_UpdateWarpMoveSequence();
        return true;
    }
    // 21 the minigame launcher of kind 36.
    if (Match_RunMinigameLaunch())
        return true;
    // 22 the effect sequence 37, 23 the boss-action announcements, 24 the candy sequence.
    if (Run(37))
        return true;
    if (View_AnyCoopAnnouncement()) {
        View_UpdateCoopAnnouncements(Match_IsFirstUpdateOfFrame());
        return true;
    }
    return Run(39);
}
