/*
 * Runs the main menu as a state machine: entry sets the starting state, each update reads input,
 * steps the state, moves the figure and draws, and leaving saves and switches scene. After the
 * splash screen a logo covers the menu until introOpacity has gone from 255 to 0, and rewards and
 * pop-ups wait for that. The functions share g_MainMenu, whose nextScene and leave states decide
 * where and when the visit ends. Item and figure positions come from helpers used by both hit
 * tests and drawing. An open pop-up or banner strip blocks the items beneath it.
 */
#include "frontend/main_menu_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "database/outfits.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/game_mode_button.h"
#include "frontend/main_menu_event_panels.h"
#include "frontend/main_menu_event_widgets.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_rewards.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/scene_frame.h"
#include "frontend/title_backdrop.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "frontend/ui/tooltip.h"
#include "frontend/unlock_popup.h"
#include "match/state/match_globals.h"
#include "database/unit_look.h"
#include "matchview/star_confetti.h"
#include "online/steam/steam_services.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/profile_voices.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "frontend/screen_records.h"
#include "shell/base/settings_record.h"
#include "shell/texture_registry.h"
#include "shell/unit_availability.h"
#include "frontend/ui/lobby_text_drawing.h"
#include "shop/daily_challenges.h"
#include "sound/character_voices.h"
#include "platform/win32/program_options.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

SMainMenu g_MainMenu;
std::unique_ptr<DailyChallengeWindow> g_DailyChallengeWindow;
// Filled by the entry upkeep and the reward checks, and emptied from the front by
// Menu_UpdateMainMenu whenever no pop-up is open. Menu_EnterMainMenu clears it, so notices still
// waiting when the menu is left are not shown on the next visit.
std::vector<SUnlockPopup> g_MainMenuPopupQueue;
// 0 means that no unit has been recorded yet. An entry then fills it from the profile, and each
// leave overwrites it.
int32_t g_MainMenuLastUnit = 0;
std::string g_ManualPage;
std::string g_WikiPage;
std::string g_WikiPageChinese;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The items' label and tooltip texts.
const int kItemLabels[kMainMenuItems] = {587, 589, 588, 590, 591, 592, 593};
const int kItemTooltips[kMainMenuItems] = {594, 596, 595, 597, 598, 599, 601};
constexpr int kChallengesTooltip = 600;

float S()
{
    // The smaller scale serves both axes, so pictures keep their proportions: with scales 1.5 and
    // 1.2 everything is sized by 1.2.
    return std::min(g_ScaleX, g_ScaleY);
}
// A design size k on this screen, truncated toward zero.
int T(float k)
{
    return int(k * S());
}
int HalfW()
{
    return g_ResolutionWidth / 2;
}
int HalfH()
{
    return g_ResolutionHeight / 2;
}
// The introduction's vertical offset of the buttons.
int D()
{
    // The offset shrinks to 0 as the intro fades: at scale 1 an opacity of 255 gives 42 pixels and
    // 60 gives 10. At very small scales the step truncates to 0, and the test below avoids
    // dividing by it.
    const int step = T(6.0f);
    return step > 0 ? g_MainMenu.introOpacity / step : 0;
}

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

uint32_t Grey(int level, int alpha)
{
    return Menu_GreyColour(level, alpha);
}

bool EventsEightOrNine()
{
    const int32_t id = Season_GetCurrentEventId();
    return id == 8 || id == 9;
}

// The drawn size of a season or promo picture: its size divided by 1.8 on a narrow screen, else
// by 1.5, then scaled.
void PictureSize(const CTexture* picture, int& w, int& h)
{
    // The size is truncated twice. A picture 301 wide on a 1920 by 1080 screen becomes 200 after
    // the division and 300 at scale 1.5. HitTest and DrawSidePictures both call this, so the
    // clickable area matches the picture.
    const float k = float(g_ResolutionWidth) / float(g_ResolutionHeight) < 1.5f ? 1.8f : 1.5f;
    w = int(float(int(float(picture->GetImageWidth()) / k)) * S());
    h = int(float(int(float(picture->GetImageHeight()) / k)) * S());
}

// While this holds, ItemsState finds no hover and ignores the right button, so the menu's items
// can't be used behind a pop-up, a shown banner or state 7 of the mascot sequence.
bool InputBlocked()
{
    return g_MascotSequence.state == 7 || g_UnlockPopupActive || Season_GetFirstByte(g_MainMenuBanner);
}

CQZATooltip* Tooltip()
{
    return g_Game.sharedTooltip;
}

void SetState(int32_t state)
{
    g_MainMenu.state = state;
}

// Leaves by the screen fade for a scene.
void LeaveFor(int32_t scene, int sound)
{
    // This only starts the exit. Menu_UpdateMainMenu switches to nextScene once it finds the
    // screen fade inactive.
    SMainMenu& m = g_MainMenu;
    Snd_PlayEffect(sound);
    m.nextScene = scene;
    m.hover = -1;
    m.storyTimer = 0;
    Game_StartScreenFade(0);
    SetState(MAIN_MENU_LEAVE_FADE);
}

// Opens a page in the Steam overlay when Steam, its overlay and the manager are there.
void OpenOverlayPage(const std::string& page)
{
    ISteamServices* utils = Net_GetSteamUtils();
    if (Net_IsSteamRunning() && utils && utils->IsOverlayEnabled() && g_SteamManager.enabled) {
        if (ISteamServices* friends = Net_GetSteamFriends()) {
            // An empty page opens nothing but still gets the normal click sound. Sound 2 is kept
            // for a missing Steam, overlay, manager or friends interface.
            if (!page.empty())
                friends->OpenOverlayToWebPage(page);
            Snd_PlayEffect(1);
            return;
        }
    }
    Snd_PlayEffect(2);
}

