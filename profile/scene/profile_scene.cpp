/*
 * Runs the profile scene from entry to exit and passes each update to the tab on show.
 * Profile_UpdateScene is the driver: it enters the scene when sceneInit is set, reads the input,
 * and steps through a state that goes from opening to browsing once the fade ends, to a card zoom
 * and back, and finally to leaving. Tabs, buttons and drawing share g_ProfileScene, while
 * g_ProfileContentRect gives the gallery and the statistics page their area. Leaving takes two
 * steps: Profile_BeginLeaving starts the fade, and Profile_LeaveScene releases everything once it
 * is over.
 */
#include "profile/scene/profile_scene.h"

#include <algorithm>
#include <ctime>

#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/look_editor.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/tooltip_item_select.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/unit_picker.h"
#include "profile/card_binder_list.h"
#include "profile/profile_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/play_info_tab.h"
#include "profile/scene/stats_page.h"
#include "shell/base/display_state.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shop/pet_select_panel.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/font_slots.h"

SProfileScene g_ProfileScene;
SProfileContentRect g_ProfileContentRect;
bool g_ProfileSignedIn = false;
CQZALabelButton g_ProfileTabButtons[kProfileTabs];
CQZALabelButton g_ProfileBackButton;
// Indexed by tab number, so the order must follow that of the tabs.
const int32_t g_ProfileTabHelpLines[kProfileTabs] = {37, 38, 39, 40, 41, 42};

