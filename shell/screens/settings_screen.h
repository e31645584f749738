// The settings screen: edits g_Settings with the mouse on four pages (system, screen, sound,
// voice) chosen by tabs, as scene 3 (entered from the title and left back to it, with fades) or
// as an in-game menu over the match. Most choices act at once; leaving writes config.dat.
//
// Layout: every position is relative to the middle of the game's resolution; hit areas are open
// rectangles (left < x < right, top < y < bottom), the one listed later winning where they
// overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/base/input_records.h"
#include "text/text_object.h"
#include "text/text_table.h"

enum ESettingsSubState : int32_t {
    SETTINGS_ACTIVE = 100,
    SETTINGS_OPENING = 110,
    SETTINGS_CLOSING = 120,
};

enum ESettingsPage : int32_t {
    SETTINGS_PAGE_SYSTEM = 0,
    SETTINGS_PAGE_SCREEN = 1,
    SETTINGS_PAGE_SOUND = 2,
    SETTINGS_PAGE_VOICE = 3,
};

// Hover ids that mean something to the drawing and the tests.
constexpr int kSettingsHoverBack = 99;
constexpr int kSettingsHoverFirstTab = 100;

struct SSettingsScreen {
    uint8_t menuOpen = 0; // g_SettingsMenuOpen: 1 while open over the match
    int32_t subState = SETTINGS_ACTIVE;
    int32_t hover = -1;
    int32_t page = SETTINGS_PAGE_SYSTEM;
    SInputState input;
    uint8_t borderlessAvailable = 0;
    int32_t announcerAtOpening = 0;
    std::vector<int32_t> announcerChoices; // 0..3 the built-in sets, then character units
    int32_t announcerPage = 0;
    std::vector<int32_t> voiceCharacters;  // units with voices of their own
    int32_t voicePage = 0;
};

extern SSettingsScreen g_SettingsScreen;
extern uint8_t& g_SettingsMenuOpen;

// Config texts by text id (390..426), laid out once.
extern TextStringTable g_SettingsStrings;
extern TextObjectMap g_SettingsTexts;
const TextKeyTable& Game_GetSettingsKeys();

void Game_UpdateSettingsScene();
void Game_DrawSettingsScene();
// The screen's picture, between the begin and the end of a scene (the part of the drawing that
// comes before the scaled output and the present).
void Game_DrawSettingsPicture();
void Game_InitSettingsScene();
void Game_OpenSettingsMenu();
bool Game_IsSettingsMenuOpen();
void Game_CloseSettingsMenu();
void Game_BuildSettingsVoiceLists();
void Game_LoadSettingsTexts();

// One update's hit test and click on the current record (the update's step 4, for the active
// screen): the item under the pointer becomes the hover id; a press of the left button applies
// it. True when the screen was left.
bool Game_ApplySettingsInput();
// The last announcer page: (choices - 1) div 4.
int Game_GetSettingsAnnouncerLastPage();
int Game_GetSettingsVoiceLastPage();
