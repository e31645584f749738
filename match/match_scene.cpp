#include "match/match_scene.h"

#include "match/match_event_calls.h"

#include <cstdlib>
#include <vector>

#include "board/awake_panels.h"
#include "board/field_info.h"
#include "engine/random.h"
#include "match/action_choice.h"
#include "match/early_match_end.h"
#include "match/effect_particles.h"
#include "match/event_dispatch.h"
#include "match/match_event_calls.h"
#include "match/match_chat_calls.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/state/game_messages.h"
#include "match/hud_input.h"
#include "match/match_setup.h"
#include "match/online_upkeep.h"
#include "match/pause_menu.h"
#include "match/routes.h"
#include "match/settings_menu_calls.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/match_state.h"
#include "match/state/minigame_base.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/player_voice_lists.h"
#include "match/state/unit_motions.h"
#include "match/turn_bookkeeping.h"
#include "match/winner_check.h"
#include "match/winner_sequence.h"
#include "match/leave_match_scene.h"
#include "rules/orbit_icons.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/base/input_records.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

int32_t& g_MatchFrameCounter = g_MatchState.matchUpdateCounter;

namespace {

bool WinnerSequenceRunning()
{
    return g_WinnerSequence.active != 0;
}

bool PausedOffline()
{
    return g_PauseMenu.open && !g_OnlineSession;
}

bool Living(const CInGamePlayer& p)
{
    return p.hp > 0;
}

// Step 9: the remarks of a unit 20001 while the current player waits.
void UpdateWaitingRemarks(bool firstUpdate)
{
    const int current = Game_FindPlayerIndexById(g_CurrentPlayer);
    if (g_CurrentPlayer < 0 || !Match_IsValidPlayerIndex(current) || WinnerSequenceRunning())
        return;
    if (g_MatchPhase == 900 || g_MatchPhase == 990 || !firstUpdate)
        return;
    const CMinigame_Base* game = g_MatchState.currentMinigame;
    if (game && game->IsRunning() && !game->IsAwaitingChoice())
        return;
    if (Match_IsSnowballFightActive() && !Match_IsSnowballFightChoosing(current))
        return;
    if (PausedOffline())
        return;
    CInGamePlayer& p = g_Players[size_t(current)];
    if (p.idleClockRunning)
        p.idleClockSeconds += g_FrameDeltaMs / 1000.0f;
    SVoiceState& v = p.voiceState;
    if (g_FrameTickCount - v.secondTime < 1000)
        return;
    v.secondTime = g_FrameTickCount;
    std::vector<int> speakers;
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (int(i) != current && Living(g_Players[i]) && g_Players[i].unitId == 20001)
            speakers.push_back(int(i));
    if (speakers.empty())
        return;
    Evt_ShuffleIntVector(speakers);
    static const float kThresholds[4] = {30.0f, 40.0f, 50.0f, 60.0f};
    if (v.waitingLines < 4 && p.idleClockSeconds > kThresholds[v.waitingLines]) {
        const CInGamePlayer& s = g_Players[size_t(speakers[0])];
        Snd_PlayCharacterVoice(s.unitId, 636 + v.waitingLines, s.controllerKind, speakers[0], -1, nullptr, -1.0f, false);
        ++v.waitingLines;
    }
}

// Step 10: the action countdowns of an online match.
void UpdateActionCountdowns(bool firstUpdate)
{
    if (!g_OnlineSession || !firstUpdate || g_MatchState.secondOnlineFlag)
        return;
    for (CInGamePlayer& p : g_Players) {
        if (p.autoPlay || !p.idleTimer.IsRunning())
            continue;
        p.idleTimer.Update();
        if (p.idleTimer.secondsLeft <= 0 && p.idleTimer.total > 0.0f) {
            p.autoPlay = 1;
            p.idleTimer.SetRunning(false);
        }
    }
}

// Step 13: the queued player events, taken from the back while nothing else runs.
void DispatchQueuedEvents()
{
    if (g_PlayerEventQueue.empty() || !g_GameEventStack.empty() || Match_IsAnySequenceActive())
        return;
    Match_TakeQueuedPlayerEvents();
}

// Step 12: the pause menu; true when the player gave the match up.
bool UpdatePause()
{
    if (!g_PauseMenu.open) {
        // An Esc while the chat's line is typed clears the line and does nothing more.
        if (g_MatchInput.keyEscape == INPUT_PRESSED && Match_IsChatTyping()) {
            Match_ClearChatInput();
            Snd_PlayEffect(2);
            return false;
        }
        if (g_MatchInput.keyPause == INPUT_PRESSED || g_MatchInput.keyEscape == INPUT_PRESSED)
            Match_OpenPauseMenu();
        return false;
    }
    const bool gaveUp = Match_UpdatePauseMenu();
    // The settings menu opened from the pause menu runs after it; what it takes, the match must
    // not take again.
    if (Match_IsSettingsMenuOpen()) {
        Match_UpdateSettingsMenu();
        g_MatchInput.leftButton = INPUT_HELD;
        g_MatchInput.rightButton = INPUT_HELD;
        g_MatchInput.middleButton = INPUT_HELD;
        g_MatchInput.keyPause = INPUT_HELD;
        if (!Match_IsSettingsMenuOpen())
            Match_ReturnToPauseMenu();
    }
    return gaveUp;
}

// Leaving the match: the results, or the room after giving up.
void LeaveMatch()
{
    Match_LeaveMatchScene();
}

// Step 15: the top in-match event, else the sub-state chain, else the phase handler.
void RunOneActor()
{
    if (Evt_RunEventStackStep(g_MatchInput))
        return;
    if (Match_RunSubStateChain())
        return;
    if (MatchPhaseHandler handler = Match_GetPhaseHandler(g_MatchPhase))
        handler();
}

void UpdateIdleVoices(bool firstUpdate)
{
    if (!firstUpdate || std::rand() % 3000 != 0)
        return;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (!Living(p))
            continue;
        if ((p.unitId == 107 || p.unitId == 108 || p.unitId == 20009) && std::rand() % 8 == 0)
            Snd_PlayCharacterVoice(p.unitId, 258 + std::rand() % 4, p.controllerKind, int(i), -1, nullptr, -1.0f, false);
        else if (p.unitId == 20029 && std::rand() % 8 == 0)
            Snd_PlayCharacterVoice(p.unitId, 783 + std::rand() % 2, p.controllerKind, int(i), -1, nullptr, -1.0f, false);
    }
}

