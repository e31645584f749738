/*
 * Closes one player's turn and opens the next by rewriting the shared match globals, with
 * g_MatchPhase deciding what runs afterwards. Match_EndTurn settles marks and statuses, stops if
 * there is a winner, drops defeated extra units and then advances g_CurrentPlayer to a new
 * chapter, a co-op unit or Match_BeginPlayerTurn. g_CurrentPlayer is a player id and is converted
 * to an index before a record is read through it. Match_ScreenToBoard stands apart from this flow
 * and keeps its own one-entry cache.
 */
#include "match/turn_bookkeeping.h"

#include <algorithm>
#include <cstring>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/unit_def.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "match/board_event_sequences.h"
#include "match/board_prompts.h"
#include "match/coop_boss_turn_calls.h"
#include "match/early_match_end.h"
#include "match/event_sequences_reset.h"
#include "match/minigame_calls.h"
#include "match/online_match_calls.h"
#include "match/panel_card_sequence.h"
#include "match/panel_event_sequences.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/game_event_stack.h"
#include "match/presentation/match_message_view.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/minigame_base.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/room_match_setup_stub.h"
#include "match/state/unit_motions.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "match/winner_sequence.h"
#include "match/sequences/effect_sequences.h"
#include "online/steam/steam_services.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "rules/turn_start_rules.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "sound/effect_table.h"

namespace {

// The board-event sequences that hold the phase handler: heal .. mine layer of the match, then the
// presentation's sequences that hold back the event queue (confusion .. playground, the countdown
// blast).
bool AnyBoardEventSequence()
{
    const SQueuedEventSequences& s = g_MatchState.sequences;
    for (int kind = 14; kind <= 21; ++kind)
        if (s.byKind[kind].active)
            return true;
    return View_IsAnyBlockingSequenceActive();
}

void ClearBlock(SMatchStateBlock& b)
{
    b.active = 0;
    b.state = 0;
    b.counter = 0;
    b.words.clear();
}

} // namespace

// The order of the three tests matters. A running prompt, battle or roll from the first group
// answers true at once. Otherwise a move-again roll, warp move or running minigame answers false,
// even while a board event is active. Only then do the board-event sequences count.
bool Match_IsAnySequenceActive()
{
    const SMatchState& m = g_MatchState;
    const SQueuedEventSequences& s = m.sequences;
    const bool first = m.diceRoll.active || m.battleChallenge.active || m.battle.active || m.pathChoice.active ||
                       m.targetPlayerPrompt.active || m.cardUse.active || m.trapPlacement.active ||
                       g_PanelCardSequence.active || m.discardPrompt.active || Match_IsPanelEventSequenceActive() ||
                       g_WinnerSequence.active || m.homeStopPrompt.active;
    if (first)
        return true;
    if (s.moveAgainRoll.active || s.warpMove.active || (m.currentMinigame && m.currentMinigame->IsRunning()))
        return false;
    return Match_IsBoardEventSequenceActive() || AnyBoardEventSequence();
}

// Returns the turn state to its idle start: no current player, phase 100 and the sequences,
// prompts and minigames cleared. The player records stay in place and only their movement, drawing
// and destination fields are reset.
void Match_ResetTurnState()
{
    SMatchState& m = g_MatchState;
    g_CurrentPlayer = -1;
    g_MatchPhase = 100;
    g_MatchPhaseTimer = 0;
    m.tallies.selectedAction = -1;
    m.tallies.animationFrame = 0;
    g_RansomNoteCount = 0;
    g_MatchSeedKnown = 0;
    m.tallies.matchStartFlags[0] = m.tallies.matchStartFlags[1] = 0;
    m.tallies.matchStartPickedPlayer = 0;

    // Assigning a freshly built value puts back the defaults of all its fields, so a field added
    // to the type later is reset here too.
    g_DiceRoll = SDiceRoll();
    g_BattleChallengePrompt = SBattleChallengePrompt();
    m.battle = SBattleState();
    g_DestinationPrompt = SDestinationPrompt();
    Match_InitTargetPrompt();
    g_HomeStopPrompt = SHomeStopPrompt();
    g_CardUseDisplay = SCardUseDisplay();
    m.trapPlacement = STrapPlacementBlock();
    m.cardEffectSequence = SCardEffectSequenceBlock();
    g_HandDiscardPrompt = SHandDiscardPrompt();
    for (SMatchStateBlock& b : m.sequences.byKind)
        ClearBlock(b);
    View_ResetEffectSequences();
    g_MoveAgainRoll = SMoveAgainRoll();
    g_WarpMove = SWarpMove();
    ClearBlock(m.sequences.giftSequence);
    ClearBlock(m.resultSequence);
    Match_ResetEventSequences();

    Match_AbortMinigames();
    // With the pointer cleared, Match_IsAnySequenceActive no longer asks a minigame whether it is
    // running.
    m.currentMinigame = nullptr;
    g_GameEventStack.clear();
    Match_ClearCoopBossRoundFlag();

    for (CInGamePlayer& p : g_Players) {
        p.cpuDestination.clear();
        p.moveReady = 1;
        p.turnStartMove = 1;
        p.stepsLeft = 0;
        p.landed = 0;
        p.drawOnBoard = 1;
    }
}

