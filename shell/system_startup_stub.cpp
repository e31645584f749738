/*
 * Sets the main loop's and input globals by plain assignment, loading and allocating nothing, so
 * the shutdown has nothing to release. It defines the same two functions as
 * shell/startup/system_startup.cpp, so a program can link only one of them.
 */
#include "shell/system_startup_stub.h"

#include "platform/win32/timers.h"
#include "shell/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/input_records.h"
#include "shell/scene_table.h"

void Game_InitSystem()
{
    g_Game.sceneId = SCENE_SPLASH;
    g_Game.previousSceneId = SCENE_EXIT;
    g_Game.sceneInit = 1;
    g_UpdateCounter = 0;
    g_FrameCounter = 0;
    g_FastForwardShift = 1;
    g_FastForwardCtrl = 1;
    g_ForcedUpdatesActive = 0;
    g_ForcedUpdates = 1;
    g_KeyHandler = nullptr;
    g_CharHandler = nullptr;
    g_ImeCharHandler = nullptr;
    g_MouseActivated = 0;
    g_MouseActivateTime = GetTickCount();
    g_Game.lastLobbySpeed = -1;
    g_Game.lastLobbyPublic = -1;
}

void Game_ShutdownSystem() {}
