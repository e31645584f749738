/*
 * Steps the title through fade-in, logo, menu and fade-out, keeping the scene's progress in
 * g_Title. An update enters the scene if sceneInit asks for it, reads the input, runs the current
 * state, then either switches scene or draws, and lastly advances the timers and the fade. The hit
 * test and the drawing of the strips share StripY, so a strip reacts where it is shown.
 */
#include "frontend/title_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/scene_frame.h"
#include "frontend/title_backdrop.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "online/steam/steam_services.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

STitleState g_Title;
std::string g_TitleCornerPage;
// Strip i uses entry i here, row i of the strip sheet and menu text 583 + i, so a reordering has
// to change all three.
const int32_t kTitleStripScenes[4] = {SCENE_CHARACTER_SELECT, SCENE_SAVE_SELECT, SCENE_SETTINGS,
                                      SCENE_EXIT};

namespace {

// The vertical centre of strip i. The four centres lie evenly about the middle of the screen: at
// height 720 they are 210, 310, 410 and 510.
int StripY(int i)
{
    return g_ResolutionHeight / 2 + 100 * i - 150;
}

void OpenCornerPage()
{
    ISteamServices* utils = Net_GetSteamUtils();
    if (Net_IsSteamRunning() && utils && utils->IsOverlayEnabled() && g_SteamManager.enabled) {
        // The accepting sound depends on the overlay alone: it also plays when g_TitleCornerPage
        // is empty and no page opens.
        Snd_PlayEffect(1);
        if (ISteamServices* friends = Net_GetSteamFriends())
            if (!g_TitleCornerPage.empty())
                friends->OpenOverlayToWebPage(g_TitleCornerPage);
        return;
    }
    Snd_PlayEffect(2);
}

void MenuState()
{
    STitleState& t = g_Title;
    const int x = t.input.pointerX, y = t.input.pointerY;
    // Hover is refreshed before the click test, so the highlight follows the pointer without a
    // click.
    t.hoveredStrip = Menu_TitleStripAt(x, y);
    t.cornerHovered = Menu_TitleCornerAt(x, y) ? 1 : -1;
    if (t.input.leftButton != INPUT_PRESSED)
        return;
    // Strips take precedence where the areas overlap: at width 640 the strips reach x 519 while
    // the corner starts at x 441.
    if (t.hoveredStrip >= 0) {
        t.nextScene = kTitleStripScenes[t.hoveredStrip];
        Snd_PlayEffect(1);
        // Menu_UpdateTitle tests for a finished fade-out later in this same update, so the fade
        // has to be started by then.
        Game_StartScreenFade(0);
        t.state = TITLE_FADE_OUT;
    } else if (t.cornerHovered == 1) {
        OpenCornerPage();
    }
}

uint32_t Grey(uint32_t level, uint32_t alpha = 255)
{
    return (alpha << 24) | (level << 16) | (level << 8) | level;
}

void DrawMenu()
{
    const STitleState& t = g_Title;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = W / 2;
    Menu_DrawTitleLogo(2, 200, 350, 255);
    CTexture* strips = g_TitleSheets[1];
    for (int i = 0; i < 4; ++i) {
        const int y = StripY(i);
        const bool hovered = t.hoveredStrip == i;
        if (strips) {
            // The shadow is the same picture in quarter-opaque black, 4 pixels right and down,
            // drawn first so the strip covers it. Rows are 80 texels high: strip 2 reads rows 160
            // to 239.
            strips->DrawRectInclusive(cx - 196, y - 36, cx + 204, y + 44, 0.0f, 0, 80 * i, 399,
                                      80 * i + 79, 0x40000000u, BLEND_ALPHA);
            strips->DrawRectInclusive(cx - 200, y - 40, cx + 200, y + 40, 0.0f, 0, 80 * i, 399,
                                      80 * i + 79, hovered ? 0xFFFFFFFFu : Grey(127), BLEND_ALPHA);
        }
        if (STextObject* label = Menu_FindMenuText(583 + i))
            Text_DrawCentered(*label, cx, y - label->lineBlockHeight / 2 - 3, 0.0f,
                              hovered ? Grey(0x60) : Grey(0x40), false, false);
    }
    // The bars fade in by 10 alpha steps an update and are opaque once menuTimer reaches 26.
    const uint32_t a = uint32_t(std::min(10 * t.menuTimer, 255));
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, 60, (a << 24) | 0x00FFBE64u);
    Eng_FillRect(0, H - 60, W, H, (a << 24) | 0x00FFBE64u);
    Eng_End2DDraw();
    if (CTexture* corner = g_CrossoverBanner)
        corner->DrawRectInclusive(W - 256, 0, W, 256, 0.0f, 0, 0, 255, 255,
                                  t.cornerHovered == 1 ? 0xFFFFFFFFu : Grey(235), BLEND_ALPHA);
}

} // namespace

