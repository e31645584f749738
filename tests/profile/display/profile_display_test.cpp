// The profile on the OpenGL device with the kit's data, at 1280 x 720 and 800 x 600: each tab drawn
// into build/frames/Profile<Tab>_<width>.png. Pixel checks look at the tab column at x 70, the
// paper panel's edges at C - 250 and C + 390, the bullets at X - 260, the binder's eighteen slots
// and its spine's rings, the card zoom, the statistics page's strips and portrait, and the sign-in
// picture.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "match/state/player_records.h"
#include "online/steam/steam_services.h"
#include "profile/card_binder_list.h"
#include "profile/profile_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/profile_scene.h"
#include "profile/scene/stats_page.h"
#include "profile/stats_texts.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "database/head_anchors.h"
#include "database/unit_figure_drawing.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "frontend/help_line.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/title_header.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "matchview/effect_assets.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/frame_capture.h"
#include "tests/support/test_steam.h"

namespace {

// The last argument of Near sets how far a pixel may stray from these colours, so shading and
// filtering do not fail a check.
constexpr uint32_t kPaperBorder = 0x786450; // the panel's edge
constexpr uint32_t kBullet = 0x5A96DC;
constexpr uint32_t kRing = 0xAAAAB9;
constexpr uint32_t kRowStrip = 0x5A78B4; // the first row's strip (stats02)
constexpr uint32_t kSocket = 0xC8CDD7;    // the sign-in picture's socket

struct SSize {
    int w, h;
};
// The tests loop over these sizes themselves, so one test opens and closes the whole world once
// per size; SCOPED_TRACE adds the width to a failure's message.
constexpr SSize kSizes[] = {{1280, 720}, {800, 600}};

// The sheets the profile draws from, loaded as the start-up loads them.
CTexture** const kSheets[] = {&g_UserSheet, &g_OptionsSheet, &g_PrepareSheets[5], &g_UiButtonsTexture,
                              &g_LetterTexture, &g_SmallLetterTexture};
// Paired with kSheets by index: path i is loaded into *kSheets[i], and the loop is bounded by the
// size of kSheets. A sheet added to one array needs its path at the same place in the other.
const char* const kSheetPaths[] = {"system/user_system", "system/config_system", "system/prepar_pic5",
                                   "system/ui_buttons",  "system/letter",        "system/letterS"};

// The drawing helpers leave their result in frame, which the next Show overwrites. A test that
// compares two pictures must copy frame in between.
class ProfileDisplay : public DisplayGraphics {
protected:
    // Left empty on purpose: the size is known only inside the test's loop, so OpenProfile starts
    // the device.
    void SetUp() override {}
    // CloseProfile already calls the base TearDown for each size, so nothing is left to do when
    // the test ends.
    void TearDown() override {}
    void OpenProfile(int w, int h, bool steam)
    {
        StartDevice(w, h);
        Eng_InitModels();
        Eng_SetAmbientLight(1.0f);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_LoadVertexShaders();
        QZAFileOp files;
        kitcards::MountArchives(files);
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        // Scales are relative to 800 x 600: 1280 x 720 gives 1.6 across and 1.2 down, 800 x 600
        // gives 1 and 1.
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_BorderlessMode = 0;
        g_UpdatesPerFrame = 1;
        g_ScreenFade = SFadeLayer();
        kitcards::LoadCardWorld();
        Db_BuildHeadAnchorTable();
        View_LoadEffectShaders();
        SFigureDrawHooks hooks;
        // The hook reads g_BodyShader at each call rather than keeping a copy, so it follows
        // whatever shader is loaded at that time.
        hooks.bodyShader = [] { return g_BodyShader; };
        hooks.drawHairLayer = Menu_DrawHairLayer;
        Db_SetFigureDrawHooks(hooks);
        g_SharedLabelButtons.clear();
        for (size_t i = 0; i < std::size(kSheets); ++i)
            *kSheets[i] = Game_LoadRegistryTexture(kSheetPaths[i]);
        Menu_LoadTitleHeader();
        Menu_LoadHelpTexts();
        Profile_LoadTexts();
        Profile_LoadStatsTexts();
        // The test service has to run before Profile_EnterScene below; the statistics test expects
        // g_ProfileSignedIn to be set once the profile is open, and clear when steam is false.
        if (steam)
            testsupport::StartTestSteam();
        g_Snowfall = SSnowfall();
        // A fresh save, so nothing carries over from the size or test before. The fields below
        // must be filled after this line, or it would wipe them.
        g_SaveData = SSaveData();
        // Unit 103 ties the data together: its cards are added below, and the statistics test
        // expects it in the table's first row.
        g_SaveData.CurrentUnit = 103;
        g_SaveData.StartingUnit = 103;
        g_SaveData.UnitLooks = {SUnitLook(), SUnitLook()};
        g_SaveData.Stars = 120;
        for (int32_t id : {1, 2, 3, 4, 5, 5, 5, 6, 7, 8})
            g_SaveData.OwnedCards.push_back(id);
        Game_SetSlotDefaultName(0, g_SaveData.PlayerName);
        g_SaveData.LastTimeStamp = int64_t(std::time(nullptr)); // no play time passes at the write
        for (const auto& [id, card] : g_CardDefs)
            if (card.kind == CARD_KIND_UNIT && card.unitId == 103)
                g_SaveData.OwnedCards.push_back(id); // Toren's card: Toren is among the avatar units
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        g_Game.sceneId = SCENE_PROFILE;
        g_Game.sceneInit = 1;
        Profile_EnterScene();
        // Reset a second time, after the scene's entry, so that no fade left by the entry tints
        // the captured frames.
        g_ScreenFade = SFadeLayer();
        // Set directly, so the first frame drawn is already the settled page.
        g_ProfileScene.state = PROFILE_BROWSING;
    }
    // Undoes OpenProfile. The graphics are released while the device still exists, so the base
    // TearDown has to stay last.
    void CloseProfile()
    {
        Profile_ReleaseStatsPage();
        Profile_ReleaseStatsTab();
        Profile_ReleaseBinderViewButtons();
        g_SharedCharacterFigures[0].Clear();
        g_MainMenuCharacter.Clear();
        for (CTexture** t : kSheets)
            Game_ReleaseRegistrySlot(*t);
        Menu_ReleaseTitleHeader();
        g_SharedLabelButtons.clear();
        testsupport::StopTestSteam();
        View_ReleaseEffectShaders();
        Db_SetFigureDrawHooks({});
        kitcards::ReleaseCardWorld();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_PixelShaderList);
        DisplayGraphics::TearDown();
    }
    void Show(int tab, const std::string& name)
    {
        g_ProfileScene.tab = tab;
        // Writing the tab field alone does not open the statistics page, so it is opened here,
        // before the draw. Test statistics must therefore be set before Show.
        if (tab == PROFILE_TAB_STATS)
            Profile_OpenStatsPage();
        // The pointer is parked in the corner, in the global and in the scene's own input alike,
        // so no hover effect reaches the places the checks look at.
        g_PointerX = g_PointerY = 1;
        g_ProfileScene.input.pointerX = g_ProfileScene.input.pointerY = 1;
        Profile_DrawScene();
        Capture();
        testsupport::SaveFramePng(name + "_" + std::to_string(frameWidth), frameWidth, frameHeight, frame);
    }
    // Whether the colour is found within 2 px of (x, y).
    bool Around(int x, int y, uint32_t rgb, int tolerance = 40) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Near(Rgb(x + dx, y + dy), rgb, tolerance))
                    return true;
        return false;
    }
    // Counts the pixels of a rectangle that differ from an earlier frame. The right and bottom
    // edges are excluded and the rectangle is clipped to the frame. The earlier frame must have
    // the same size, since both are indexed with the current width.
    int Changed(const std::vector<uint8_t>& before, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(frameHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(frameWidth, x1); ++x) {
                // Four bytes per pixel: at width 800, pixel (10, 2) starts at (2 * 800 + 10) * 4 =
                // 6440. The fourth byte is not compared.
                const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
                // The sum is compared first and the outcome, 0 or 1, is added to n. Differences of
                // 8, 8 and 8 make 24 and do not count; 9, 8 and 8 make 25 and do.
                n += std::abs(int(frame[i]) - before[i]) + std::abs(int(frame[i + 1]) - before[i + 1]) +
                             std::abs(int(frame[i + 2]) - before[i + 2]) >
                     24;
            }
        return n;
    }
};