void Match_EndTurn()
{
    const int current = Game_FindPlayerIndexById(g_CurrentPlayer);
    if (!Match_IsValidPlayerIndex(current))
        return;
    g_Players[size_t(current)].candyExchanged = 0;

    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& r = g_Players[i];
        // Looks for the first player not controlled by a local human who has a pending norma,
        // clears it and stops, so at most one is handled per turn end.
        if (r.controllerKind == kControllerLocalHuman || r.pendingNorma == 0)
            continue;
        const MatchWordList& seq = g_MatchState.cardEffectSequence.words;
        // The first word of the card-effect sequence is read as a player index, with -1 for an
        // empty list; the achievement needs it to be one of the first four players and a local
        // human.
        const int trapper = seq.empty() ? -1 : seq[0];
        if (r.pendingNorma == r.normaType && r.level < g_GoalLevel && trapper >= 0 && trapper < 4 &&
            Match_IsValidPlayerIndex(trapper) && g_Players[size_t(trapper)].controllerKind == kControllerLocalHuman)
            Net_UnlockAchievement(21);
        r.pendingNorma = 0;
        break;
    }

    Rule_TurnEndStatusCountdown(current);
    Rule_ClearTurnEndMarks();
    for (int32_t& c : g_MatchState.tallies.turnCounters)
        c = 0;

    Match_ApplyEarlyMatchEnd();
    // With a winner, none of the steps below run: g_CurrentPlayer is not advanced and no next
    // phase is chosen here.
    if (Match_CheckForWinner(true))
        return;

    // This reference is good only until the loop below erases records, because erasing shifts the
    // later players in the vector.
    CInGamePlayer& p = g_Players[size_t(current)];
    Match_GetIdleClock(p).Start(false, false);
    g_SolenneHyperUsed = 0;
    if (current < 4 && Rule_RecordHasStatus(p, 764))
        Match_TintSpecialStageSquare(current);

    bool erased = false;
    // The index advances only when a record is kept. If player 5 is erased, the old player 6 moves
    // to position 5 and must be examined there.
    for (size_t i = 0; i < g_Players.size();) {
        CInGamePlayer& r = g_Players[i];
        // The first five records are kept even at 0 hp; only later ones can be removed.
        if (i < 5 || r.hp > 0) {
            if (r.autoPlay) {
                r.autoPlay = 0;
                ++r.autoTurns;
            }
            r.idleTimer.Stop();
            ++i;
            continue;
        }
        // This unit stays in the list at 0 hp, and its autoplay flag and idle timer are left
        // alone.
        if (r.unitId == 30003) {
            ++i;
            continue;
        }
        // The graphics have to be released while the record still exists, since the erase below
        // discards it.
        for (SUnitGraphics& set : r.unitGraphics)
            Db_ReleaseUnitGraphics(set);
        // The koAgainst lists are indexed by player position, so the same position must go from
        // each record's lists or later entries would point at the wrong player. The size tests
        // allow for lists that are shorter.
        for (CInGamePlayer& other : g_Players) {
            if (i < other.koAgainst.size())
                other.koAgainst.erase(other.koAgainst.begin() + long(i));
            if (i < other.koAgainstTrait.size())
                other.koAgainstTrait.erase(other.koAgainstTrait.begin() + long(i));
        }
        g_Players.erase(g_Players.begin() + long(i));
        erased = true;
    }
    // Records behind an erased one have moved down, so slot and index are written again. Positions
    // below 5 cannot have shifted.
    if (erased)
        for (size_t i = 5; i < g_Players.size(); ++i) {
            g_Players[i].turnSlot = int32_t(i);
            g_Players[i].playerIndex = int32_t(i);
        }

    ++g_CurrentPlayer;
    // Compared after the removals, so the round ends behind the last remaining player: with four
    // players, going from 3 to 4 ends it.
    if (g_CurrentPlayer >= int32_t(g_Players.size())) {
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 0.02f);
        if (g_GameMode == GameModeSnowCastle)
            g_MatchPhase = 1200;
        else
            Match_StartNextChapter();
    } else if (Match_IsCoopMode() && g_CurrentPlayer >= 4) {
        g_MatchPhase = 700;
        g_MatchPhaseTimer = 0;
        const CInGamePlayer& boss = g_Players[size_t(Game_FindPlayerIndexById(g_CurrentPlayer))];
        if (Match_IsCoopBoss(boss))
            Match_StartCoopBossTurnActions(boss.coopBossIndex);
    } else {
        // The phase is set before the call because Match_BeginPlayerTurn may replace it with 900
        // or 400.
        g_MatchPhase = 200;
        g_MatchPhaseTimer = 0;
        Match_BeginPlayerTurn();
    }
}