namespace {

constexpr uint32_t kTabOther = 0xFFB4B4B4u;
// Captions are light, as on every deep skin of system/ui_buttons (frontend/ui/shared_label_buttons.cpp):
// a 0x606060 caption does not read on them.
constexpr uint32_t kCaptionLight = 0xFFFFFFFFu;

void SetUpTabButtons()
{
    const SProfileScene& p = g_ProfileScene;
    const bool small = Profile_Is800x600();
    for (int t = 0; t < kProfileTabs; ++t) {
        CQZALabelButton& b = g_ProfileTabButtons[t];
        // Starting from a fresh button drops whatever state an earlier visit left behind.
        b = CQZALabelButton();
        b.SetSkin(24);
        b.SetFont(g_FontSystemLabels);
        b.SetCaption(Profile_GetProfileString(428 + t), 1.0f, 1.0f, 1.0f);
        b.SetPulse(false);
        b.SetHoverHighlight(false);
        b.SetHoverShift(true, 1.0f, 0.0f, 0.0f);
        b.SetCaptionFollowsScale(false);
        b.SetCaptionColor(kCaptionLight);
        b.SetScale(small ? 0.7f : 0.85f);
        // All the buttons get this place at first, but only button 2 keeps it; the others are hung
        // above and below it.
        b.SetPosition(70.0f, float(g_ResolutionHeight / 2) + b.GetHeight() / 2.0f + 5.0f);
        b.SetColor(t == p.tab ? 0xFFFFFFFFu : kTabOther);
    }
    // The gap is negative, so neighbouring buttons overlap by that many pixels.
    const float gap = small ? -25.0f : -10.0f;
    g_ProfileTabButtons[1].SetAnchor(&g_ProfileTabButtons[2], 0, 0.0f, gap, 0.0f);
    g_ProfileTabButtons[0].SetAnchor(&g_ProfileTabButtons[1], 0, 0.0f, gap, 0.0f);
    for (int t = 3; t < kProfileTabs; ++t)
        g_ProfileTabButtons[t].SetAnchor(&g_ProfileTabButtons[t - 1], 1, 0.0f, gap, 0.0f);
    // The anchored places at once, so that the column stands before its first frame.
    const auto place = [gap](int t, int parent, float d) {
        CQZALabelButton& b = g_ProfileTabButtons[t];
        const CQZALabelButton& a = g_ProfileTabButtons[parent];
        // Positions are centres, so the step is half of each height plus the gap. Two buttons 100
        // high with a gap of -10 stand 90 apart; d is -1 for above and 1 for below.
        b.SetPosition(a.GetX(), a.GetY() + (a.GetHeight() / 2.0f + gap + b.GetHeight() / 2.0f) * d);
    };
    // Each button is placed from one that already has its final place: 1 from 2, then 0 from 1,
    // then downwards from 2.
    place(1, 2, -1.0f);
    place(0, 1, -1.0f);
    for (int t = 3; t < kProfileTabs; ++t)
        place(t, t - 1, 1.0f);
}

void SetUpBackButton()
{
    CQZALabelButton& b = g_ProfileBackButton;
    b = CQZALabelButton();
    b.SetCaptionColor(kCaptionLight);
    b.SetSkin(0);
    b.SetFont(g_FontSystemLarger);
    b.SetCaptionById(603);
    const int margin = int(10.0f * Profile_UiScale());
    // Half the button's size is taken off as well as the margin, because the position is its
    // centre. At 1600x900 the scale is 1.5 and the margin 15.
    b.SetPosition(float(g_ResolutionWidth) - b.GetWidth() / 2.0f - float(margin),
                  float(g_ResolutionHeight) - b.GetHeight() / 2.0f - float(margin));
}

bool LookEditorPopupShown()
{
    const SLookEditor& e = g_LookEditor;
    // The tooltips are pointers that may be null, so each one is tested before it is asked.
    return (e.diceTooltip && e.diceTooltip->IsVisible()) || (e.homeMarkTooltip && e.homeMarkTooltip->IsVisible());
}

bool FirstPopupShown()
{
    return g_LookEditor.diceTooltip && g_LookEditor.diceTooltip->IsVisible();
}

void ChooseTab(int t)
{
    SProfileScene& p = g_ProfileScene;
    // Clicking the tab already shown only plays a sound; nothing is rebuilt.
    if (t == p.tab) {
        Snd_PlayEffect(2);
        return;
    }
    if (t == PROFILE_TAB_AVATAR)
        Menu_BuildUnitPicker(p.avatarUnits, true, nullptr, true);
    // The page is opened before the log lines below read its first row.
    if (t == PROFILE_TAB_STATS)
        Profile_OpenStatsPage();
    p.actionCode = kProfileActionTab + t;
    p.tab = t;
    for (int i = 0; i < kProfileTabs; ++i)
        g_ProfileTabButtons[i].SetColor(i == t ? 0xFFFFFFFFu : kTabOther);
    Menu_SetHelpLine(g_ProfileTabHelpLines[t], -1);
    Snd_PlayEffect(4);
    Eng_DebugLog("Profile: tab %d\n", t);
    if (t == PROFILE_TAB_STATS && !Profile_ShowsStatsPage())
        Eng_DebugLog("Profile: the sign-in picture\n");
    if (t == PROFILE_TAB_STATS && Profile_ShowsStatsPage()) {
        Eng_DebugLog("Profile: the statistics page\n");
        // The row list can be empty, so the first row is touched only after this check.
        if (!g_StatsPage.rows.rows.empty()) {
            const SStatsRow& r = g_StatsPage.rows.rows[0];
            Eng_DebugLog("Profile: the first row: unit %d, %s, %s, %s\n", int(r.unitId), r.games.text.c_str(),
                         r.wins.text.c_str(), r.percentage.text.c_str());
        }
    }
}

void Browse()
{
    SProfileScene& p = g_ProfileScene;
    SProfileLeaveInput leave;
    leave.galleryViewer = Gallery_IsViewerOpen();
    leave.cutsceneList = Gallery_IsShowingEpisodes();
    leave.unitPicker = Menu_IsUnitPickerOpen();
    // ConsumeClick takes the click even when leaving is refused below, so a click made at the
    // wrong moment does not take effect later.
    leave.backClicked = g_ProfileBackButton.ConsumeClick();
    leave.rightPressed = p.input.rightButton == INPUT_PRESSED;
    leave.optionList = g_LookEditor.openList >= 0;
    leave.petPanel = Shop_GetPetSelectPanel().IsOpen();
    leave.popups = LookEditorPopupShown();
    // Decided before the tab gets its update, so the click that leaves the scene does not also act
    // inside the tab.
    if (Profile_ShouldLeave(leave)) {
        Profile_BeginLeaving();
        return;
    }
    switch (p.tab) {
    case PROFILE_TAB_BINDER: Profile_UpdateBinderTab(); break;
    case PROFILE_TAB_AVATAR: Menu_UpdateLookEditor(p.avatarUnit, p.input); break;
    case PROFILE_TAB_GALLERY: Gallery_Update(); break;
    case PROFILE_TAB_STATS:
        if (g_ProfileSignedIn)
            Profile_UpdateStatsPage();
        break;
    default: break;
    }
    // The tab's update may have changed the state; in that case the tab buttons are not looked at
    // in this update.
    if (p.state != PROFILE_BROWSING)
        return;
    for (int t = 0; t < kProfileTabs; ++t) {
        if (FirstPopupShown() || Gallery_IsViewerOpen())
            break;
        // At most one tab is chosen per update, since the loop ends at the first click.
        if (g_ProfileTabButtons[t].ConsumeClick()) {
            ChooseTab(t);
            break;
        }
    }
    p.actionCode = kProfileActionNone;
}

} // namespace