int Menu_TitleStripAt(int x, int y)
{
    const int cx = g_ResolutionWidth / 2;
    if (!(x > cx - 200 && x < cx + 200))
        return -1;
    // Strips are 80 high but 100 apart, so the gaps give -1: at height 720, strip 0 takes y 171 to
    // 249 and strip 1 starts at 271.
    for (int i = 0; i < 4; ++i)
        if (y > StripY(i) - 40 && y < StripY(i) + 40)
            return i;
    return -1;
}

bool Menu_TitleCornerAt(int x, int y)
{
    const int W = g_ResolutionWidth;
    return x < W && y > 0 && y < 240 && x > (W > 900 ? W - 260 : W - 200);
}

void Menu_EnterTitle()
{
    STitleState& t = g_Title;
    t.state = TITLE_FADE_IN;
    t.hoveredStrip = -1;
    t.cornerHovered = -1;
    t.introTimer = 0;
    t.menuTimer = 0;
    t.nextScene = SCENE_TITLE;
    t.input = SInputState();
    Menu_InitTitleBubbles();
    Game_StartScreenFade(2);
    Snd_PlayMusic(0, true);
    Snd_StopSystemVoice(78);
    Snd_PlayEffectWithAnnouncerFallback(74);
    // Clearing the request keeps the next update from entering the scene again and resetting its
    // state.
    g_Game.sceneInit = 0;
}

void Menu_UpdateTitle()
{
    STitleState& t = g_Title;
    if (g_Game.sceneInit)
        Menu_EnterTitle();
    Game_ReadMouseState(t.input);
    Game_ReadKeyboardState(t.input);
    Menu_UpdatePointer(t.input);

    switch (t.state) {
    case TITLE_FADE_IN:
        if (!g_ScreenFade.active) {
            Eng_DebugLog("Title: shown\n");
            t.state = TITLE_LOGO;
            t.hoveredStrip = -1;
            t.cornerHovered = -1;
        }
        break;
    case TITLE_LOGO:
        // One case runs per update, so the click that opens the menu is not tested against the
        // strips in that update.
        if (t.input.leftButton == INPUT_PRESSED) {
            Eng_DebugLog("Title: menu open\n");
            t.state = TITLE_MENU;
            t.menuTimer = 0;
            Snd_PlayEffect(10);
        }
        break;
    case TITLE_MENU: MenuState(); break;
    default: break;
    }

    Menu_UpdateTitleBubbles();
    // The update that leaves the scene draws nothing, since its bubbles are already cleared.
    if (t.state == TITLE_FADE_OUT && !g_ScreenFade.active) {
        g_TitleBubbleList.clear();
        Game_SwitchScene(t.nextScene);
    } else if (Menu_IsDrawingUpdate()) {
        Menu_DrawTitle();
    }
    ++t.introTimer;
    ++t.menuTimer;
    Game_UpdateScreenFade();
}

void Menu_DrawTitle()
{
    if (!Menu_BeginSceneFrame(0xFF55DD99u))
        return;
    Menu_DrawTitlePicture();
    Menu_EndSceneFrame();
}

void Menu_DrawTitlePicture()
{
    const STitleState& t = g_Title;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    // A black veil breathes over 1000 updates. The offset of 500 starts it near alpha 50; it falls
    // to 0 at update 250 and peaks at 100 at update 750.
    const float phase = float((t.introTimer + 500) % 1000) / 1000.0f * 6.2831855f;
    const int pulse = std::max(0, int(std::sin(phase) * 50.0f + 50.0f));
    Eng_FillRect(0, 0, W, H, uint32_t(pulse) << 24);
    Eng_End2DDraw();
    Menu_DrawTitleBubbles(255);
    if (t.state == TITLE_FADE_IN || t.state == TITLE_LOGO) {
        Menu_DrawClickToProceed(t.introTimer);
        Menu_DrawTitleLogo(1, t.introTimer, 700, 255);
    } else {
        DrawMenu();
    }
    // The fade covers the whole picture, while the pointer comes after it and stays visible.
    Game_DrawScreenFade();
    Menu_DrawPointer();
}