void RunItem(int item)
{
    SMainMenu& m = g_MainMenu;
    switch (item) {
    case 0:
        // An initialisation is attempted when Steam is not available yet, and the notice opens
        // only if that fails too.
        if (Net_IsSteamAvailable() || Net_InitSteam()) {
            // Items 0 and 1 set this flag to opposite values, so a value left by an earlier choice
            // cannot carry over.
            g_LocalRoomFlag = 0;
            Snd_PlayEffect(20);
            m.nextScene = SCENE_ROOM;
            g_IsCampaignStage = 0;
            Game_StartTransitionFade(5);
            SetState(MAIN_MENU_LEAVE_TRANSITION);
        } else {
            Snd_PlayEffect(2);
            SetState(MAIN_MENU_STEAM_NOTICE);
        }
        break;
    case 1:
        g_LocalRoomFlag = 1;
        LeaveFor(SCENE_CAMPAIGN_SELECT, 1);
        break;
    case 2: LeaveFor(SCENE_SHOP, 1); break;
    case 3: LeaveFor(SCENE_PROFILE, 1); break;
    case 4: OpenOverlayPage(g_ManualPage); break;
    case 5: OpenOverlayPage(g_Settings.language == 2 ? g_WikiPageChinese : g_WikiPage); break;
    case 6: LeaveFor(SCENE_TITLE, 2); break;
    case kMainMenuHoverChallenges:
        if (Net_IsSteamRunning() && g_SteamManager.enabled && g_DailyChallengeWindow) {
            Snd_PlayEffect(1);
            g_DailyChallengeWindow->Show();
            SetState(MAIN_MENU_CHALLENGES);
        } else {
            Snd_PlayEffect(2);
        }
        break;
    case kMainMenuHoverSeason:
        // The event button: the older events rebuild their pages (their texts follow progress),
        // the newer ones keep what the entry built.
        Snd_PlayEffect(1);
        if (CQZAEvent* event = Season_GetCurrentEvent()) {
            const int32_t id = Season_GetCurrentEventId();
            if (id >= 1 && id <= 5)
                event->BuildBannerPages(g_MainMenuBanner);
            Season_OpenEventBanner(g_MainMenuBanner);
            Eng_DebugLog("Main menu: event %d's banner opened\n", int(id));
        }
        break;
    default: break;
    }
    // Items 4 and 5 open a page over a menu that stays, so they keep their highlight and the story
    // timer runs on.
    if (item >= 0 && item <= 6 && item != 4 && item != 5) {
        m.hover = -1;
        m.storyTimer = 0;
    }
}

// Later tests overwrite earlier ones: where areas overlap, the challenge button wins over the
// items, and the items win over the event areas. The comparisons are strict, so a pointer exactly
// on an edge is outside, and -1 means nothing was hit.
int HitTest()
{
    SMainMenu& m = g_MainMenu;
    const int x = m.input.pointerX, y = m.input.pointerY, W = g_ResolutionWidth;
    int hover = -1;
    if (m.seasonPicture) {
        int w = 0, h = 0;
        PictureSize(m.seasonPicture, w, h);
        if (x > W - w && x < W && y > 0 && y < h)
            hover = kMainMenuHoverSeason;
    }
    if (CQZAEvent* event = Season_GetEventById(Season_GetCurrentEventId())) {
        // A progress of -1 leaves the event without this second clickable area; its season picture
        // still counts.
        if (event->GetProgress() != -1) {
            if (Game_HasStatFlag(19, false)) {
                if (Menu_IsEventCounterHovered())
                    hover = kMainMenuHoverSeason;
            } else {
                // At scale 1 the box reaches from 20 to 128 pixels right of the screen's centre
                // and from 44 to 164 below it.
                const int cx = HalfW() + T(74.0f), cy = HalfH() + T(110.0f);
                if (x > cx - T(54.0f) && x < cx + T(54.0f) && y > cy - T(66.0f) && y < cy + T(54.0f))
                    hover = kMainMenuHoverSeason;
            }
        }
    }
    for (int i = 0; i < kMainMenuItems; ++i) {
        int cx = 0, cy = 0, half = 0, top = 0, bottom = 0;
        Menu_GetMainMenuItemBox(i, cx, cy, half, top, bottom);
        if (x > cx - half && x < cx + half && y > cy - top && y < cy + bottom)
            hover = i;
    }
    // At scale 1 the box spans 252 to 210 pixels left of the centre, and it moves with D().
    // LogFigure and Menu_DrawMainMenu work out the same corner, so the three must change together.
    const int x0 = HalfW() - T(252.0f), y0 = HalfH() + T(114.0f) + D(), size = T(42.0f);
    if (x > x0 && x < x0 + size && y > y0 && y < y0 + size)
        hover = kMainMenuHoverChallenges;
    return hover;
}

