// The profile (scene 10): the player's record in six tabs (play information, the card binder, the
// collection, the avatar, the gallery, the statistics) under the player's plate with name, stars
// and cards. Entered from the main menu, and after a replay from the gallery through the story or
// the ending; left by the back button or a right click with a fade to black.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/unit_look.h"
#include "profile/collection_counts.h"
#include "shell/base/input_records.h"
#include "shell/game_utils.h"
#include "text/text_object.h"

class CButton;
class CQZALabelButton;

enum EProfileState : int32_t {
    PROFILE_BROWSING = 100,
    PROFILE_OPENING = 110,
    PROFILE_CARD_ZOOM = 200,
    PROFILE_LEAVING = 900,
};

enum EProfileTab : int32_t {
    PROFILE_TAB_PLAYINFO = 0,
    PROFILE_TAB_BINDER = 1,
    PROFILE_TAB_COLLECTION = 2,
    PROFILE_TAB_AVATAR = 3,
    PROFILE_TAB_GALLERY = 4,
    PROFILE_TAB_STATS = 5,
};
constexpr int kProfileTabs = 6;

// Codes of the item under the pointer, found by the draw and read by the next update.
constexpr int32_t kProfileActionNone = -1;
constexpr int32_t kProfileActionPrevSpread = 110;
constexpr int32_t kProfileActionNextSpread = 111;
constexpr int32_t kProfileActionFirstSpread = 112;
constexpr int32_t kProfileActionLastSpread = 113;
constexpr int32_t kProfileActionSort = 120;  // + sort kind
constexpr int32_t kProfileActionCard = 1000; // + binder index
constexpr int32_t kProfileActionLeave = 900;
constexpr int32_t kProfileActionTab = 910; // + tab

constexpr int kProfileValueTexts = 25;

struct SProfileScene {
    int32_t state = PROFILE_OPENING;
    int32_t frameCounter = 0;
    int32_t tab = PROFILE_TAB_PLAYINFO;
    int32_t binderSpread = 0;
    int32_t actionCode = kProfileActionNone;
    int32_t sortKind = 0;
    bool descending = false;
    int32_t zoomCard = 0;
    std::vector<int32_t> avatarUnits;
    int32_t avatarIndex = 0;
    int64_t entryTime = 0;
    SPlayTime savedPlayTime;
    SPlayTime shownPlayTime;
    SInputState input;
    SCollectionRow collection[kCollectionRows];
    SProfilePercents percents;
    int32_t avatarUnit = 0;
    SUnitLook avatarLooks[2];
    int32_t dice = 0;
    int32_t homeMark = 0;
    int32_t labelColumnWidth = 20;
    STextObject valueTexts[kProfileValueTexts];
    int32_t lookEditorCursor = 0;
    int32_t nextScene = 5;
    int32_t binderView = 0;
};
extern SProfileScene g_ProfileScene;

// The content window (x, y, width, height) and its inner rectangle (left, top, right, bottom).
struct SProfileContentRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SProfileContentRect&) const = default;
};
extern SProfileContentRect g_ProfileContentRect;
extern bool g_ProfileSignedIn;
extern CQZALabelButton g_ProfileTabButtons[kProfileTabs];
extern CQZALabelButton g_ProfileBackButton;
extern const int32_t g_ProfileTabHelpLines[kProfileTabs];

// The layout scale: the smaller of width / 800 and height / 600.
float Profile_UiScale();
bool Profile_IsSmallScreen(); // a screen height under 700
bool Profile_Is800x600();

void Profile_UpdateScene();
void Profile_EnterScene();
void Profile_LeaveScene();
void Profile_DrawScene();
void Profile_LayoutContentRect();
// The leave rule of the browsing state, from what is open and what was pressed.
struct SProfileLeaveInput {
    bool galleryViewer = false, cutsceneList = false, unitPicker = false, backClicked = false;
    bool rightPressed = false, optionList = false, petPanel = false, popups = false;
};
bool Profile_ShouldLeave(const SProfileLeaveInput& in);
// Starts the fade out of the profile towards the next scene.
void Profile_BeginLeaving();