TEST_F(ProfileDisplay, PlayInfoAndCollection)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false);
        // At 1280 x 720 this gives C 640, X 700 and y1 300; at 800 x 600, C 400, X 460 and y1 240.
        const int C = size.w / 2, H = size.h, X = C + 60, y1 = H / 2 - 60;
        Show(PROFILE_TAB_PLAYINFO, "ProfilePlayInfo");
        EXPECT_TRUE(Around(C - 249, H / 2, kPaperBorder)) << std::hex << Rgb(C - 249, H / 2);
        EXPECT_TRUE(Around(C + 388, H / 2, kPaperBorder)) << std::hex << Rgb(C + 388, H / 2);
        // Six pixels outside the left edge the border colour must be gone, which shows that the
        // match above is an edge and not a fill.
        EXPECT_FALSE(Near(Rgb(C - 256, H / 2), kPaperBorder, 40));
        EXPECT_TRUE(Around(X - 245, y1, kBullet)) << "the first row's bullet";
        // The tab column stands at x 70, the current tab's button over the others.
        const CQZALabelButton& tab2 = g_ProfileTabButtons[2];
        EXPECT_EQ(int(tab2.GetX()), 70);
        const std::vector<uint8_t> info = frame;
        Show(PROFILE_TAB_COLLECTION, "ProfileCollection");
        EXPECT_TRUE(Around(X - 245, y1, kBullet));
        // Rows are 16 px apart, so this band covers the rows of index 5 to 8: y 380 to 444 at 1280
        // x 720. The collection must draw there what the play info does not.
        EXPECT_GT(Changed(info, X - 225, y1 + 5 * 16, X + 200, y1 + 9 * 16), 50) << "rows past the fifth";
        CloseProfile();
    }
}

