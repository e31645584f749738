// The profile's gallery on the OpenGL device with the kit's data, at 1280 x 720 and 800 x 600: each
// page drawn into build/frames/Gallery<Page>_<width>.png. Pixel checks look at the nine thumbnail
// cells of the first page, the edges of a picture fitted into the viewer on its white backdrop,
// the story and episode lists, the playing mark and the singer, the figure square's bob, the
// voice list, the talking figure and the minion's button.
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


#include "frontend/unit_picker.h"
#include "profile/gallery_texts.h"
#include "profile/scene/gallery_state.h"
#include "sound/character_voices.h"
#include "sound/music_player.h"
#include "sound/voice_tables.h"
#include "shell/seasonal_events.h"

namespace {

// Opens the profile scene on a real device, drives the gallery through its global state and
// compares captured frames pixel by pixel. Every test loops over both window sizes, with
// OpenProfile and CloseProfile around each pass, because the device and the globals are set up
// anew for a size. Show draws the scene and refills the fixture's frame buffer; a test copies that
// buffer as a reference, changes the state, shows again and counts the differing pixels with
// Changed. Screen rectangles are read after a Show, since anchored items get their places while
// being drawn.
struct SSize {
    int w, h;
};
constexpr SSize kSizes[] = {{1280, 720}, {800, 600}};

CTexture** const kSheets[] = {&g_UserSheet, &g_OptionsSheet, &g_PrepareSheets[5], &g_UiButtonsTexture,
                              &g_LetterTexture, &g_SmallLetterTexture};
// Runs parallel to kSheets: OpenProfile loads path i into slot i, so both arrays need the same
// length and order.
const char* const kSheetPaths[] = {"system/user_system", "system/config_system", "system/prepar_pic5",
                                   "system/ui_buttons",  "system/letter",        "system/letterS"};

// Every ending reached and every event done: seventeen pictures, two pages.
void UnlockAll()
{
    // The events are reached through global lookups and outlive a pass, so they are reset before
    // being marked as done.
    Season_ResetAllEvents();
    // Entries are appended, not replaced. This relies on OpenProfile having assigned a fresh
    // SSaveData just before it calls the setup.
    for (int32_t stage : {106, 206, 306, 406, 1006, 1106, 1210, 1806, 103})
        g_SaveData.StageProgress.push_back({stage, 4});
    for (int32_t id = 1; id <= 9; ++id)
        if (CQZAEvent* e = Season_GetEventById(id)) {
            e->SetCompleted();
            e->SetProgress(0);
        }
}

// The usual hooks are left empty because the device needs a size, and one test runs through
// several; OpenProfile and CloseProfile take their place and must be called in pairs.
class GalleryDisplay : public DisplayGraphics {
protected:
    void SetUp() override {}
    void TearDown() override {}
    // The setup callable runs after the save data has its defaults and before Profile_EnterScene,
    // so what it unlocks is already there when the scene is entered.
    template <typename Setup>
    void OpenProfile(int w, int h, bool steam, Setup setup)
    {
        StartDevice(w, h);
        Eng_InitModels();
        Eng_SetAmbientLight(1.0f);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_LoadVertexShaders();
        QZAFileOp files;
        kitcards::MountArchives(files);
        for (const char* pak : {"ending", "gallery"})
            files.Mount(testsupport::GameDir() + "/data/" + pak + ".pak", pak, false);
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        // The scales are relative to 800 x 600: 1280 x 720 gives 1.6 and 1.2, so the two axes
        // differ there, while 800 x 600 gives 1 for both.
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_BorderlessMode = 0;
        g_UpdatesPerFrame = 1;
        g_ScreenFade = SFadeLayer();
        kitcards::LoadCardWorld();
        Db_BuildHeadAnchorTable();
        View_LoadEffectShaders();
        SFigureDrawHooks hooks;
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
        Gallery_LoadTexts();
        if (steam)
            testsupport::StartTestSteam();
        g_Snowfall = SSnowfall();
        // Starts from an empty save so that nothing from the previous size remains. The setup has
        // to come later, or this assignment would wipe its unlocks.
        g_SaveData = SSaveData();
        g_SaveData.CurrentUnit = 103;
        g_SaveData.StartingUnit = 103;
        g_SaveData.UnitLooks = {SUnitLook(), SUnitLook()};
        g_SaveData.Stars = 120;
        // Ownership is a list with one entry per copy, so card 5 is owned three times.
        for (int32_t id : {1, 2, 3, 4, 5, 5, 5, 6, 7, 8})
            g_SaveData.OwnedCards.push_back(id);
        Game_SetSlotDefaultName(0, g_SaveData.PlayerName);
        g_SaveData.LastTimeStamp = int64_t(std::time(nullptr)); // no play time passes at the write
        for (const auto& [id, card] : g_CardDefs)
            if (card.kind == CARD_KIND_UNIT && card.unitId == 103)
                g_SaveData.OwnedCards.push_back(id); // Toren's card: Toren is among the avatar units
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        setup();
        g_Game.sceneId = SCENE_PROFILE;
        g_Game.sceneInit = 1;
        Profile_EnterScene();
        // Reset a second time, after the scene was entered, so that a fade begun on entry cannot
        // tint the captured frames.
        g_ScreenFade = SFadeLayer();
        // Puts the scene straight into browsing, so that the tests need not run updates to get
        // there.
        g_ProfileScene.state = PROFILE_BROWSING;
    }
    void CloseProfile()
    {
        Gallery_Leave();
        // The voice test may add tables of its own to this global; clearing it keeps them out of
        // the next pass.
        g_VoiceTables.clear();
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
        // The base teardown comes last, after the textures, shaders and models that were made on
        // its device have been released.
        DisplayGraphics::TearDown();
    }
    void Show(const std::string& name)
    {
        // The tab is forced at each call, so tests only choose the page inside the gallery.
        g_ProfileScene.tab = PROFILE_TAB_GALLERY;
        Profile_DrawScene();
        // Overwrites frame, so a reference image has to be copied before the next Show. The width
        // in the file name keeps the two sizes apart, as in GalleryViewer_1280.
        Capture();
        testsupport::SaveFramePng(name + "_" + std::to_string(frameWidth), frameWidth, frameHeight, frame);
    }
    // One update with a left click on the button where it was last drawn.
    static void Click(const CBasicSprite& b)
    {
        // The rectangle dates from the last draw, so the page with the button has to be shown
        // before it is clicked.
        const SIntRect r = b.GetScreenRect();
        g_PointerX = (r.left + r.right) / 2;
        g_PointerY = (r.top + r.bottom) / 2;
        g_ProfileScene.input.leftButton = INPUT_PRESSED;
        Gallery_Update();
        // The press lasts for one update; left set, the next Gallery_Update would see another
        // click.
        g_ProfileScene.input.leftButton = 0;
        Park();
    }
    // Rests the pointer in the top left corner, away from the buttons, so that no hover effect
    // gets into a compared frame.
    static void Park()
    {
        g_PointerX = g_PointerY = 3;
    }
    bool White(int x, int y) const { return Near(Rgb(x, y), 0xFFFFFF, 12); }
    // Counts the pixels in a rectangle that differ from an earlier frame of the same size. Right
    // and bottom edges are exclusive, and parts outside the frame are clipped. A rectangle with
    // left beyond right counts 0.
    int Changed(const std::vector<uint8_t>& before, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(frameHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(frameWidth, x1); ++x) {
                // Four bytes per pixel, of which the first three are compared. The sum of their
                // differences must pass 24: a change of 8 in each channel makes exactly 24 and
                // does not count, 9 + 8 + 8 = 25 does.
                const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
                n += std::abs(int(frame[i]) - before[i]) + std::abs(int(frame[i + 1]) - before[i + 1]) +
                             std::abs(int(frame[i + 2]) - before[i + 2]) >
                     24;
            }
        return n;
    }
};

TEST_F(GalleryDisplay, ImagesGridAndViewer)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false, UnlockAll);
        Park();
        ASSERT_EQ(g_Gallery.imageCount, 17);
        g_Gallery.imagePage = 5; // a page without pictures, to compare with
        Gallery_UpdateImagesPage();
        // Cleared after the update, because Gallery_UpdateImagesPage is what fills in the label.
        g_Gallery.imagePageText = STextObject(); // and without the page label
        Show("GalleryImagesEmpty");
        const std::vector<uint8_t> empty = frame;
        g_Gallery.imagePage = 0;
        Gallery_UpdateImagesPage();
        Show("GalleryImages");
        // Nine cells to a page: seventeen pictures fill the first page and leave eight for the
        // second.
        EXPECT_EQ(g_Gallery.imagePageText.text, "1 / 2");
        const int lx = Gallery_CentreX(), ly = g_Gallery.panelBottom - 15;
        EXPECT_GT(Changed(empty, lx - 4, ly - 12, lx + 60, ly + 12), 20) << "the page label \"1 / 2\"";
        for (int k = 0; k < 9; ++k) {
            const SIntRect r = g_Gallery.images[size_t(k)].thumbnail.GetScreenRect();
            const int area = (r.right - r.left) * (r.bottom - r.top);
            // The cell is inset by 2 pixels to keep its border out, and over half of its area must
            // differ from the empty page. A cell of 100 x 80 would need more than 4000 changed
            // pixels.
            EXPECT_GT(Changed(empty, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2), area / 2) << "cell " << k;
            EXPECT_FALSE(White((r.left + r.right) / 2, (r.top + r.bottom) / 2)) << "the picture in cell " << k;
            // Skips the first column, whose predecessor is the last cell of the row above. The
            // others must start to the right of their left neighbour.
            if (k % 3) {
                EXPECT_GT(r.left, g_Gallery.images[size_t(k - 1)].thumbnail.GetScreenRect().right) << k;
            }
        }
        // A 2048 x 1530 picture fitted and centred on the white backdrop.
        int index = -1;
        // Searched by name, so the test does not depend on the picture's place in the list.
        for (size_t k = 0; k < g_Gallery.images.size(); ++k)
            if (g_Gallery.images[k].name == "dazuzuzarar")
                index = int(k);
        ASSERT_GE(index, 0);
        Gallery_ImageEntryInput(g_Gallery.images[size_t(index)], index, true);
        ASSERT_NE(g_Gallery.viewerPicture.GetTexture(), nullptr);
        // The pointer rests at the right edge, 100 pixels below the row that is sampled further
        // down, so it cannot cover a tested pixel.
        g_PointerX = size.w - 3;
        g_PointerY = size.h / 2 + 40;
        Show("GalleryViewer");
        const SIntRect p = g_Gallery.viewerPicture.GetScreenRect();
        // The smaller ratio wins so that the whole picture fits. At 1280 x 720 that is 720 / 1530,
        // about 0.47, giving a picture some 964 pixels wide; at 800 x 600 it is 800 / 2048, about
        // 0.39, which fills the width.
        const float s = std::min(float(size.w) / 2048.0f, float(size.h) / 1530.0f);
        EXPECT_NEAR(p.right - p.left, 2048.0f * s, 2.0f);
        EXPECT_NEAR(p.bottom - p.top, 1530.0f * s, 2.0f);
        EXPECT_NEAR((p.left + p.right) / 2, size.w / 2, 1);
        EXPECT_NEAR((p.top + p.bottom) / 2, size.h / 2, 1);
        const int my = size.h / 2 - 60;
        // Only a picture narrower than the window has white at its sides. At 1280 the margin is
        // about 158 pixels; at 800 there is none, and sampling at p.left - 4 would leave the
        // frame.
        if (p.left > 4) {
            EXPECT_TRUE(White(p.left - 4, my)) << std::hex << Rgb(p.left - 4, my);
            EXPECT_TRUE(White(p.right + 3, my)) << std::hex << Rgb(p.right + 3, my);
        }
        EXPECT_FALSE(White(p.left + 6, my)) << std::hex << Rgb(p.left + 6, my);
        EXPECT_FALSE(White(p.right - 7, my)) << std::hex << Rgb(p.right - 7, my);
        EXPECT_FALSE(White(size.w / 2, p.top + 6));
        CloseProfile();
    }
}