void Match_BeginPlayerTurn()
{
    // Seat takeovers come before the current player is looked up, so the rest of the turn start
    // works on the record as it stands after the takeover. The -1 keeps a takeover from being
    // applied twice.
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].takeoverMember >= 0) {
            Match_ApplySeatTakeover(g_Players[i].takeoverMember, int(i));
            g_Players[i].takeoverMember = -1;
        }
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer* p = &g_Players[size_t(player)];
    // These flags must be cleared before the rules below run: turnLost is tested further down, and
    // cardPlayed may be set again a few lines on.
    p->cardPlayed = p->turnLost = p->turnActionUsed = p->candyExchanged = 0;
    p->pendingNorma = 0;
    p->turnStartMove = 1;

    Rule_CountDownStatusEffects(player);
    Rule_AgePlayerTraps(player);
    Match_CountDownRoleCooldowns(*p);
    if (p->unitId == 20025 && p->hp < p->maxHp) {
        Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        Match_HealPlayer(player, 1, false, true, false);
    }
    // A holder of status 764 starts the turn with the card play already used up. The test follows
    // the countdown, so it sees the statuses that are left.
    if (Rule_RecordHasStatus(*p, 764))
        p->cardPlayed = 1;
    // Group player + 2 is the one Match_TintSpecialStageSquare fills for this player.
    Board_ClearHighlight(player + 2);
    Rule_ResolveTurnStartStatuses(player);
    if (player == g_LocalPlayer) {
        int32_t& turns = g_MatchState.tallies.jinxTokenTurns;
        if (Match_CountCardInHand(*p, 1030) > 0) {
            // Counts the local player's turns in a row that start with card 1030 in hand. The
            // equality makes the unlock call once per streak, on the tenth turn, and a turn
            // without the card restarts the count.
            if (++turns == 10)
                Net_UnlockAchievement(86);
        } else {
            turns = 0;
        }
    }
    // The panel countdowns are skipped on slot 0's turn, so with slots 0 to 3 all playing they run
    // three times a round.
    if (p->turnSlot > 0)
        for (CPanel& panel : g_Board.panels) {
            panel.CountDownKindChanges(false);
            panel.CountDownCardObjects(false);
        }
    if (p->turnSlot >= 0 && p->turnSlot <= 3) {
        Snd_PlayEffectWithAnnouncerFallback(92 + p->turnSlot);
        Snd_PlayEffect(6);
    }
    // A lost turn is tested first and leads to phase 900 even at 0 hp. Otherwise a player without
    // hp goes to phase 400, and the rest keep the phase the caller set.
    if (p->turnLost) {
        Match_SetPlayerMotion(player, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        g_MatchPhase = 900;
        g_MatchPhaseTimer = 0;
        Match_MessageView().ShowGameMessage(322, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 200, true,
                                            player, 0.0f, {});
        Snd_PlayEffectWithAnnouncerFallback(91);
    } else if (p->hp <= 0) {
        g_MatchPhase = 400;
        if (g_OnlineSession && !g_RoomNoTimeLimit && Match_CountHumanPlayers() > 1)
            Match_StartPlayerIdleTimer(*p, 20);
        Match_GetIdleClock(*p).Start(true, true);
    } else {
        Match_OnTurnStart(player);
    }
    View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.02f);
    // These run for all three outcomes above; chainCount starts again here and is raised by
    // Match_OnPlayerStepOnPanel.
    p->chainCount = p->slideCount = 0;
    p->voiceState.turnStartPanel = p->panel;
    p->voiceState.foughtThisTurn.clear();
    p->voiceState.lastLineTime = p->voiceState.lastTickTime = g_FrameTickCount;
    if (g_GameMode == GameModeCandy)
        Match_ConvertCandiesToStars(player);
    if (g_OnlineSession && player == g_LocalPlayer)
        Game_FlashWindowIfInactive();
    Board_UpdateVisitCounters();
}