TEST_F(ProfileDisplay, BinderAndCardZoom)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false);
        const std::vector<SBinderEntry> cards = g_CardBinder.list;
        // Two pages of nine slots: with fewer entries some slots would stay empty and the loop
        // below would fail for want of data.
        ASSERT_GE(cards.size(), 18u);
        // The empty binder is drawn first as the baseline, so a change in a slot can only come
        // from its card. The list is put back before the second drawing.
        g_CardBinder.list.clear();
        Show(PROFILE_TAB_BINDER, "ProfileBinderEmpty");
        const std::vector<uint8_t> empty = frame;
        g_CardBinder.list = cards;
        Show(PROFILE_TAB_BINDER, "ProfileBinder");
        int cx = 0, cy = 0;
        Profile_BinderCentre(cx, cy);
        const float s = Profile_UiScale();
        for (int page = 0; page < 2; ++page)
            for (int n = 0; n < 9; ++n) {
                int x = 0, y = 0;
                Profile_BinderSlotCentre(cx, cy, s, page, n, x, y);
                EXPECT_GT(Changed(empty, x - 8, y - 8, x + 8, y + 8), 40) << "slot " << page << "/" << n;
            }
        for (int j = -3; j <= 2; ++j) {
            // The rings stand 3 * 14.5 = 43.5 scaled px apart: j = -3 gives 116 above the centre,
            // j = 2 gives 101.5 below it.
            const int ry = int(float(cy) + float(3 * j + 1) * 14.5f * s);
            EXPECT_TRUE(Around(cx + int(10.5f * s), ry, kRing, 50)) << "ring " << j << " " << std::hex << Rgb(cx + int(10.5f * s), ry);
        }
        const std::vector<uint8_t> binder = frame;
        g_ProfileScene.zoomCard = cards[0].cardId;
        g_ProfileScene.state = PROFILE_CARD_ZOOM;
        Show(PROFILE_TAB_BINDER, "ProfileCardZoom");
        // At least half of the 120 x 200 px in the middle, over 12000 pixels, must differ from the
        // plain binder.
        EXPECT_GT(Changed(binder, size.w / 2 - 60, size.h / 2 - 100, size.w / 2 + 60, size.h / 2 + 100), 120 * 200 / 2);
        g_ProfileScene.state = PROFILE_BROWSING;
        CloseProfile();
    }
}