TEST_F(GalleryDisplay, StoryAndEpisodes)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false, UnlockAll);
        Park();
        // A page without pictures serves as the bare panel that the story rows are compared with.
        g_Gallery.imagePage = 5;
        Show("GalleryStoryBefore");
        const std::vector<uint8_t> before = frame;
        g_Gallery.currentTab = 1;
        Show("GalleryStory");
        Show("GalleryStory"); // anchored rows take their places when drawn
        const SGalleryCutsceneEntry& first = g_Gallery.cutscenes[0];
        const SIntRect t = first.titleButton.GetScreenRect();
        EXPECT_GT(Changed(before, t.left, t.top, t.right, t.bottom), (t.right - t.left) * (t.bottom - t.top) / 3);
        // A mirrored icon can report its left edge beyond its right, for which Changed would count
        // 0; hence the min and max below.
        const SIntRect f = g_Gallery.cutscenes[4].faceIcon.GetScreenRect();
        EXPECT_GT(Changed(before, std::min(f.left, f.right), f.top, std::max(f.left, f.right), f.bottom), 100)
            << "the fifth row's face";
        const std::vector<uint8_t> stories = frame;
        Click(first.titleButton);
        ASSERT_TRUE(Gallery_IsShowingEpisodes());
        Show("GalleryEpisodes");
        Show("GalleryEpisodes");
        EXPECT_EQ(g_Gallery.episodeCount, 12); // the first campaign cleared: six episodes of two scenes
        const SIntRect e = g_Gallery.episodes[1].captionButton.GetScreenRect();
        // Compared with the story list, not with the bare panel: this proves that the episodes
        // have replaced the story rows.
        EXPECT_GT(Changed(stories, e.left, e.top, e.right, e.bottom), 50) << "the second row's caption";
        CloseProfile();
    }
}