void Match_SetAllPlayersMoveReady()
{
    for (CInGamePlayer& p : g_Players)
        p.moveReady = 1;
}

namespace {

// The last point found and what it was found from: the pointer and the camera stay put through
// most updates, and the inverse is the costly part.
struct SScreenToBoardMemo {
    bool valid = false;
    float x = 0.0f, y = 0.0f;
    D3DXMATRIX view, projection;
    D3DVIEWPORT9 viewport;
    SVector3 point;
};
SScreenToBoardMemo s_ScreenToBoard;

bool SameBytes(const void* a, const void* b, size_t size)
{
    // A byte comparison treats 0.0 and -0.0 as different, which costs just one more computation.
    return std::memcmp(a, b, size) == 0;
}

// Carries the screen point back through the inverse matrix at depth 0 and depth 1, then finds
// where the line through both results crosses the board plane z = 0.
SVector3 ComputeScreenToBoard(float x, float y, const CCamera& camera)
{
    D3DXMATRIX viewProjection, inverse;
    D3DXMatrixMultiply(&viewProjection, &camera.m_View, &camera.m_Projection);
    // The inverse is null when the combined matrix cannot be inverted; the board origin then
    // stands in for the point.
    if (!D3DXMatrixInverse(&inverse, nullptr, &viewProjection))
        return Board_Vector(0.0f, 0.0f, 0.0f);
    const D3DVIEWPORT9& vp = g_Viewport;
    // Maps the viewport to -1..1: x 960 in a 1280-wide viewport starting at 0 gives 0.5. The y
    // axis is flipped because screen y grows downwards. A zero-sized viewport gives 0 instead of a
    // division by zero.
    const float nx = vp.Width ? (x - float(vp.X)) / float(vp.Width) * 2.0f - 1.0f : 0.0f;
    const float ny = vp.Height ? 1.0f - (y - float(vp.Y)) / float(vp.Height) * 2.0f : 0.0f;
    D3DXVECTOR3 nearPoint{nx, ny, 0.0f}, farPoint{nx, ny, 1.0f}, a, b;
    D3DXVec3TransformCoord(&a, &nearPoint, &inverse);
    D3DXVec3TransformCoord(&b, &farPoint, &inverse);
    // A line parallel to the board has no single crossing, and the division below would be by
    // zero.
    if (b.z == a.z)
        return Board_Vector(a.x, a.y, 0.0f);
    // With a.z = 10 and b.z = -30, t is 0.25, a quarter of the way from a to b.
    const float t = (0.0f - a.z) / (b.z - a.z);
    return Board_Vector(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0f);
}

} // namespace

SVector3 Match_ScreenToBoard(float x, float y, const CCamera& camera)
{
    SScreenToBoardMemo& m = s_ScreenToBoard;
    // Compared bit for bit, so the same inputs give the very point computed before.
    if (!m.valid || !SameBytes(&m.x, &x, sizeof x) || !SameBytes(&m.y, &y, sizeof y) ||
        !SameBytes(&m.view, &camera.m_View, sizeof m.view) ||
        !SameBytes(&m.projection, &camera.m_Projection, sizeof m.projection) ||
        !SameBytes(&m.viewport, &g_Viewport, sizeof m.viewport)) {
        m.x = x;
        m.y = y;
        m.view = camera.m_View;
        m.projection = camera.m_Projection;
        // The viewport is a hidden input, read from a global by the computation, so it has to be
        // part of the key.
        m.viewport = g_Viewport;
        m.point = ComputeScreenToBoard(x, y, camera);
        m.valid = true;
    }
    return m.point;
}