TEST_F(ProfileDisplay, AvatarTab)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false);
        // Another tab serves as the baseline, so the shared background and panel cancel out in the
        // comparison.
        Show(PROFILE_TAB_COLLECTION, "ProfileAvatarBefore");
        const std::vector<uint8_t> before = frame;
        Show(PROFILE_TAB_AVATAR, "ProfileAvatar");
        const SLookEditor& e = g_LookEditor;
        EXPECT_GT(Changed(before, e.previewX - 60, e.previewY - 60, e.previewX + 60, e.previewY + 60), 400)
            << "the avatar's figure";
        CloseProfile();
    }
}

TEST_F(ProfileDisplay, StatisticsPageAndSignInPicture)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, true);
        // Set after OpenProfile, which starts the test service, and before Show, which opens the
        // page that reads them.
        testsupport::SetTestStat(35, 12);
        testsupport::SetTestStat(50, 5);
        ASSERT_TRUE(g_ProfileSignedIn);
        Show(PROFILE_TAB_STATS, "ProfileStats");
        // Toren, played most, leads the table with 12 games, 5 wins.
        ASSERT_FALSE(g_StatsPage.rows.rows.empty());
        const SStatsRow& first = g_StatsPage.rows.rows[0];
        EXPECT_EQ(first.unitId, 103);
        // 5 wins of 12 games are 0.41666, shown as 41.67% with two rounded decimals.
        EXPECT_EQ(first.games.text + " " + first.wins.text + " " + first.percentage.text, "12 5 41.67%");
        const SStatsRowLayout& L = g_StatsPage.layout;
        const int left = g_ProfileContentRect.left;
        EXPECT_TRUE(Around(left + 6, int(L.panelY[0] + L.panelHeight[0] / 2), kRowStrip, 40))
            << std::hex << Rgb(left + 6, int(L.panelY[0] + L.panelHeight[0] / 2));
        // The one pixel of slack allows for fractional heights: after a strip at 200 with height
        // 40, the next must start past 239.
        for (int k = 1; k < 4; ++k)
            EXPECT_GT(L.panelY[k], L.panelY[k - 1] + L.panelHeight[k - 1] - 1.0f) << "strip " << k << " under the last";
        CloseProfile();

        // Opened afresh without Steam, since the signed-in state belongs to the opening and the
        // same tab must now show the picture instead.
        OpenProfile(size.w, size.h, false);
        EXPECT_FALSE(g_ProfileSignedIn);
        Show(PROFILE_TAB_STATS, "ProfileStatsOffline");
        const CButton& picture = g_StatsOfflinePicture;
        // The probe point is given in a picture 512 px wide and scaled by its drawn width: at 256
        // px, k is 0.5 and the point lies 182.5 px right of and 47.5 px below the corner.
        const float k = picture.GetWidth() / 512.0f;
        const int sx = int(picture.GetX() + 365.0f * k), sy = int(picture.GetY() + 95.0f * k);
        EXPECT_TRUE(Around(sx, sy, kSocket, 40)) << std::hex << Rgb(sx, sy);
        CloseProfile();
    }
}

} // namespace