void ItemsState()
{
    SMainMenu& m = g_MainMenu;
    // Kept to detect a change of target: moving to another item restarts the tooltip's delay,
    // resting on one does not.
    const int previous = m.hover;
    m.hover = -1;
    if (!InputBlocked())
        m.hover = HitTest();

    int tooltip = -1;
    if (m.hover >= 0 && m.hover < kMainMenuItems)
        tooltip = kItemTooltips[m.hover];
    else if (m.hover == kMainMenuHoverChallenges)
        tooltip = kChallengesTooltip;
    if (CQZATooltip* tip = Tooltip()) {
        const std::string text = tooltip >= 0 ? Menu_GetMenuString(tooltip) : std::string();
        // Menu_UpdateMainMenu hides the tooltip on each update, so it must be shown again here for
        // as long as the pointer rests on an item. The event button has no tooltip number and
        // arrives with an empty text.
        if (!text.empty()) {
            tip->SetText(text, 4, g_ResolutionWidth - 120, g_ResolutionHeight - 120);
            tip->SetPosition(m.input.pointerX, m.input.pointerY);
            tip->SetOffset(10, 10);
            tip->Show();
        }
        if (m.hover != previous)
            tip->RestartShowDelay();
    }

    Menu_UpdateEventProgressButton(m.input);
    // The cast yields null for a missing event and for other event types, so the counter is
    // updated only for this type under id 8 or 9.
    if (auto* event = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetCurrentEvent()); event && EventsEightOrNine())
        event->GetCounterWidget().Update();
    if (m.hover >= 0 && Pressed(m.input.leftButton)) {
        RunItem(m.hover);
        // Returning here keeps a right click in the same update from replacing the scene just
        // chosen with the title.
        return;
    }
    if (Pressed(m.input.rightButton) && !InputBlocked())
        LeaveFor(SCENE_TITLE, 2);
}

void ClickIntroAway()
{
    SMainMenu& m = g_MainMenu;
    Snd_PlayEffect(10);
    if (m.storyPending) {
        // Both flags are cleared before the call. With storyPending still set, Menu_StartStory
        // would only store the story again and return. This path also leaves without starting the
        // menu music.
        m.storyPending = 0;
        m.entering = 0;
        Menu_StartStory(m.pendingStory, m.pendingStoryValue);
        return;
    }
    SetState(MAIN_MENU_INTRO_FADE);
    Snd_PlayMusic(1, true);
}

// Which unit the menu's figure shows, for the log.
void LogFigure()
{
    const std::vector<SUnitLookEntry>& looks = g_MainMenuCharacter.GetLooks();
    if (!looks.empty())
        Eng_DebugLog("Main menu: the figure shows unit %d\n", int(looks[0].unitId));
    // Where the challenge button takes clicks, for the tests that click it.
    if (Net_IsSteamRunning()) {
        const int x0 = HalfW() - T(252.0f), y0 = HalfH() + T(114.0f) + D(), size = T(42.0f);
        Eng_DebugLog("Main menu: challenge button (%d,%d,%d,%d)\n", x0, y0, x0 + size, y0 + size);
    }
}

void RunState()
{
    SMainMenu& m = g_MainMenu;
    switch (m.state) {
    case MAIN_MENU_FADE_IN:
        if (!g_ScreenFade.active) {
            Eng_DebugLog("Main menu: shown\n");
            LogFigure();
            SetState(MAIN_MENU_ITEMS);
            m.hover = -1;
        }
        break;
    case MAIN_MENU_INTRO_LOGO:
        // Clicks are ignored while a fade runs. Without a click the logo phase ends once the timer
        // reaches 200, and the next phase waits for a click with no time limit.
        if (Pressed(m.input.leftButton) && !g_ScreenFade.active && !g_TransitionFade.active)
            ClickIntroAway();
        else if (m.timer >= 200)
            SetState(MAIN_MENU_INTRO_CLICK);
        break;
    case MAIN_MENU_INTRO_CLICK:
        if (Pressed(m.input.leftButton))
            ClickIntroAway();
        break;
    case MAIN_MENU_INTRO_FADE:
        if (m.introOpacity <= 0) {
            m.introOpacity = 0;
            Eng_DebugLog("Main menu: shown\n");
            LogFigure();
            SetState(MAIN_MENU_ITEMS);
            m.hover = -1;
        } else {
            // From 255 in steps of 6 the value is 3 after 42 updates and 0 after 43. The update
            // after that takes the branch above and opens the items.
            m.introOpacity = std::max(0, m.introOpacity - 6);
        }
        break;
    case MAIN_MENU_ITEMS: ItemsState(); break;
    case MAIN_MENU_STEAM_NOTICE: {
        const int x = m.input.pointerX, y = m.input.pointerY, cx = HalfW(), cy = HalfH();
        // These are plain pixels, not T() sizes: 110 across and 60 up and down from the button
        // centre, which DrawSteamNotice puts 136 below the middle of the screen, hence 76 to 196.
        m.hover = (x > cx - 110 && x < cx + 110 && y > cy + 76 && y < cy + 196) ? kMainMenuHoverNoticeOk : -1;
        if (m.hover == kMainMenuHoverNoticeOk && Pressed(m.input.leftButton)) {
            SetState(MAIN_MENU_ITEMS);
            Snd_PlayEffect(1);
        }
        break;
    }
    case MAIN_MENU_CHALLENGES:
        // A missing window also returns to the items, so the menu cannot be held in this state
        // without one.
        if (!g_DailyChallengeWindow || g_DailyChallengeWindow->Update())
            SetState(MAIN_MENU_ITEMS);
        break;
    default: break;
    }
}

