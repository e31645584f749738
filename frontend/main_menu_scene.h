// Scene 5, the main menu: the hub of the front end. Seven items (free battle, campaign, shop,
// profile, manual, wiki, back to the title), the daily challenges, the seasonal button, tooltips
// after a short hover, the Steam notice, and the profile's character standing on the right,
// speaking when clicked. Entered from the splash it first plays the title's introduction over
// itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/unlock_popup_record.h"
#include "shell/base/input_records.h"
#include "shop/daily_challenge_window.h"

class CTexture;

enum EMainMenuState : int32_t {
    MAIN_MENU_FADE_IN = 50,
    MAIN_MENU_INTRO_LOGO = 60,
    MAIN_MENU_INTRO_CLICK = 61,
    MAIN_MENU_INTRO_FADE = 62,
    MAIN_MENU_ITEMS = 100,
    MAIN_MENU_STEAM_NOTICE = 101,
    MAIN_MENU_CHALLENGES = 200,
    MAIN_MENU_LEAVE_FADE = 900,
    MAIN_MENU_LEAVE_TRANSITION = 901,
    MAIN_MENU_LEAVE_NOW = 902,
};

// Hover values besides the items 0..6.
constexpr int32_t kMainMenuHoverChallenges = 100;
constexpr int32_t kMainMenuHoverNoticeOk = 400;
constexpr int32_t kMainMenuHoverSeason = 9000;
constexpr int kMainMenuItems = 7;

struct SMainMenu {
    int32_t state = MAIN_MENU_FADE_IN;
    int32_t hover = -1;
    int32_t timer = 0;        // +1 per update, wraps at 10000
    int32_t storyTimer = 0;
    int32_t nextScene = 5;
    SInputState input;
    int32_t introOpacity = 0; // 255 while the title's introduction covers the menu
    int32_t slideIn = 0;      // counts down while the figure moves in from the right
    uint8_t entering = 0;
    uint8_t storyPending = 0;
    int32_t pendingStory = -1;
    int32_t pendingStoryValue = 0;
    uint8_t rewardsDone = 0;
    CTexture* seasonPicture = nullptr; // not owned
    CTexture* promoPicture = nullptr;
};
extern SMainMenu g_MainMenu;
extern std::unique_ptr<DailyChallengeWindow> g_DailyChallengeWindow;
extern std::vector<SUnlockPopup> g_MainMenuPopupQueue;
// The unit the figure showed when the menu was last left (0 before the first visit).
extern int32_t g_MainMenuLastUnit;

// The overlay pages of the manual and the wiki (settings; empty opens nothing). The wiki has a
// page of its own for the Simplified Chinese language setting.
extern std::string g_ManualPage;
extern std::string g_WikiPage;
extern std::string g_WikiPageChinese;

void Menu_UpdateMainMenu();
void Menu_EnterMainMenu();
void Menu_DrawMainMenu();
void Menu_LeaveMainMenu();
void Menu_StartStory(int32_t scenario, int32_t value);
void Menu_ChooseSeasonPictures();
void Menu_DrawMenuBars(int alpha);
// The centre of item i (0..6) and its half-width and half-height, at the introduction's offset.
void Menu_GetMainMenuItemBox(int item, int& x, int& y, int& halfWidth, int& top, int& bottom);
// The profile figure's anchor (the slide-in and the events' shift included).
void Menu_GetMainMenuFigureAnchor(int& x, int& y);
