// The globals that the system start-up sets for the screens: the shop's tooltip, the random filter
// window, and the start values of fields that belong to neighbours not built yet.
#pragma once

#include <cstdint>

class CQZATooltip;
class RandomFilterWindow;

// The shop's tooltip (the shared one is g_Game.sharedTooltip).
extern CQZATooltip* g_ShopTooltip;
// Made on demand by the screens that use it; none at start-up.
extern RandomFilterWindow* g_RandomFilterWindow;

// Start values of fields that belong to neighbours not built yet.
extern void* g_LobbyObject;              // the lobby object of the room screens
extern int32_t g_RoomGameMode;           // the room's copy of the game mode
extern int32_t g_MenuProfileWord;        // a word of the main menu and the profile screen
extern int32_t g_MenuEffectValue;        // a value of the match view, menus and events: 255
extern uint8_t g_VoiceSubtitleFlags[2];  // the two byte flags after the subtitle suppression: 1, 1