// The figure's slide-in, greeting and click.
void FigureStep()
{
    SMainMenu& m = g_MainMenu;
    int x = 0, y = 0;
    Menu_GetMainMenuFigureAnchor(x, y);
    if (m.slideIn > 0) {
        // The greeting is given once, in the last update of the slide, and so only when the entry
        // set a slide at all. In mascot mode a fixed voice clip replaces the spoken quote.
        if (m.slideIn == 1) {
            const std::vector<SUnitLookEntry>& looks = g_MainMenuCharacter.GetLooks();
            if (Menu_IsMascotModeOn()) {
                Snd_PlayCharacterVoice(107, 41, 1, -1, -1, nullptr, -1.0f, false);
            } else {
                SMenuQuote greeting;
                greeting.category = 41;
                greeting.clip = -1;
                // A first look with a pose above 5 greets in pose 9; the others, and an empty
                // list, use pose 3.
                greeting.pose = !looks.empty() && looks[0].look.pose > 5 ? 9 : 3;
                greeting.alternativePose = 1;
                greeting.durationMs = 3000;
                g_MainMenuCharacter.SayQuote(greeting, x, y);
            }
        }
        --m.slideIn;
        return;
    }
    // The return above keeps this from running during the slide, so clicks count only once the
    // figure stands in its place. The box is measured in plain pixels around the anchor.
    if (!g_UnlockPopupActive && !Season_GetFirstByte(g_MainMenuBanner) && Pressed(m.input.leftButton) &&
        m.input.pointerX > x - 90 && m.input.pointerX < x + 90 && m.input.pointerY > y - 70 &&
        m.input.pointerY < y + 90)
        g_MainMenuCharacter.OnClick(x, y);
}

// The profile looks brought into range, and a unit the player may not use replaced.
void CheckProfileLooks()
{
    bool changed = false;
    for (SUnitLook& look : g_ProfileUnitLooks) {
        // Validation edits the look in place, so a copy is needed to tell whether anything
        // changed. The figure is rebuilt only in that case.
        const SUnitLook before = look;
        Game_ValidateUnitLook(g_ProfileUnitId, look);
        if (Game_UsesStatHat(g_ProfileUnitId)) {
            // For such a unit hat 18 replaces whatever the profile held, and an outfit that is not
            // allowed with that hat falls back to 0.
            look.hat = 18;
            if (!Db_IsHatAllowedWithOutfit({g_ProfileUnitId, 18, look.extraValue}))
                look.extraValue = 0;
        }
        changed = changed || !(before == look);
    }
    // Availability is judged only when Steam and its statistics are ready. Until then the chosen
    // unit is kept instead of being replaced on incomplete data.
    if (Net_IsSteamAvailable() && Game_AreSteamStatsReady(false) &&
        !Game_IsUnitAvailable({g_ProfileUnitId, 1, 1, 0})) {
        const int32_t unit = g_SaveData.StartingUnit > 0 ? g_SaveData.StartingUnit : 100;
        Eng_DebugLog("The profile's unit %d is not available; the menu shows unit %d.", g_ProfileUnitId, unit);
        g_ProfileUnitId = unit;
        g_SaveData.CurrentUnit = unit;
        for (SUnitLook& look : g_ProfileUnitLooks)
            look = SUnitLook();
        // The live profile, the save's unit and looks, and the slot's entry are reset together so
        // that they agree. This changes memory only; a later save write stores it.
        g_SaveData.UnitLooks.assign(2, SUnitLook());
        if (g_SaveData.SlotIndex >= 0 && g_SaveData.SlotIndex < kSaveSlots)
            g_SaveData.SlotUnits[g_SaveData.SlotIndex] = unit;
        changed = true;
    }
    if (changed) {
        g_MainMenuCharacter.Clear();
        g_MainMenuCharacter.SetLooks(
            Match_MakeUnitLookList(g_ProfileUnitId, g_ProfileUnitLooks[0], g_ProfileUnitLooks[1]), 1);
    }
}

void DrawItem(int i, int alpha)
{
    SMainMenu& m = g_MainMenu;
    const int f = m.introOpacity;
    int x = 0, y = 0, half = 0, top = 0, bottom = 0;
    Menu_GetMainMenuItemBox(i, x, y, half, top, bottom);
    const bool hovered = m.hover == i;
    const int w = i == 6 ? T(34.0f) : (i >= 4 ? T(52.0f) : T(100.0f));
    const int h = i == 6 ? T(34.0f) : T(40.0f);
    int sl = 0, st = 0, sr = 0, sb = 0;
    // Items 0 to 3 each use a strip 300 wide and 120 high, item 2 for example rows 240 to 359.
    // Items 4 and 5 share one picture and item 6 has its own.
    if (i < 4) {
        sl = 0, st = 120 * i, sr = 299, sb = 120 * i + 119;
    } else if (i < 6) {
        sl = 0, st = 480, sr = 155, sb = 599;
    } else {
        sl = 300, st = 0, sr = 399, sb = 99;
    }
    if (CTexture* sheet = g_MenuSheet) {
        const int o = T(3.0f);
        // The same picture in black, shifted by three design pixels, is the shadow and must be
        // drawn first. Its alpha is 1 at full intro opacity (64 - 255 / 4) and 64 once the intro
        // is gone.
        sheet->DrawRectInclusive(x - w + o, y - h + o, x + w + o, y + h + o, 0.0f, sl, st, sr, sb,
                                 Grey(0, 64 - f / 4), BLEND_ALPHA);
        sheet->DrawRectInclusive(x - w, y - h, x + w, y + h, 0.0f, sl, st, sr, sb,
                                 Grey(hovered ? 255 : 127, alpha), BLEND_ALPHA);
    }
    STextObject label = Menu_GetMenuText(kItemLabels[i]);
    // A missing label still leaves the button's picture on screen.
    if (label.text.empty())
        return;
    const uint32_t colour = Grey(hovered ? 0x80 : 0x40, alpha);
    if (i == 6) {
        Text_DrawMidline(label, x, y, 1, colour, 0, false, false);
        return;
    }
    const int lx = x - (i < 4 ? T(86.0f) : T(38.0f));
    const int ly = y - T(8.0f) + (g_CurrentLanguage == LANGUAGE_KOREAN ? T(2.0f) : 0);
    Text_DrawMidline(label, lx, ly, 0, colour, 0, false, false);
}