float Profile_UiScale()
{
    // The smaller of the two ratios, so that a layout made for 800x600 fits both ways: 1920x1080
    // gives min(2.4, 1.8) = 1.8.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

bool Profile_IsSmallScreen()
{
    return g_ResolutionHeight < 700;
}

bool Profile_Is800x600()
{
    return g_ResolutionWidth == 800 && g_ResolutionHeight == 600;
}

void Profile_LayoutContentRect()
{
    const float s = Profile_UiScale(), W = float(g_ResolutionWidth), H = float(g_ResolutionHeight);
    float x = (W - 639.0f * s) / 2.0f;
    // The lower bounds on x and y keep the panel off the left and top of the screen. At 800x600, x
    // would be 80.5 and becomes 150, and y would be 102.5 and becomes 143. At 1024x768, x would be
    // about 103 and becomes 190.
    if (x < 150.0f)
        x = W <= 800.0f ? 150.0f : 190.0f;
    const float y = std::max(143.0f, (H - 395.0f * s) / 2.0f);
    SProfileContentRect& r = g_ProfileContentRect;
    r.x = int32_t(x);
    r.y = int32_t(y);
    r.width = int32_t(639.0f * s);
    r.height = int32_t(395.0f * s);
    // The inner area lies 50 pixels in from the sides and 20 from the top and bottom. At 800x600
    // it runs from 200, 163 to 739, 518.
    r.left = int32_t(x + 50.0f);
    r.top = int32_t(y + 20.0f);
    r.right = int32_t(x + 50.0f + 639.0f * s - 100.0f);
    r.bottom = int32_t(y + 20.0f + 395.0f * s - 40.0f);
}

bool Profile_ShouldLeave(const SProfileLeaveInput& in)
{
    // An open option list or pet panel blocks both ways of leaving below.
    const bool lookEditorFree = !in.optionList && !in.petPanel;
    if (!in.galleryViewer && !in.cutsceneList && !in.unitPicker && (in.backClicked || in.rightPressed) &&
        lookEditorFree && !in.popups)
        return true;
    // While the cutscene list is shown, only the back button leaves; the right button, which
    // serves elsewhere, has no effect on the scene.
    return in.cutsceneList && in.backClicked && lookEditorFree;
}

void Profile_BeginLeaving()
{
    SProfileScene& p = g_ProfileScene;
    p.actionCode = kProfileActionLeave;
    // Nothing is released yet: Profile_UpdateScene goes on drawing in this state until the fade
    // has ended.
    p.state = PROFILE_LEAVING;
    Game_StartScreenFade(0);
    Snd_PlayEffect(2);
    if (Snd_GetCurrentMusic() != 1)
        Snd_PlayMusic(1);
}

void Profile_EnterScene()
{
    SProfileScene& p = g_ProfileScene;
    Game_WriteSaveFile(g_SaveData.SlotIndex, false);
    Game_AreSteamStatsReady(true);
    p.state = PROFILE_OPENING;
    p.frameCounter = 0;
    p.tab = PROFILE_TAB_PLAYINFO;
    p.binderSpread = 0;
    p.actionCode = kProfileActionNone;
    p.zoomCard = 0;
    p.input = SInputState();
    p.binderView = 0;
    g_CardBinder.view = kBinderViewNormal;
    // Coming back from a story or ending scene opens the gallery tab instead of the play
    // information.
    if (g_Game.previousSceneId == SCENE_STORY || g_Game.previousSceneId == SCENE_ENDING)
        p.tab = PROFILE_TAB_GALLERY;
    Profile_SetUpAvatar();
    // These two values are the base of the ticking play time, so they are set before
    // Profile_BuildPlayInfoTexts formats it.
    p.entryTime = int64_t(std::time(nullptr));
    p.savedPlayTime = g_SaveData.PlayTime;
    Profile_ClearBinderList();
    p.sortKind = 0;
    p.descending = false;
    // The order counts from here: the binder list feeds the row counts, these feed the percentages
    // and the achievement counters, and the texts further down show the results.
    Profile_BuildBinderList(0, false);
    Profile_CountCollection();
    Profile_ComputeProfilePercents();
    Game_AwardCollectionAchievements();
    Game_StartScreenFade(2);
    Menu_SetHelpLine(g_ProfileTabHelpLines[p.tab], -1);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(5);
    Profile_BuildPlayInfoTexts();
    Menu_OpenLookEditor(LOOK_EDITOR_PROFILE);
    Profile_BindLookEditor();
    Menu_SetLookEditorUnit(p.avatarUnit, true);
    SetUpTabButtons();
    SetUpBackButton();
    // The rectangle must be known before the gallery and the statistics page are given their areas
    // from it.
    Profile_LayoutContentRect();
    const SProfileContentRect& r = g_ProfileContentRect;
    Gallery_SetPanelRect(r.left, r.top, r.right, r.bottom);
    Gallery_Enter();
    Gallery_SetProfileUnits(p.avatarUnits);
    Gallery_Build();
    Profile_SetStatsPageRect(float(r.left), float(r.top), float(r.right), float(r.bottom));
    Profile_SetUpStatsTab();
    Profile_SetUpBinderViewButtons();
    p.nextScene = SCENE_MAIN_MENU;
    // Cleared so that the next update does not enter the scene a second time.
    g_Game.sceneInit = 0;
    Eng_DebugLog("Profile: entered on tab %d\n", int(p.tab));
}

void Profile_UpdateScene()
{
    SProfileScene& p = g_ProfileScene;
    if (g_Game.sceneInit)
        Profile_EnterScene();
    Game_ReadMouseState(p.input);
    Game_ReadKeyboardState(p.input);
    Menu_UpdatePointer(p.input);
    // With the avatar picker open, the update ends here: the tab buttons, the scene state, the
    // frame counter, the play time, the fade and the snowfall all stand still until it closes.
    if (Menu_IsUnitPickerOpen() && p.tab == PROFILE_TAB_AVATAR) {
        Profile_UpdateAvatarPicker();
        if (Menu_IsDrawingUpdate())
            Profile_DrawScene();
        return;
    }
    // The buttons get no input while a look editor tooltip or a picker is up, so clicks meant for
    // those do not reach them.
    if (!LookEditorPopupShown() && !Menu_IsUnitPickerOpen()) {
        g_ProfileBackButton.Update(p.input);
        for (CQZALabelButton& b : g_ProfileTabButtons)
            b.Update(p.input);
    }
    // Leaving is only noted here and carried out after the switch, so that the scene is not drawn
    // once its parts have been released.
    bool leave = false;
    switch (p.state) {
    case PROFILE_BROWSING: Browse(); break;
    case PROFILE_OPENING:
        // No clicks are handled until the opening fade is over.
        if (!g_ScreenFade.active) {
            p.state = PROFILE_BROWSING;
            Eng_DebugLog("Profile: takes clicks\n");
        }
        break;
    case PROFILE_CARD_ZOOM:
        if (p.input.leftButton == INPUT_PRESSED || p.input.rightButton == INPUT_PRESSED) {
            Snd_PlayEffect(25);
            p.state = PROFILE_BROWSING;
            Eng_DebugLog("Profile: zoom closed\n");
        }
        break;
    case PROFILE_LEAVING: leave = !g_ScreenFade.active; break;
    default: break;
    }
    // After 10000 the counter goes on at 1.
    if (++p.frameCounter > 10000)
        p.frameCounter -= 10000;
    Profile_RefreshPlayTimeText();
    if (leave)
        Profile_LeaveScene();
    else if (Menu_IsDrawingUpdate())
        Profile_DrawScene();
    Game_UpdateScreenFade();
    Menu_UpdateSnowfall(g_Snowfall);
}

void Profile_LeaveScene()
{
    SProfileScene& p = g_ProfileScene;
    // Either tooltip may be missing, hence the checks.
    if (g_LookEditor.diceTooltip)
        g_LookEditor.diceTooltip->Hide();
    if (g_LookEditor.homeMarkTooltip)
        g_LookEditor.homeMarkTooltip->Hide();
    Profile_ClearBinderList();
    p.avatarUnits.clear();
    Profile_ClearAvatarPreview();
    Profile_CommitAvatar();
    Gallery_Leave();
    Profile_ReleaseStatsPage();
    Profile_ReleaseStatsTab();
    Profile_ReleaseBinderViewButtons();
    Game_SwitchScene(p.nextScene);
    // Set again so that the next update that tests this flag does its entry work, as
    // Profile_UpdateScene does here.
    g_Game.sceneInit = 1;
    Eng_DebugLog("Profile: left for scene %d\n", int(p.nextScene));
}
