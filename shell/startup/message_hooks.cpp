/*
 * Turns window messages into game state: key and character messages go on to whichever handler is
 * set, the wheel goes to the list, the chat or the match by scene, and focus changes can pause or
 * resume the music. The fast-forward values written on key down are put back to 1 by key up and
 * also by loss of focus. The last function ties the handlers to their messages.
 */
#include "shell/startup/message_hooks.h"

#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "match/match_scene.h"
#include "online/chat.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/win32/timers.h"
#include "platform/win32/win_messages.h"
#include "frontend/room_state.h"
#include "room/room_field_lists.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/base/settings_record.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "sound/music_player.h"

namespace {

void SelectRoomListEntryByWheel(int delta)
{
    // One message moves one field whatever the size of the turn: deltas of 120 and 240 both go
    // back once, and 0 moves nothing.
    if (delta > 0)
        Room_PreviousField();
    else if (delta < 0)
        Room_NextField();
}

} // namespace

void Game_OnKeyDown(uint32_t wParam, int32_t lParam)
{
    if (wParam == VK_SHIFT)
        g_FastForwardShift = 3;
    else if (wParam == VK_CONTROL)
        g_FastForwardCtrl = 2;
    // The key state is stored first, so the handler, if one is set, already sees the new
    // fast-forward values.
    if (g_KeyHandler)
        g_KeyHandler(wParam, lParam);
}

void Game_OnKeyUp(uint32_t wParam, int32_t)
{
    if (wParam == VK_SHIFT)
        g_FastForwardShift = 1;
    else if (wParam == VK_CONTROL)
        g_FastForwardCtrl = 1;
}

void Game_OnCharMessage(uint32_t wParam, int32_t lParam)
{
    if (g_CharHandler)
        g_CharHandler(wParam, lParam);
}

void Game_OnImeCharMessage(uint32_t wParam, int32_t lParam)
{
    if (g_ImeCharHandler)
        g_ImeCharHandler(wParam, lParam);
}

void Game_OnMouseWheel(uint32_t wParam, int32_t)
{
    // The delta is signed: a turn towards the user is negative.
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (g_Game.sceneId == SCENE_ROOM) {
        if (g_Room.state == ROOM_RULES)
            SelectRoomListEntryByWheel(delta);
        else
            Net_ScrollChatByWheel(delta, 0);
    } else if (g_Game.sceneId == SCENE_MATCH) {
        Match_OnMouseWheel(delta);
    } else if (g_Room.state == ROOM_RULES) {
        // In the other scenes the room's sub-state alone decides, so the wheel still moves the
        // list while that state is ROOM_RULES.
        SelectRoomListEntryByWheel(delta);
    }
}

void Game_OnMouseActivate(uint32_t, int32_t)
{
    g_MouseActivated = 1;
    g_MouseActivateTime = GetTickCount();
}

void Game_OnKillFocus(uint32_t, int32_t)
{
    Eng_DebugLog("Window lost focus.\n");
    if (g_Settings.muteWhenUnfocused)
        Snd_PauseMusic();
    // A key released while another window has the focus sends no WM_KEYUP here, so without this
    // reset fast forward would stay as if held.
    g_FastForwardShift = 1;
    g_FastForwardCtrl = 1;
}

void Game_OnSetFocus(uint32_t, int32_t)
{
    Eng_DebugLog("Window got focus.\n");
    if (g_Settings.muteWhenUnfocused)
        Snd_ResumeMusic();
    g_WindowFlashed = 0;
}

void Game_RegisterMessageHooks()
{
    Eng_AddMessageHook(WM_KEYDOWN, Game_OnKeyDown);
    Eng_AddMessageHook(WM_KEYUP, Game_OnKeyUp);
    Eng_AddMessageHook(WM_CHAR, Game_OnCharMessage);
    Eng_AddMessageHook(WM_MOUSEWHEEL, Game_OnMouseWheel);
    Eng_AddMessageHook(WM_IME_CHAR, Game_OnImeCharMessage);
    Eng_AddMessageHook(WM_MOUSEACTIVATE, Game_OnMouseActivate);
    Eng_AddMessageHook(WM_KILLFOCUS, Game_OnKillFocus);
    Eng_AddMessageHook(WM_SETFOCUS, Game_OnSetFocus);
}