void DrawFigure(int alpha)
{
    SMainMenu& m = g_MainMenu;
    const int f = m.introOpacity;
    int x = 0, y = 0;
    Menu_GetMainMenuFigureAnchor(x, y);
    // The patch under the figure is placed from y, not from the hopping c, so it stays on the
    // floor. Its alpha rises from 0 to 200 as the intro fades.
    if (Season_GetCurrentEventId() != 1 && g_MascotSequence.state != 6 && g_MascotSequence.state != 7)
        if (CTexture* sheet = g_MenuSheet)
            sheet->DrawRectInclusive(x - T(66.0f), y + T(74.0f) - T(10.0f), x + T(66.0f), y + T(74.0f) + T(10.0f),
                                     0.0f, 400, 50, 549, 99, Grey(255, 200 - int(float(f) * 0.78431374f)),
                                     BLEND_ALPHA);
    // b is the hop during the slide: its absolute value gives two hops in 50 steps and is 0 once
    // slideIn is 0. e swings once in 50 updates and moves only the upper edge of the figure's
    // rectangle, so the body stretches while the feet stay still.
    const int b = int(S() * 13.33f * std::sin(float(m.slideIn % 50) / 50.0f * kTwoPi));
    const int e = int(2.0f * S() * std::sin(float(m.timer % 50) / 50.0f * kTwoPi)) - int(1.33f * S());
    const int c = y - std::abs(b);
    if (g_MascotSequence.figure >= 0 && Menu_IsMascotModeOn()) {
        Menu_DrawMascotSequence(x, c, e);
        return;
    }
    // With the saved pet beside it (the figure drawer puts it 5 pixels lower on this screen).
    g_MainMenuCharacter.Draw({0, 0, 255, 255}, {x - T(80.0f), c - T(80.0f) - e, x + T(80.0f), c + T(80.0f)}, -1,
                             Grey(255, alpha), BLEND_ALPHA, 0, true);
}

void DrawSidePictures(int alpha)
{
    SMainMenu& m = g_MainMenu;
    const int W = g_ResolutionWidth, f = m.introOpacity;
    // The season picture comes first because HitTest expects it at the top edge. The promo picture
    // goes directly below it, or takes the top when there is no season picture.
    int top = 0;
    for (CTexture* picture : {m.seasonPicture, m.promoPicture}) {
        if (!picture)
            continue;
        int w = 0, h = 0;
        PictureSize(picture, w, h);
        picture->DrawRectInclusive(W - w + f, top, W, top + h, 0.0f, 0, 0, picture->GetImageWidth() - 1,
                                   picture->GetImageHeight() - 1, Grey(255, alpha), BLEND_ALPHA);
        top += h;
    }
}

void DrawSteamNotice()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = HalfW(), cy = HalfH();
    Eng_Begin2DDraw(BLEND_ALPHA);
    // Half-transparent black dims the whole menu behind the window.
    Eng_FillRect(0, 0, W, H, 0x80000000u);
    Eng_End2DDraw();
    if (CTexture* window = g_PrepareSheets[1])
        window->DrawRectInclusive(cx - 210, cy - 100, cx + 210, cy + 100, 0.0f, 0, 0, 419, 199, 0xFFFFFFFFu,
                                  BLEND_ALPHA);
    Game_DrawLobbyTextCentred(151, cx, cy, 0xFF606060u);
    CQZALabelButton* ok = Menu_GetSharedLabelButton(63);
    ok->SetPosition(float(cx), float(cy + 136));
    ok->SetColor(g_MainMenu.hover == kMainMenuHoverNoticeOk ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    ok->Draw();
}

} // namespace

// Items 0 to 5 form rows of two, 212 apart across and 90 down. At scale 1 without intro offset,
// item 3 is centred at (52, -24) from the middle of the screen, while the narrower items 4 and 5
// are pulled left to (-208, 66) and (-112, 66). Item 6 is a square placed on its own, and the
// event widgets are positioned from it.
void Menu_GetMainMenuItemBox(int item, int& x, int& y, int& halfWidth, int& top, int& bottom)
{
    if (item == 6) {
        x = HalfW() - T(10.0f);
        y = HalfH() + T(56.0f) + D();
        halfWidth = top = bottom = T(34.0f);
        return;
    }
    x = HalfW() - T(160.0f) + T(212.0f) * (item % 2);
    y = HalfH() + D() + T(90.0f) * (item / 2) - T(114.0f);
    halfWidth = T(100.0f);
    if (item == 4 || item == 5) {
        x -= item == 4 ? T(48.0f) : T(164.0f);
        halfWidth = T(50.0f);
    }
    top = T(40.0f);
    bottom = T(44.0f);
}

// The figure starts further right and moves in as slideIn counts down: at scale 1 a value of 134
// adds 89 pixels. Events 8 and 9 add another 50, but only once the slide is over.
void Menu_GetMainMenuFigureAnchor(int& x, int& y)
{
    const SMainMenu& m = g_MainMenu;
    x = HalfW() + T(186.0f) + int(float(m.slideIn) * S() / 1.5f);
    y = HalfH() + T(66.0f);
    if (m.slideIn <= 0 && EventsEightOrNine())
        x += T(50.0f);
}

