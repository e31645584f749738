// The profile's frame: the backdrop, the player plate, the tab column, the tab's panel and content,
// the back button, the card zoom and the overlays.
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/help_line.h"
#include "frontend/look_editor.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/window_box.h"
#include "frontend/unit_picker.h"
#include "match/state/player_records.h"
#include "profile/scene/gallery_state.h"
#include "profile/profile_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/play_info_tab.h"
#include "profile/scene/profile_scene.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "shop/pet_select_panel.h"

namespace {

// White at full alpha leaves a sheet's own colours unchanged when it is passed as the tint.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Takes the destination as edges but the source as a corner plus width and height, and turns the
// latter into edges for DrawRect. While the sheet is missing or still unloaded it draws nothing,
// so callers need no check of their own.
void UserSheet(int dl, int dt, int dr, int db, int sx, int sy, int w, int h, uint32_t colour)
{
    if (g_UserSheet && g_UserSheet->IsLoaded())
        g_UserSheet->DrawRect(dl, dt, dr, db, 0.0f, sx, sy, sx + w, sy + h, colour, BLEND_ALPHA);
}

// The plate reaches 20 px above and below this line. On tabs with the fixed 640 x 400 panel its
// lower edge meets the panel's top: at height 600 the line is 120 and both edges fall at 140. On
// the other three tabs it follows the content window and ends 3 px above it.
int PlateY()
{
    const int tab = g_ProfileScene.tab;
    if (tab == PROFILE_TAB_BINDER || tab == PROFILE_TAB_GALLERY || tab == PROFILE_TAB_STATS)
        return g_ProfileContentRect.y - 23;
    return g_ResolutionHeight / 2 - 180;
}

void DrawPlate()
{
    const int C = g_ResolutionWidth / 2, u = PlateY();
    // The same strip shifted by 4 px in quarter-opaque black is the shadow, so it has to be drawn
    // before the white one.
    UserSheet(C - 366, u - 16, C + 334, u + 24, 0, 400, 700, 40, 0x40000000u);
    UserSheet(C - 370, u - 20, C + 330, u + 20, 0, 400, 700, 40, kWhite);
    // A character without a glyph is skipped but keeps its 16 px place, because x depends on i
    // alone.
    for (int i = 0; i < 10; ++i) {
        CTexture* t = nullptr;
        int cell = 0;
        if (!Game_GetSmallLetterGlyph(g_SaveData.PlayerName[i], &t, &cell) || !t)
            continue;
        // The small letters' sheet has cells of 24 px, ten to a row.
        const int x = C - 331 + 16 * i, sx = (cell % 10) * 24, sy = (cell / 10) * 24;
        // Cell 23, for instance, is column 3 of row 2, so its source starts at 72, 48. Glyphs are
        // 22 px wide on a 16 px pitch, so neighbours overlap a little.
        t->DrawRect(x, u - 11, x + 22, u + 11, 0.0f, sx, sy, sx + 24, sy + 24, 0xFF606060u, BLEND_ALPHA);
    }
    for (const auto& [id, x] : {std::pair{kProfileTextCards, C - 165}, std::pair{kProfileTextStars, C + 55}}) {
        STextObject t = Profile_GetProfileText(id);
        Text_Draw(t, x, u - t.height / 2 - 2, 0.0f, 0xFF606060u, true, false);
    }
}

bool WindowBoxTab(int tab)
{
    return tab == PROFILE_TAB_BINDER || tab == PROFILE_TAB_GALLERY ||
           (tab == PROFILE_TAB_STATS && !Profile_ShowsStatsPage());
}

// Besides drawing the panel this places the back button for the current tab, so it has to run
// before Profile_DrawScene draws that button.
void DrawPanel()
{
    const SProfileContentRect& r = g_ProfileContentRect;
    const int tab = g_ProfileScene.tab;
    const int C = g_ResolutionWidth / 2, H = g_ResolutionHeight;
    CQZALabelButton& back = g_ProfileBackButton;
    if (tab == PROFILE_TAB_BINDER) {
        // The margin is added to x and taken off the width, which moves the left edge only and
        // keeps the right edge in place. At 1280 x 720 the scale is 1.2 and the margin 42; at 800
        // x 600 the small-screen value of 70 applies.
        const float m = Profile_IsSmallScreen() ? 70.0f : 35.0f * Profile_UiScale();
        Profile_DrawWindowBox(float(r.x) + m, float(r.y), float(r.width) - m, float(r.height));
    } else if (tab == PROFILE_TAB_GALLERY) {
        Profile_DrawWindowBox(float(r.x), float(r.y), float(r.width), float(r.height));
    } else if (tab != PROFILE_TAB_STATS) {
        UserSheet(C - 246, H / 2 - 156, C + 394, H / 2 + 244, 0, 0, 640, 400, 0x40000000u);
        UserSheet(C - 250, H / 2 - 160, C + 390, H / 2 + 240, 0, 0, 640, 400, kWhite);
    }
    if (tab == PROFILE_TAB_STATS || WindowBoxTab(tab))
        back.SetPosition(float(r.x + r.width) - back.GetWidth() / 2.0f,
                         float(r.y + r.height) + back.GetHeight() / 2.0f + 5.0f);
    else
        back.SetPosition(float(C + 390) - back.GetWidth() / 2.0f - 2.0f, float(H / 2 + 240) + back.GetHeight() / 2.0f);
}

void DrawContent()
{
    SProfileScene& p = g_ProfileScene;
    switch (p.tab) {
    case PROFILE_TAB_PLAYINFO: Profile_DrawPlayInfoTab(); break;
    case PROFILE_TAB_BINDER: Profile_DrawBinderTab(); break;
    case PROFILE_TAB_COLLECTION: Profile_DrawCollectionTab(); break;
    case PROFILE_TAB_AVATAR: Menu_DrawLookEditor(p.avatarUnit, p.frameCounter); break;
    case PROFILE_TAB_GALLERY: Gallery_Draw(); break;
    case PROFILE_TAB_STATS: Profile_DrawStatsTab(); break;
    default: break;
    }
}

} // namespace

// Draws from back to front, so the order of calls decides what covers what. When the frame cannot
// begin, it returns before any drawing and without ending the frame.
void Profile_DrawScene()
{
    if (!Menu_BeginSceneFrame(0xFF5599DDu))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    SProfileScene& p = g_ProfileScene;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, H);
    DrawPlate();
    // The unselected tabs go under the panel and the selected one is drawn after it, which makes
    // that tab look joined to the panel.
    for (int t = 0; t < kProfileTabs; ++t)
        if (t != p.tab)
            g_ProfileTabButtons[t].Draw();
    DrawPanel();
    // The tab number is used as an array index here, hence the range check.
    if (p.tab >= 0 && p.tab < kProfileTabs)
        g_ProfileTabButtons[p.tab].Draw();
    DrawContent();
    // An open gallery viewer suppresses the back button, card zoom, header and help line; the pet
    // panel suppresses the back button alone.
    if (!Gallery_IsViewerOpen()) {
        if (!Shop_GetPetSelectPanel().IsOpen())
            g_ProfileBackButton.Draw();
        if (p.state == PROFILE_CARD_ZOOM)
            Profile_DrawCardZoom();
        Menu_LayoutHeaderEmblem();
        Menu_DrawTitleHeader(true);
        Menu_DrawHelpLine();
    }
    Menu_DrawUnitPicker();
    // The fade covers everything drawn so far, while the pointer comes after it and stays visible.
    Game_DrawScreenFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}
