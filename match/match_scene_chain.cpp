// The match scene's order of priority: the sub-state chain (dice, battle, prompts, sequences) and
// the phase handlers.
#include <cstddef>
#include <initializer_list>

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

// The chain's effect sequences, looked up in the framework's table once for each table set: the
// chain asks after some forty kinds every update, and nearly all of them are inactive.
const uint8_t kNeverActive = 0;
const SEffectSequenceKind kNoSequence{-1, nullptr, nullptr, nullptr, &kNeverActive, false};

// Set for a kind whose entry has a test in place of a flag: the entry is asked.
const uint8_t kAskTheEntry = 1;

using SequenceEntry = const SEffectSequenceKind*;

// Kinds asked in a row, each entry's flag beside it: an inactive kind costs the read of its byte.
template <size_t N>
struct SSequenceRow {
    const uint8_t* flags[N];
    SequenceEntry entries[N];
};

struct SChainSequences {
    SequenceEntry candyExchange; // 40
    SSequenceRow<7> fieldEvents; // 22 .. 28
    SSequenceRow<7> effects;     // 29, 31, 30, 32 .. 35
    SSequenceRow<4> scatters;    // 50, 51, 54, 53
    SequenceEntry cameraSweep;   // 52
    SequenceEntry gift;          // kGiftSequenceKind
    SequenceEntry flowerBloom;   // 66
    SSequenceRow<19> sequences;  // 55 .. 73
    SequenceEntry terror;        // 37
    SequenceEntry candyHandout;  // 39
};

SequenceEntry Entry(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    return k ? k : &kNoSequence;
}

template <size_t N>
void Place(SSequenceRow<N>& row, size_t i, int32_t kind)
{
    row.entries[i] = Entry(kind);
    row.flags[i] = row.entries[i]->activeFlag ? row.entries[i]->activeFlag : &kAskTheEntry;
}

template <size_t N>
void LookUp(SSequenceRow<N>& row, std::initializer_list<int32_t> kinds)
{
    size_t i = 0;
    for (int32_t kind : kinds)
        Place(row, i++, kind);
}

const SChainSequences& ChainSequences()
{
    static SChainSequences s_Sequences;
    static bool s_Known = false;
    static uint32_t s_Version = 0;
    const uint32_t version = Match_GetEffectSequenceTableVersion();
    if (s_Known && s_Version == version)
        return s_Sequences;
    SChainSequences& c = s_Sequences;
    c.candyExchange = Entry(40);
    LookUp(c.fieldEvents, {22, 23, 24, 25, 26, 27, 28});
    LookUp(c.effects, {29, 31, 30, 32, 33, 34, 35});
    LookUp(c.scatters, {50, 51, 54, 53});
    c.cameraSweep = Entry(52);
    c.gift = Entry(kGiftSequenceKind);
    c.flowerBloom = Entry(66);
    for (int32_t kind = 55; kind <= 73; ++kind)
        Place(c.sequences, size_t(kind - 55), kind);
    c.terror = Entry(37);
    c.candyHandout = Entry(39);
    s_Known = true;
    s_Version = version;
    return c;
}

// Runs the sequence's update when it is active; true when it ran.
bool Run(SequenceEntry k)
{
    if (!k->IsActive())
        return false;
    k->update();
    return true;
}

template <size_t N>
bool RunFirstOf(const SSequenceRow<N>& row)
{
    for (size_t i = 0; i < N; ++i)
        if (*row.flags[i] && Run(row.entries[i]))
            return true;
    return false;
}

// Entry 15: the camera sweep shares its update with the first active of 55, the present box and
// the flower bloom (each of the first two followed by the popups' update). The present box has a
// slot of its own while the sweep is not active: a shock ring ending the sweep would otherwise
// leave the boxes in the air and the presents never counted.
bool RunCameraSweep(const SChainSequences& c)
{
    if (!Run(c.cameraSweep)) {
        if (!Run(c.gift))
            return false;
        Match_ViewLifecycle().UpdatePopups();
        return true;
    }
    if (Run(c.sequences.entries[0])) {
        Match_ViewLifecycle().UpdatePopups();
    } else if (Run(c.gift)) {
        Match_ViewLifecycle().UpdatePopups();
    } else {
        Run(c.flowerBloom);
    }
    return true;
}


} // namespace

MatchPhaseHandler Match_GetPhaseHandler(int32_t phase)
{
    // A phase lasts many updates: the last one asked for keeps its answer.
    static bool s_Known = false;
    static int32_t s_Phase = 0;
    static MatchPhaseHandler s_Handler = nullptr;
    if (s_Known && s_Phase == phase)
        return s_Handler;
    MatchPhaseHandler handler = nullptr;
    for (const SPhaseRange& r : kPhases)
        if (phase >= r.first && phase <= r.last) {
            handler = r.handler;
            break;
        }
    s_Known = true;
    s_Phase = phase;
    s_Handler = handler;
    return handler;
}

bool Match_RunSubStateChain()
{
    SMatchState& m = g_MatchState;
    const SChainSequences& c = ChainSequences();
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
    if (Run(c.candyExchange))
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
    if (RunFirstOf(c.fieldEvents) || RunFirstOf(c.effects) || RunFirstOf(c.scatters))
        return true;
    // 15 the camera sweep, 16 the sequences 55 .. 73.
    if (RunCameraSweep(c) || RunFirstOf(c.sequences))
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
    if (Match_RunPanelEventSequence())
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
    if (Run(c.terror))
        return true;
    if (View_AnyCoopAnnouncement()) {
        View_UpdateCoopAnnouncements(Match_IsFirstUpdateOfFrame());
        return true;
    }
    return Run(c.candyHandout);
}