void Menu_ChooseSeasonPictures()
{
    SMainMenu& m = g_MainMenu;
    m.seasonPicture = nullptr;
    m.promoPicture = nullptr;
    switch (Season_GetCurrentEventId()) {
    case 0:
        // For id 0 the flags choose the picture; flag 5 is tested first and wins when flag 8 is on
        // as well.
        if (Game_HasStatFlag(5, false))
            m.seasonPicture = g_MenuBanners.halloween;
        else if (Game_HasStatFlag(8, false))
            m.seasonPicture = g_MenuBanners.summer;
        break;
    case 1: m.seasonPicture = g_MenuBanners.valentines2; break;
    case 2: m.seasonPicture = g_MenuBanners.school; break;
    case 3: m.seasonPicture = g_MenuBanners.summer2; break;
    case 4: m.seasonPicture = g_SeasonLogos.halloween2018; break;
    case 5: m.seasonPicture = g_MenuBanners.xmas; break;
    default:
        if (CQZAEvent* event = Season_GetCurrentEvent())
            m.seasonPicture = event->GetData();
        break;
    }
    const std::pair<int32_t, CTexture*> promos[] = {
        {0, g_MenuBanners.xp},      {1, g_MenuBanners.units},   {2, g_MenuBanners.fields},  {4, g_MenuBanners.drop},
        {9, g_MenuBanners.chara01}, {12, g_MenuBanners.chara02}, {14, g_MenuBanners.chara03}};
    // The first flag that is on wins, in table order: with flags 2 and 9 both on, the picture of
    // flag 2 is shown.
    for (const auto& [flag, picture] : promos)
        if (Game_HasStatFlag(flag, false)) {
            m.promoPicture = picture;
            break;
        }
    // A picture that did not load has neither a place nor a hit box.
    if (m.seasonPicture && !m.seasonPicture->IsLoaded())
        m.seasonPicture = nullptr;
    if (m.promoPicture && !m.promoPicture->IsLoaded())
        m.promoPicture = nullptr;
}

// There are three outcomes. During an entry from the splash screen the story is stored until the
// intro is clicked away. If one is already stored, the new request replaces it. Otherwise the
// campaign globals are set, the script is built and the exit begins.
void Menu_StartStory(int32_t scenario, int32_t value)
{
    SMainMenu& m = g_MainMenu;
    if (m.entering && g_Game.previousSceneId == SCENE_SPLASH) {
        m.storyPending = 1;
        m.pendingStory = scenario;
        m.pendingStoryValue = value;
        return;
    }
    if (m.storyPending) {
        m.pendingStory = scenario;
        m.pendingStoryValue = value;
        return;
    }
    // The chain's globals first: the story scene takes its backdrop field when it is prepared.
    g_IsCampaignStage = 1;
    g_CampaignReplay = 0;
    g_CampaignFlowState = 1000;
    g_CampaignStageId = scenario;
    g_CampaignScenarioBefore = scenario;
    g_CampaignStageField = value;
    Story_BuildScenarioScript(scenario);
    Story_PrepareStoryScene();
    m.nextScene = SCENE_STORY;
    m.hover = -1;
    m.storyTimer = 0;
    // During an entry the leave takes effect in the same update, before the menu is drawn. From a
    // running menu the exit waits for the fade.
    SetState(m.entering ? MAIN_MENU_LEAVE_NOW : MAIN_MENU_LEAVE_FADE);
    Game_StartScreenFade(0);
}

namespace {

// A test run's --story=ID: the story starts once from the first main menu, with the field its
// event would name (none for the campaigns' stories).
void StartTestStory()
{
    // Static, so the story is started once in a program run and not again on later visits.
    static bool started = false;
    const int32_t id = Win32_GetProgramOptions().story;
    if (started || id <= 0)
        return;
    started = true;
    const int32_t block = id / 100;
    // The id without its last two digits selects the field: story 1503 gives block 15 and field
    // 26, 2101 gives block 21 and field 4, and 1201 gives 0.
    const int32_t field = block == 14 ? 18 : block == 15 ? 26 : block == 16 ? 22 : block >= 21 ? 4 : 0;
    Eng_DebugLog("Main menu: starts story %d for --story\n", int(id));
    Menu_StartStory(id, field);
}

} // namespace