// Step 16: the per-update services.
void RunServices(bool firstUpdate)
{
    Match_UpdateHudHover();
    Match_UpdateSeatRequestButton();
    if (g_OnlineSession && firstUpdate)
        Match_UpdateChat(1, false);
    else if (!g_OnlineSession)
        Match_CloseChat();
    Match_UpdateUnitFacing();
    Match_UpdatePlayerMotions();
    // TODO(board): Board_UpdateFieldAmbience() once the field ambience lands.
    Match_ViewLifecycle().UpdateShownItems();
    Rule_UpdateOrbitIcons();
    for (CInGamePlayer& p : g_Players) {
        if (p.shownStars > p.stars)
            p.shownStars = p.stars;
        if (g_GameMode == GameModeChocolate && p.chipsShown > p.chipsCarried)
            p.chipsShown = p.chipsCarried;
    }
    if (firstUpdate)
        Match_ViewLifecycle().UpdateSubtitles();
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_UpdatePlayerObjects(int(i));
    Board_UpdateAwakePanels();
    View_UpdateMatchObjects();
    // A unit leaving an icy panel starts its slide here, not in the draw.
    View_UpdateBoardUnits();
    Rule_UpdateStatusSparkles();
    UpdateIdleVoices(firstUpdate);
    ++g_MatchFrameCount;
    if (g_UpdatesPerFrame != 1 && g_MatchPhase != 100 && g_MatchPhase != 1004)
        ++g_MatchPlayFrameCount;
    if (g_GameMode == GameModeCandy)
        for (size_t i = 0; i < g_Players.size(); ++i)
            Match_UpdateCandies(int(i));
    ++g_MatchPhaseTimer;
    if (++g_MatchFrameCounter > 10000)
        g_MatchFrameCounter -= 10000;
}

} // namespace

