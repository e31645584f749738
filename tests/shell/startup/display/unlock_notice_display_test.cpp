// The pop-up notices on the OpenGL device with the kit's data, at 1280 x 720 and 800 x 600, each
// over a plain menu-coloured screen: kinds 1 (four figures), 2 (a field with its preview), 3 (the
// dice landed), 4 (a home mark's picture, also beside a header picture), 7 (a card), 8 (a message
// with its picture) and 9 (a pet notice with its figure; the pets themselves are not drawn yet). Frames go to
// build/frames/UnlockNotice_<kind>_<width>.png; pixel checks look at the veil, the band and its
// stripes, the title strip and the content's place.
#include "board/field_names.h"
#include "board/field_particles.h"
#include "board/official_field_list.h"
#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_texts.h"
#include "engine/graphics/render_states.h"
#include "frontend/unlock_popup.h"
#include "matchview/card_textures.h"
#include "shell/board_piece_textures.h"
#include "shell/base/frame_globals.h"
#include "frontend/screen_records.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/frame_capture.h"
#include "database/card_label_caches.h"

namespace {

constexpr uint32_t kScreen = 0xFFF2DFu; // the main menu's paper
constexpr int kDice = 5;
constexpr int kHomeMark = 3;
constexpr int kField = 0;

struct SSize {
    int w, h;
};

class UnlockNoticeDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        QZAFileOp files;
        const std::string data = testsupport::GameDir() + "/data/";
        for (const auto& [archive, point] : {std::pair{"cards.pak", "cards/"}, {"fields.pak", "officialfieldtextures"},
                                             {"animation.pak", "animation"}, {"field.pak", "field"}})
            files.Mount(data + archive, point, false);
        Db_LoadCardMiscLabels();
        Db_LoadUnitTexts();
        Db_LoadCardTexts();
        Db_LoadCardArtists();
        Text_LoadUnitGameLabels();
        Db_BuildCardTable();
        Text_BuildCardNameLabels();
        View_LoadCardFrameTextures();
        Board_LoadParticleTextures();
        Board_LoadFieldNameTable();
        Board_CreateFieldList();
        g_DiceTextures[kDice] = Game_LoadRegistryTexture(Game_GetDiceSkinPath(kDice));
        g_NoticePictures[kHomeMark] = Game_LoadRegistryTexture(Game_GetNoticePicturePath(kHomeMark));
        m_Header = Game_LoadRegistryTexture("qzaadd/summer2018_logo");
        m_Message = Game_LoadRegistryTexture("qzaadd/5year_anniv_unlock");
    }
    void TearDown() override
    {
        Menu_CloseUnlockPopup();
        Game_ReleaseRegistrySlot(m_Header);
        Game_ReleaseRegistrySlot(m_Message);
        Game_ReleaseRegistrySlot(g_DiceTextures[kDice]);
        Game_ReleaseRegistrySlot(g_NoticePictures[kHomeMark]);
        Board_ReleaseFieldList();
        Board_ReleaseParticleTextures();
        View_ReleaseCardGraphics();
        Text_ReleaseCardCreditAtlases();
        Text_ReleaseUnitGameAtlases();
        Text_ReleaseCardNameAtlases();
        Close();
    }
    // Opens the notice, runs `updates` of it and draws one frame over the menu's paper.
    void Show(const SUnlockPopup& p, int updates, const std::string& name)
    {
        Menu_OpenUnlockPopup(p);
        for (int i = 0; i < updates; ++i)
            Menu_UpdateUnlockPopup();
        ASSERT_TRUE(Eng_BeginScene());
        Eng_SetViewport(0, 0, g_ResolutionWidth, g_ResolutionHeight);
        Eng_ClearColor(0xFF000000u | kScreen);
        Eng_ClearDepth(1.0f);
        Menu_DrawUnlockPopup();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("UnlockNotice_" + name + "_" + std::to_string(GetParam().w), frameWidth,
                                  frameHeight, frame);
        Eng_Present();
    }
    static SUnlockPopup Notice(int kind, const char* text)
    {
        SUnlockPopup p = Menu_InitUnlockPopup();
        p.kind = kind;
        p.text = text;
        return p;
    }
    int W() const { return GetParam().w; }
    int H() const { return GetParam().h; }
    int Cx() const { return W() / 2; }
    int Cy() const { return H() / 2; }
    // Pixels of the rectangle that differ from the veiled paper and from the band.
    int Drawn(int l, int t, int r, int b) const
    {
        const uint32_t veiled = 0x7F7970u, band = Rgb(2, Cy() - 100);
        int n = 0;
        for (int y = t; y < b; y += 2)
            for (int x = l; x < r; x += 2)
                n += !Near(Rgb(x, y), veiled, 12) && !Near(Rgb(x, y), band, 40);
        return n;
    }
    // The veil, the band of the kind's colour with its lines, the prompt.
    void ExpectFrame(uint32_t bandTop)
    {
        EXPECT_TRUE(Near(Rgb(4, 4), 0x7F7970u, 6)) << std::hex << Rgb(4, 4);         // veiled paper
        EXPECT_TRUE(Near(Rgb(4, Cy() - 130), 0x7F7970u, 6));                         // above the band
        EXPECT_TRUE(Near(Rgb(4, Cy() - 60), bandTop & 0xFFFFFF, 40)) << std::hex << Rgb(4, Cy() - 60);
        EXPECT_TRUE(Near(Rgb(4, Cy() + 110), 0xFFFFFF, 60)) << std::hex << Rgb(4, Cy() + 110); // to white
        EXPECT_TRUE(Near(Rgb(4, Cy() - 120), 0x646464, 8));                          // the grey lines
        EXPECT_TRUE(Near(Rgb(4, Cy() + 120), 0x646464, 8));
        // The prompt about (cx, H - 70).
        EXPECT_GT(Drawn(Cx() - 150, H() - 80, Cx() + 150, H() - 60), 30);
    }
    // The title strip above the band at (cx - 149, cy - 175)-(cx + 149, cy - 65): drawn inside,
    // nothing just left of it.
    void ExpectTitleStrip()
    {
        EXPECT_GT(Drawn(Cx() - 120, Cy() - 160, Cx() + 120, Cy() - 125), 400);
        EXPECT_TRUE(Near(Rgb(Cx() - 160, Cy() - 150), 0x7F7970u, 6));
    }

    CTexture* m_Header = nullptr;
    CTexture* m_Message = nullptr;
};