TEST_F(GalleryDisplay, MusicPlayerWithTheSinger)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false, UnlockAll);
        Park();
        g_MusicTrack = 1;
        g_Gallery.currentTab = 2;
        // The figure's square moves with this counter, so it is held at 0 for the idle and the
        // playing frame alike. Their difference is then the singer and not the bob.
        g_ProfileScene.frameCounter = 0;
        Show("GalleryMusicIdle");
        Show("GalleryMusicIdle");
        const std::vector<uint8_t> idle = frame;
        const SFigureRect r0 = Gallery_FigureRect();
        SGalleryTrackEntry& entry = g_Gallery.tracks[1];
        Click(entry.titleButton);
        g_MusicTrack = entry.track; // the music player answers the request
        // The click itself only raises this request flag; the test changed g_MusicTrack by hand,
        // since no music player runs here.
        EXPECT_TRUE(g_Gallery.musicChanged);
        Show("GalleryMusic");
        EXPECT_GT(Changed(idle, r0.x0, r0.y0, r0.x1, r0.y1), 800) << "the singer sings";
        const SIntRect icon = entry.playingIcon.GetScreenRect();
        const int ix = (icon.left + icon.right) / 2, iy = (icon.top + icon.bottom) / 2;
        EXPECT_GT(Changed(idle, icon.left, icon.top, icon.right, icon.bottom), 10) << "the playing mark";
        // Two ways to pass, because the exact centre of the mark need not be white: otherwise more
        // than 5 pixels in the 12 x 12 box around it must have changed.
        EXPECT_TRUE(Near(Rgb(ix, iy), 0xFFFFFF, 60) || Changed(idle, ix - 6, iy - 6, ix + 6, iy + 6) > 5);
        // The figure square bobs: its top goes up and down with the frame counter.
        const std::vector<uint8_t> f0 = frame;
        g_ProfileScene.frameCounter = 37;
        const SFigureRect r37 = Gallery_FigureRect();
        Show("GalleryMusicBob");
        EXPECT_NE(r37.y0, r0.y0);
        // The bottom edge stays put while the top moves, so the square changes its height instead
        // of sliding.
        EXPECT_EQ(r37.y1, r0.y1);
        // Starts at the higher of the two tops, so that the compared area covers the figure in
        // both frames.
        EXPECT_GT(Changed(f0, r0.x0, std::min(r0.y0, r37.y0), r0.x1, r0.y1), 100);
        CloseProfile();
    }
}