bool Match_IsFirstUpdateOfFrame()
{
    return g_UpdatesPerFrame <= 0 || g_UpdateCounter % g_UpdatesPerFrame == 0;
}

bool Match_NoticeLetsMatchRun(int32_t kind)
{
    return kind == 4 || kind == 5 || kind == 11 || kind == 12;
}

void Match_UpdateMatchScene()
{
    // 1. Clocks and the hover.
    const bool firstUpdate = Match_IsFirstUpdateOfFrame();
    g_HudHover = -1;
    if (g_ClickGuard && g_FrameTickCount - g_MatchState.hudInput.clickGuardTime > 300)
        g_ClickGuard = 0;
    // 2. The new match.
    if (g_Game.sceneInit)
        Match_SetupNewMatch();
    Match_AutoPlayForEarlyMatchEnd();
    // 3. The camera and the board point under the pointer.
    View_UpdateCamera();
    if (g_MatchCamera.camera)
        g_MatchState.cursorPoint =
            Match_ScreenToBoard(float(g_MatchInput.mouseX), float(g_MatchInput.mouseY), *g_MatchCamera.camera);
    // 4. Particles and the field's animation (the field's layers and decoration only move what is
    // drawn: a match that draws no frames leaves them).
    if (!PausedOffline())
        View_UpdateEffectParticles();
    if (!Game_SkipsMatchDrawing())
        Board_UpdateFieldAnimation(g_MatchFieldNumber);
    // 5. Input and pointer.
    Game_ReadMouseState(g_MatchInput);
    Game_ReadKeyboardState(g_MatchInput);
    Match_UpdatePartyItems(g_MatchInput);
    Match_ViewLifecycle().UpdateAfterInput(g_MatchInput);
    // 6. The middle button.
    if (Match_IsNetworkSyncIdle() && g_MatchInput.middleButton == INPUT_PRESSED)
        Match_ResetBoardZoom();
    // 7. Online upkeep.
    Match_PollOnlineSession();
    bool standStill = false;
    // 8. A pending online notice: its handling, then the match goes on or stands still by its kind.
    if (g_OnlineMatchNotice.kind != 0 && !WinnerSequenceRunning()) {
        const int32_t kind = g_OnlineMatchNotice.kind;
        if (g_OnlineSession)
            Match_UpdateOnlineNotice();
        standStill = !Match_NoticeLetsMatchRun(kind);
    }
    bool leave = false;
    if (!standStill) {
        // 9 .. 11.
        UpdateWaitingRemarks(firstUpdate);
        UpdateActionCountdowns(firstUpdate);
        // 12. Pause.
        leave = UpdatePause();
        if (!leave && !PausedOffline()) {
            // 13. The event queue.
            DispatchQueuedEvents();
            // 14. The winner sequence.
            if (g_WinnerSequence.active && Match_UpdateWinnerSequence()) {
                g_MatchEndedFlag = 1;
                leave = true;
            }
            if (!leave) {
                // 15. One actor.
                RunOneActor();
                // 16. Services.
                RunServices(firstUpdate);
            }
        }
    }
    // 17. The end: the heartbeat unless the update leaves, then leave or draw; the screen fade last.
    if (g_MatchState.tallies.leaveRequested || (!leave && Match_ShouldLeaveForInactivity()))
        leave = true;
    Match_RunOnlineHeartbeat(leave);
    if (leave)
        LeaveMatch();
    else if (firstUpdate && !Game_SkipsMatchDrawing())
        Match_ViewLifecycle().DrawMatchScene();
    Game_UpdateScreenFade();
}

void Match_OnMouseWheel(int delta)
{
    Match_HandleMouseWheel(int16_t(delta));
}