// Called from Menu_UpdateMainMenu while sceneInit is set, so the rest of that update already works
// with the state chosen here. The resets come first because the event's story and the upkeep
// further down change the same fields and the same queue.
void Menu_EnterMainMenu()
{
    SMainMenu& m = g_MainMenu;
    const int32_t previous = g_Game.previousSceneId;
    m.entering = 1;
    m.storyPending = 0;
    m.state = MAIN_MENU_FADE_IN;
    m.hover = -1;
    m.timer = 0;
    m.storyTimer = 0;
    m.introOpacity = 0;
    m.pendingStory = -1;
    m.pendingStoryValue = 0;
    if (previous == SCENE_SPLASH) {
        m.introOpacity = 255;
        Menu_InitTitleBubbles();
        Snd_StopSystemVoice(78);
        Snd_PlayEffectWithAnnouncerFallback(74);
        m.state = MAIN_MENU_INTRO_LOGO;
    }
    g_ProfileVoicesReload = true;
    Game_ReloadProfileUnitVoices(false, false);
    if (g_MainMenuLastUnit == 0)
        g_MainMenuLastUnit = g_ProfileUnitId;
    // Set before a story can start, because Menu_StartStory writes the story scene into the same
    // field.
    m.nextScene = SCENE_MAIN_MENU;
    m.input = SInputState();
    Menu_ResetMascotSequence();
    // Created on the first entry and kept for later visits; the remembered game mode is taken only
    // at that moment.
    if (!g_GameModeButton) {
        g_GameModeButton = std::make_unique<CQZAGameModeButton>();
        g_RoomRememberedGameMode = g_GameMode;
    }
    // Only these three origins play the slide, and with it the greeting. The value counts updates,
    // so it grows with the scale: 134 at scale 1, 201 at 1.5.
    m.slideIn = previous == SCENE_SPLASH || previous == SCENE_SAVE_SELECT || previous == SCENE_CHARACTER_SELECT
                    ? T(134.0f)
                    : 0;
    if (Game_AreSteamStatsReady(true) && Game_HasStatusInfo4Flag(true))
        Menu_SetUpMascotLook();
    else
        Menu_UndoMascotLook();
    Game_StartScreenFade(2);
    // After the splash screen the music waits for ClickIntroAway. Coming back from the shop or the
    // profile does not request it again.
    if (previous != SCENE_SPLASH && previous != SCENE_SHOP && previous != SCENE_PROFILE)
        Snd_PlayMusic(1, true);
    CheckProfileLooks();
    g_DailyChallengeWindow = std::make_unique<DailyChallengeWindow>(g_DailyChallenges, m.input);
    g_DailyChallengeWindow->SetCloseButtonVisible(true);
    // Must come before the upkeep near the end of this function, whose pop-ups would otherwise be
    // thrown away.
    g_MainMenuPopupQueue.clear();
    m.rewardsDone = 0;
    if (CQZATooltip* tip = Tooltip())
        tip->RestartShowDelay();
    g_MainMenuCharacter.PrepareQuotes();
    Menu_InitEventProgressButton();
    Menu_InitBossHpBar();
    // The steps below that ask for the current event rely on this choice, from the counter reset
    // to the season picture and the upkeep.
    Season_SelectCurrentEvent();
    if (auto* event = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetCurrentEvent()); event && EventsEightOrNine())
        event->GetCounterWidget().Reset();
    Menu_FillEventMessage(Season_GetCurrentEvent());
    if (CQZAEvent* event = Season_GetEventById(Season_GetCurrentEventId())) {
        int32_t scenario = -1, value = 0;
        event->GetCurrentGoal(scenario, value);
        if (scenario >= 0)
            Menu_StartStory(scenario, value);
    }
    // Runs after the event's own story, so that a story named on the command line replaces it.
    StartTestStory();
    Menu_BuildSharedLabelButtons();
    Menu_ChooseSeasonPictures();
    Menu_RunMainMenuEntryUpkeep();
    // Cleared only after the possible story starts, because Menu_StartStory reads it to choose
    // between storing a story, leaving at once and fading out.
    m.entering = 0;
    g_Game.sceneInit = 0;
}

void Menu_UpdateMainMenu()
{
    SMainMenu& m = g_MainMenu;
    if (g_Game.sceneInit)
        Menu_EnterMainMenu();
    if (g_UnlockPopupActive) {
        Menu_UpdateUnlockPopup();
        m.input.leftButton = m.input.rightButton = m.input.keyEscape = m.input.keyEnter = INPUT_HELD;
    }
    // Runs once in a visit, after the intro has gone and the screen fade has ended. rewardsDone is
    // reset by the next entry.
    if (m.introOpacity == 0 && !m.rewardsDone && !g_ScreenFade.active) {
        Menu_CheckMainMenuRewards();
        m.rewardsDone = 1;
        Eng_DebugLog("Main menu: rewards checked, %zu notices queued\n", g_MainMenuPopupQueue.size());
    }
    Menu_UpdateBossHpBar();
    if (!g_UnlockPopupActive && !g_MainMenuPopupQueue.empty() && m.introOpacity == 0) {
        // The entry must be handed over before it is erased, since front() refers into the vector.
        // The others wait until this pop-up has closed.
        Menu_OpenUnlockPopup(g_MainMenuPopupQueue.front());
        g_MainMenuPopupQueue.erase(g_MainMenuPopupQueue.begin());
    }
    if (CQZATooltip* tip = Tooltip())
        tip->Hide();
    Game_ReadMouseState(m.input);
    Game_ReadKeyboardState(m.input);
    // Reading the devices has just overwritten these buttons, so they are masked again. INPUT_HELD
    // is not INPUT_PRESSED, so Pressed() is false and the menu underneath does not react to a
    // click meant for the pop-up.
    if (g_UnlockPopupActive)
        m.input.leftButton = m.input.rightButton = m.input.keyEscape = m.input.keyEnter = INPUT_HELD;
    Menu_UpdatePointer(m.input);
    // The strip takes its clicks first while it is shown (closed, the right button stays the
    // menu's way back to the title).
    if (!g_UnlockPopupActive && g_MainMenuPopupQueue.empty() &&
        (Season_GetFirstByte(g_MainMenuBanner) || g_MainMenuBanner.opening > 0.0f))
        Season_UpdateEventBanner(g_MainMenuBanner, m.input);

    RunState();

    m.timer = (m.timer + 1) % 10000;
    m.storyTimer = (m.storyTimer + 1) % 10000;
    if (m.introOpacity > 0)
        Menu_UpdateTitleBubbles();
    // The comparison relies on the order of the state values: the figure stands still in the
    // states numbered below MAIN_MENU_ITEMS, and its greeting waits with it.
    if (m.state >= MAIN_MENU_ITEMS) {
        FigureStep();
        g_MainMenuCharacter.Update();
    }

    const bool leave = (m.state == MAIN_MENU_LEAVE_FADE && !g_ScreenFade.active) ||
                       (m.state == MAIN_MENU_LEAVE_TRANSITION && !g_TransitionFade.active) ||
                       m.state == MAIN_MENU_LEAVE_NOW;
    if (leave) {
        // Nothing is drawn after this call, which has already destroyed the challenge window and
        // released the mascot look.
        Menu_LeaveMainMenu();
    } else if (Menu_IsDrawingUpdate()) {
        Menu_AdvanceMascotSequence(m.input, m.slideIn);
        Menu_DrawMainMenu();
    }
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
}