TEST_F(GalleryDisplay, VoicePlayerWithTheTalkingFigure)
{
    for (const SSize& size : kSizes) {
        SCOPED_TRACE(size.w);
        OpenProfile(size.w, size.h, false, [] {});
        Park();
        g_Gallery.currentTab = 2;
        g_Gallery.soundTestTab = 1;
        // Without voice clips in the list, a small table is made up: three categories with three
        // clips each, nine in all, enough for the five demanded below.
        if (g_Gallery.voiceClips.empty()) {
            SVoiceTable& t = g_VoiceTables[Snd_GetVoiceIndexForUnit(101)];
            for (int c : {0, 1, 2})
                for (int k = 0; k < 3; ++k)
                    t.categories[c].clips[k];
            Gallery_WalkVoiceClips(101, 101, false);
        }
        ASSERT_GE(g_Gallery.voiceClips.size(), 5u);
        Show("GalleryVoicesBefore");
        // The second of two draws becomes the reference, once the rows have taken their places.
        Show("GalleryVoices");
        const std::vector<uint8_t> still = frame;
        const SIntRect c = g_Gallery.voiceClips[2].button.GetScreenRect();
        EXPECT_LT(c.top, c.bottom);
        const SFigureRect r = Gallery_FigureRect();
        // Pose and time are set directly, so the check needs no clip to be played.
        g_Gallery.talkingPose = 5;
        g_Gallery.talkingTime = 0.01f;
        Show("GalleryVoicesTalking");
        EXPECT_GT(Changed(still, r.x0, r.y0, r.x1, r.y1), 300) << "the figure takes the line's pose";
        // Back to the resting pose before the minion frames are drawn.
        g_Gallery.talkingPose = 0;
        // The unit with a minion shows its voice-set button.
        g_UnitPicker.pickedUnit = 20027;
        // The picked unit has to be set first, as this call takes the voice character from the
        // picker.
        Gallery_ChangeVoiceCharacter();
        Show("GalleryVoicesMinion");
        Show("GalleryVoicesMinion");
        const SIntRect m = g_Gallery.minionToggleButton.GetScreenRect();
        // The reference frame shows the earlier unit, so a quarter of the button's area must have
        // changed for the button to count as drawn.
        EXPECT_GT(Changed(still, m.left, m.top, m.right, m.bottom), (m.right - m.left) * (m.bottom - m.top) / 4);
        // The picker is a global that CloseProfile does not reset, so the choice is undone here
        // for the next size.
        g_UnitPicker.pickedUnit = 0;
        CloseProfile();
    }
}

} // namespace