TEST_P(UnlockNoticeDisplay, EveryKind)
{
    {
        SCOPED_TRACE("kind 1");
        Show(Notice(UNLOCK_POPUP_LOOKS, "New looks"), 30, "1");
        ExpectFrame(0xFFCF8A);
        ExpectTitleStrip();
        // Four figures 130 px apart about the centre, between cy - 128 and cy + 110.
        for (int i = 0; i < 4; ++i)
            EXPECT_GT(Drawn(Cx() - 195 + 130 * i - 30, Cy() - 40, Cx() - 195 + 130 * i + 30, Cy() + 60), 40) << i;
    }
    {
        SCOPED_TRACE("kind 2");
        Show(Menu_MakeFieldPopup({kField}, nullptr), 5, "2");
        // No band: the field preview fills (0, cy - H/6)-(W, cy + H/6) between two grey lines.
        EXPECT_TRUE(Near(Rgb(4, Cy() - H() / 6), 0x646464, 8));
        EXPECT_TRUE(Near(Rgb(4, Cy() + H() / 6), 0x646464, 8));
        EXPECT_FALSE(Near(Rgb(Cx(), Cy()), 0x7F7970u, 6));
        EXPECT_TRUE(Near(Rgb(4, Cy() - H() / 6 - 12), 0x7F7970u, 6));
        ExpectTitleStrip();
    }
    {
        SCOPED_TRACE("kind 3");
        SUnlockPopup p = Notice(UNLOCK_POPUP_DICE, "A new dice");
        p.unitId = 101;
        p.diceId = kDice;
        Show(p, 210, "3");
        ExpectFrame(0xA4FFA4);
        ExpectTitleStrip();
        ASSERT_EQ(g_UnlockPopupState.dice.bounces, 1);
        // The dice rests at (cx - 80, cy + 38 .. cy + 102); the figure stands above it.
        EXPECT_GT(Drawn(Cx() - 80 - 28, Cy() + 42, Cx() - 80 + 28, Cy() + 98), 150);
        EXPECT_GT(Drawn(Cx() - 80 - 40, Cy() - 80, Cx() - 80 + 40, Cy() + 20), 100);
    }
    {
        SCOPED_TRACE("kind 4");
        SUnlockPopup p = Notice(UNLOCK_POPUP_PICTURE, "A new home mark");
        p.pictureIndex = kHomeMark;
        Show(p, 10, "4");
        ExpectFrame(0xFFCF8A);
        ExpectTitleStrip();
        // The picture, 256 px square about (cx, cy + 25).
        EXPECT_GT(Drawn(Cx() - 60, Cy() - 35, Cx() + 60, Cy() + 85), 1000);
        // Beside a header picture: the header above, strip A right of the picture at (cx - 150, cy).
        p.headerPicture = m_Header;
        Show(p, 10, "4_header");
        EXPECT_GT(Drawn(Cx() - 240, Cy() - 320, Cx() + 240, Cy() - 180), 1000);
        EXPECT_GT(Drawn(Cx() - 200, Cy() - 60, Cx() - 100, Cy() + 60), 500);
        EXPECT_GT(Drawn(Cx(), Cy() - 60, Cx() + 220, Cy() + 20), 500);
    }
    {
        SCOPED_TRACE("kind 7");
        SUnlockPopup p = Notice(UNLOCK_POPUP_CARD, "A new card");
        p.cardIds = {50};
        Show(p, 10, "7");
        ExpectFrame(0xFFCF8A);
        ExpectTitleStrip();
        const int y = H() < 720 ? Cy() + 60 : Cy() + 88;
        EXPECT_GT(Drawn(Cx() - 60, y - 80, Cx() + 60, y + 80), 1500);
    }
    {
        SCOPED_TRACE("kind 8");
        SUnlockPopup p = Notice(UNLOCK_POPUP_MESSAGE, "Thank you for five years of play! A mark of thanks is yours.");
        p.pictures = {m_Message};
        Show(p, 10, "8");
        ExpectFrame(0xFFCF8A);
        ExpectTitleStrip();
        // The text right of cx - 30, the picture left of cx - 50.
        EXPECT_GT(Drawn(Cx() - 20, Cy() - 70, Cx() + 200, Cy() - 30), 60);
        EXPECT_GT(Drawn(Cx() - 250, Cy() - 60, Cx() - 60, Cy() + 60), 300);
    }
    {
        SCOPED_TRACE("kind 9");
        SUnlockPopup p = Notice(UNLOCK_POPUP_PETS, "A new friend");
        p.unitId = 100;
        p.petIds = {4};
        Show(p, 10, "9");
        ExpectFrame(0xFFB7D4);
        ExpectTitleStrip();
        // Strip A right of the centre, the figure left of it.
        EXPECT_GT(Drawn(Cx() + 60, Cy() - 70, Cx() + 300, Cy() + 30), 800);
        EXPECT_GT(Drawn(Cx() - 110, Cy() - 60, Cx() - 30, Cy() + 60), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnlockNoticeDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