void Menu_DrawMenuBars(int alpha)
{
    // The clamp keeps alpha within one byte before it is shifted into the top of the colour: 128
    // gives 0x80FFBE64.
    const uint32_t colour = (uint32_t(std::clamp(alpha, 0, 255)) << 24) | 0x00FFBE64u;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, T(40.0f), colour);
    Eng_FillRect(0, g_ResolutionHeight - T(40.0f), g_ResolutionWidth, g_ResolutionHeight, colour);
    Eng_End2DDraw();
}

void Menu_DrawMainMenu()
{
    SMainMenu& m = g_MainMenu;
    if (!Menu_BeginSceneFrame(0xFFDD9955u))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, f = m.introOpacity, alpha = 255 - f;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H - T(100.0f), 0xFFFFF2DFu);
    Eng_FillRect(0, H - T(100.0f), W, H, 0xFFFFFFFFu);
    // The gradient covers 34 design pixels on either side of the boundary between the two fills,
    // which hides the hard edge.
    Eng_DrawGradientRect(0, H - T(100.0f) - T(34.0f), W, H - T(100.0f) + T(34.0f), 0xFFFFF2DFu, 0xFFFFF2DFu,
                         0xFFFFFFFFu, 0xFFFFFFFFu);
    Eng_End2DDraw();

    if (CTexture* sheet = g_MenuSheet) {
        // The period is used as a divisor for the timer, so it must not become 0 at a tiny scale.
        const int period = std::max(1, T(320.0f));
        for (int k = 0; k < 2; ++k) {
            const int x = k == 0 ? T(35.0f) : W - T(35.0f);
            const int angle = k == 0 ? 16384 : 49152;
            for (int j = -4; j <= 3; ++j) {
                // The last factor is -1 for the left column and 1 for the right, so they scroll in
                // opposite directions. The timer's remainder moves a column by up to one period,
                // and eight pieces a period apart keep it filled meanwhile.
                const int y = HalfH() + period * j + (m.timer % period - T(160.0f)) * (2 * k - 1);
                sheet->DrawRectRotated(x - T(160.0f), y - T(24.0f), x + T(160.0f), y + T(24.0f), 0.0f, 400, 0, 799,
                                       49, angle, Grey(255, alpha), BLEND_ALPHA, 0, 0.5f, 0.5f);
            }
        }
    }
    Menu_DrawEventBackdrop();
    for (int i = 0; i < kMainMenuItems; ++i)
        DrawItem(i, alpha);
    {
        int x = 0, y = 0, half = 0, top = 0, bottom = 0;
        Menu_GetMainMenuItemBox(6, x, y, half, top, bottom);
        Menu_DrawBossHpBar(float(x + half + 85), float(y - top + 90));
        Menu_DrawPumpkinCounter(float(x + half + 85), float(y - top + 90));
        Menu_DrawEventProgressButton(x + half + T(50.0f), y - top + T(116.0f));
        Menu_DrawEventCounterWidget(x + half, y - top);
    }
    Menu_DrawMenuBars(alpha);
    if (Game_AreSteamStatsReady(false))
        DrawSidePictures(alpha);
    const int x0 = HalfW() - T(252.0f), y0 = HalfH() + T(114.0f) + D();
    // In mascot mode the icon is drawn before the figure and so lies under it. Otherwise it is
    // drawn further down, over the figure and the banner.
    if (Net_IsSteamRunning() && Menu_IsMascotModeOn())
        Shop_DrawChallengeButtonIcon(x0, y0, true);
    DrawFigure(alpha);
    Menu_DrawCommunityCounter();
    Menu_DrawEventPanel();
    g_MainMenuCharacter.DrawSubtitles();
    Season_DrawEventBanner(g_MainMenuBanner);
    if (Net_IsSteamRunning() && !Menu_IsMascotModeOn())
        Shop_DrawChallengeButtonIcon(x0, y0, true);
    if (g_DailyChallengeWindow && g_DailyChallengeWindow->IsVisible())
        g_DailyChallengeWindow->Draw();
    Menu_DrawUnlockPopup();
    if (CQZATooltip* tip = Tooltip(); tip && tip->IsVisible())
        tip->Draw();
    if (m.state == MAIN_MENU_STEAM_NOTICE)
        DrawSteamNotice();
    if (f > 0) {
        Menu_DrawTitleBubbles(f);
        // The timer drives the logo only in the logo state; afterwards the fixed 200 holds it at
        // the value where that state ends.
        Menu_DrawTitleLogo(1, m.state == MAIN_MENU_INTRO_LOGO ? m.timer : 200, 700, f);
        if (m.state == MAIN_MENU_INTRO_CLICK)
            Menu_DrawClickToProceed(m.timer);
    }
    // Both fades cover everything drawn so far, while the pointer comes after them and stays
    // visible.
    Game_DrawScreenFade();
    Game_DrawTransitionFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}

void Menu_LeaveMainMenu()
{
    SMainMenu& m = g_MainMenu;
    Menu_ReleaseMascotLook();
    g_MainMenuLastUnit = g_ProfileUnitId;
    Game_ReloadProfileUnitVoices(true, true);
    g_DailyChallengeWindow.reset();
    g_MainMenuCharacter.ResetQuotes();
    // A save version of 0 skips the write altogether. A failed write is logged, and the scene
    // still changes.
    if (g_SaveData.SaveVersion != 0 && !Game_WriteSaveFile(g_SaveData.SlotIndex, false))
        Eng_DebugLog("The main menu could not write slot %d.", g_SaveData.SlotIndex);
    Game_SwitchScene(m.nextScene);
}
