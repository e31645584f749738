/*
 * Runs the game frame by frame: Game_RunFrame measures the time passed, decides how many scene
 * updates to run, runs them, and then serves sound, caches and online services once. Game speed
 * acts through the number of updates, not through the measured time. Game_InitFrameTimer must run
 * before the first frame, because it sets the clock's scale and origin.
 */
#include "shell/startup/main_loop.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "matchview/card_textures.h"
#include "online/chat.h"
#include "online/session_members.h"
#include "online/steam/service_check.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/win32/key_state.h"
#include "platform/win32/program_options.h"
#include "platform/win32/timers.h"
#include "room/lobby_test_script.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "shell/startup/file_rewrites.h"
#include "shell/startup/match_run.h"
#include "shell/startup/picture_residency.h"
#include "shell/startup/scene_table.h"
#include "shop/inventory/steam_inventory.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

double g_PreviousFrameTime = 0.0;

namespace {
double s_CountsPerMs = 1.0;
int64_t s_ClockStart = 0;
} // namespace

int Game_ComputeUpdatesPerFrame()
{
    int entry = Game_GetSpeedFactor(int(g_Settings.gameSpeed));
    g_SpeedTableEntry = int16_t(entry);
    int updates = 1;
    // A forced count wins in both branches. Otherwise the key factors are capped at 6 before the
    // speed entry multiplies them: entry 2 with factors 2 and 4 gives 2 * 6 = 12 updates.
    if (g_FastForwardAllowed) {
        if (g_ForcedUpdatesActive)
            updates = g_ForcedUpdates;
        else
            updates = entry * std::min(g_FastForwardShift * g_FastForwardCtrl, 6);
    } else if (g_ForcedUpdatesActive) {
        updates = g_ForcedUpdates;
    } else {
        const SProgramOptions& options = Win32_GetProgramOptions();
        updates = g_Game.sceneId == SCENE_MATCH ? options.matchSpeed : options.menuSpeed;
    }
    return updates;
}

float Game_FrameDelta(double now, double& previous)
{
    float delta = float(now - previous);
    // Takes the real time, not the capped one, so a stall of 500 ms counts as 25 and the rest is
    // dropped instead of being made up in later frames.
    previous = now;
    if (delta > 25.0f)
        delta = 25.0f;
    if (delta < 0.0f)
        delta = 0.0f;
    return delta;
}

void Game_InitFrameTimer()
{
    int64_t frequency = 1000;
    QueryPerformanceFrequency(&frequency);
    s_CountsPerMs = double(frequency) / 1000.0;
    QueryPerformanceCounter(&s_ClockStart);
    // Read only after the scale and origin are set, since the clock depends on both.
    g_PreviousFrameTime = Game_ReadFrameClock();
}

double Game_ReadFrameClock()
{
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    // Subtracts as integers before converting, so large counter values lose no precision.
    return double(now - s_ClockStart) / s_CountsPerMs;
}

void Game_RunFrame()
{
    // Each scene the loop enters goes to the log (process tests follow the screens by it).
    static int32_t s_LoggedScene = -1;
    if (g_Game.sceneId != s_LoggedScene) {
        s_LoggedScene = g_Game.sceneId;
        Eng_DebugLog("Scene %d\n", int(g_Game.sceneId));
    }
    Game_ReleaseIdlePictures();
    g_FrameDeltaMs = Game_FrameDelta(Game_ReadFrameClock(), g_PreviousFrameTime);
    Game_PrepareMatchRunFrame();
    g_UpdatesPerFrame = Game_ComputeUpdatesPerFrame();
    // The bound is read again on each pass. A match run that ends the frame early at i = 2 sets it
    // to 3, the number of updates really run.
    for (int i = 0; i < g_UpdatesPerFrame; ++i) {
        g_UpdateIndex = i;
        Game_RunSceneUpdate(g_Game.sceneId); // read afresh: a switch acts at the next update
        Win32_ClearKeyPresses();              // a quick tap counted in this update only
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        if (Game_MatchRunEndsFrameEarly()) {
            g_UpdatesPerFrame = i + 1;
            break;
        }
    }
    Game_RunFileRewrites();
    // While a match run is active, this loop leaves the frame clock alone.
    if (!g_MatchRun.active)
        Game_TickFrameClock();
    g_FrameCounter = (g_FrameCounter + 1) % 10000;
    Game_FinishMatchRunFrame();

    Snd_UpdateEffects();
    Snd_ClearVoiceQueue();
    Snd_UpdateVoiceQueue();
    Snd_UpdateMusic();
    Menu_RevealHelpLine();
    Menu_UpdateTitleHeader();
    View_AgeCardPictureCaches();
    Net_RunSteamCallbacks();
    // An inventory request the services never answer fails after its time, also while nothing
    // else is asked (a waiting screen would wait for ever).
    Shop_GetSteamInventory().ExpireRequests();
    Net_UpdateServiceCheck(g_FrameTickCount);
    Room_RunLobbyScript(g_FrameTickCount);
}
