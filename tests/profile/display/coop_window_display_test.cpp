// The co-op role window and the small co-op views on the OpenGL device with the kit's data, at
// 1280 x 720 and 800 x 600. The window (CoopUnlockWindow_<width>): five role buttons with their
// rating badges, the guardian's class bar, its ability list with a hovered description, the two
// hyper cards, the level line and the unlock strip; pixel checks look at the 600 x 460 window, the
// buttons at cx + (k - 2) 70, the bar's colour and the strip's icon centres. The match views
// (CoopMatchViews_<width>): role icons with levels, the boss panel at cx + 55 and the party strip.
#include <string>
#include <vector>

#include "database/head_anchors.h"
#include "database/unit_figure_drawing.h"
#include "engine/archive/qza_file_op.h"
#include "frontend/menu_hair_layers.h"
#include "frontend/room_state.h"
#include "engine/graphics/render_states.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "matchview/effect_assets.h"
#include "online/steam/steam_services.h"
#include "profile/coop_icons.h"
#include "profile/coop_progression.h"
#include "profile/coop_room_link.h"
#include "profile/coop_unlock_display.h"
#include "room/room_coop_link.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "shell/texture_registry.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/test_steam.h"

namespace {

struct SSize {
    int w, h;
};

constexpr uint32_t kBackdrop = 0x4080C0;
constexpr uint32_t kGuardianBar = 0x97CCEF;
constexpr uint32_t kUnlockIcon = 0x323648; // the strip icons' face

SInputState g_Input;

class CoopWindowDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const int w = GetParam().w, h = GetParam().h;
        StartDevice(w, h);
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        Menu_LoadMenuTexts();
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_UserSheet = Game_LoadRegistryTexture("system/user_system");
        g_ResultSheet = Game_LoadRegistryTexture("system/result_system");
        g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
        g_HudFieldSheet = Game_LoadRegistryTexture("system/game_sys_fld");
        g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info");
        Profile_LoadCoopGraphics();
        testsupport::StartTestSteam();
        // All five roles, the guardian at level 12.
        g_SaveData.CoopUnlockMark = 1;
        summer = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9));
        ASSERT_NE(summer, nullptr);
        summer->m_RewardFlags |= 2u; // the dealer class
        testsupport::SetTestStat(kCoopFirstExperienceStat + 1, Profile_CoopLevelThreshold(11));
        Profile_BuildCoopUnlockTables();
        Profile_BuildCoopRoleRatings();
        Profile_LoadCoopExperience();
        g_GameMode = GameModeCoopBoss;
        g_Players.clear();
        for (int i = 0; i < 5; ++i) {
            g_Players.emplace_back();
            g_Players.back().playerIndex = i;
            g_Players.back().unitId = 100 + i;
        }
        g_LocalPlayer = 0;
        SCoopRoomLink link;
        link.hasUnits = [] { return true; };
        link.currentUnit = [] { return int32_t(102); };
        link.input = []() -> const SInputState* { return &g_Input; };
        Profile_SetCoopRoomLink(link);
    }
    void TearDown() override
    {
        Profile_SetCoopRoomLink(SCoopRoomLink());
        g_CoopUnlockDisplay = SCoopUnlockDisplay();
        g_ResultsCoopUnlockPanel = SCoopUnlockPanel();
        summer->m_RewardFlags &= ~2u;
        g_SaveData.CoopUnlockMark = 0;
        g_Players.clear();
        g_GameMode = GameModeStandard;
        testsupport::StopTestSteam();
        Profile_ReleaseCoopGraphics();
        for (CTexture** t : {&g_UserSheet, &g_ResultSheet, &g_PrepareSheets[5], &g_HudFieldSheet, &g_HudInfoSheet}) {
            Game_ReleaseRegistrySlot(*t);
            *t = nullptr;
        }
        kitcards::ReleaseCardWorld();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    void Backdrop()
    {
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(0, 0, GetParam().w, GetParam().h, 0xFF000000u | kBackdrop);
        Eng_End2DDraw();
    }
    bool Is(int x, int y, uint32_t rgb, int tolerance = 40) const { return Near(Rgb(x, y), rgb, tolerance); }

    QZAFileOp files;
    CQZAEvent_Summer2019* summer = nullptr;
};

TEST_P(CoopWindowDisplay, CoopUnlockWindow)
{
    const int cx = GetParam().w / 2, cy = GetParam().h / 2;
    SCoopUnlockDisplay& d = g_CoopUnlockDisplay;
    d.Build();
    d.SelectRole(1);
    ASSERT_TRUE(d.roleHyperAvailable);
    d.visible = true;
    // One frame lays the ability buttons out; then the pointer rests on the last ability, whose
    // description box stands clear of the role buttons.
    Backdrop();
    Profile_DrawCoopUnlockDisplay();
    ASSERT_EQ(d.panels[1].abilityButtons.size(), 3u);
    const CButton& last = d.panels[1].abilityButtons[2];
    g_PointerX = g_Input.pointerX = int(last.GetX()) + 10;
    g_PointerY = g_Input.pointerY = int(last.GetY() + last.GetHeight() / 2.0f);
    Profile_UpdateCoopUnlockDisplay();
    ASSERT_NE(d.hoveredAbilityText, nullptr);
    ASSERT_TRUE(d.visible);
    Backdrop();
    Profile_DrawCoopUnlockDisplay();
    Capture("_" + std::to_string(GetParam().w));

    // Dimmed around the window, the window's paper inside its edge.
    const uint32_t dim = 0x204060;
    EXPECT_TRUE(Is(cx - 310, cy + 200, dim, 12)) << std::hex << Rgb(cx - 310, cy + 200);
    EXPECT_TRUE(Is(cx + 310, cy - 200, dim, 12)) << std::hex << Rgb(cx + 310, cy - 200);
    EXPECT_TRUE(Is(cx, cy - 226, dim, 12)) << std::hex << Rgb(cx, cy - 226);
    const uint32_t paper = Rgb(cx - 280, cy + 100);
    EXPECT_FALSE(Near(paper, dim, 40)) << std::hex << paper;
    EXPECT_TRUE(Is(cx + 280, cy + 100, paper, 12));
    EXPECT_TRUE(Is(cx - 280, cy - 200, paper, 12));

    // Five role buttons, 70 apart on cy - 170, each a role disc on the paper.
    for (int k = 0; k < 5; ++k) {
        const int bx = Profile_CoopRoleButtonX(cx, k, 5);
        EXPECT_FALSE(Is(bx - 20, cy - 170, paper, 30)) << "button " << k << " " << std::hex << Rgb(bx - 20, cy - 170);
    }
    EXPECT_TRUE(Is(cx - 250, cy - 170, paper, 12)) << "no sixth button";

    // The guardian's class bar across the window.
    EXPECT_TRUE(Is(cx - 280, cy - 100, kGuardianBar, 4)) << std::hex << Rgb(cx - 280, cy - 100);
    EXPECT_TRUE(Is(cx + 280, cy - 100, kGuardianBar, 4)) << std::hex << Rgb(cx + 280, cy - 100);

    // The two hyper cards left of the list.
    EXPECT_FALSE(Is(cx - 210, cy - 10, paper, 30)) << std::hex << Rgb(cx - 210, cy - 10);
    EXPECT_FALSE(Is(cx - 190, cy + 25, paper, 30)) << std::hex << Rgb(cx - 190, cy + 25);

    // The strip: each icon's face at its centre's left, spaced 520 / (n + 1).
    const std::vector<SUnlockIcon>& icons = d.panels[1].icons;
    ASSERT_FALSE(icons.empty());
    const float s = 520.0f / float(icons.size() + 1);
    for (size_t k = 0; k < icons.size(); ++k) {
        const int ix = cx - 260 + int(s * float(k + 1));
        EXPECT_TRUE(Is(ix - 15, cy + 195, kUnlockIcon, 40)) << "icon " << k << " " << std::hex << Rgb(ix - 15, cy + 195);
    }
    // The level line's role icon at half size, its top left corner at (cx - 205, cy + 106).
    EXPECT_FALSE(Is(cx - 189, cy + 122, paper, 30)) << std::hex << Rgb(cx - 189, cy + 122);
    EXPECT_TRUE(Is(cx - 215, cy + 110, paper, 12)) << std::hex << Rgb(cx - 215, cy + 110);
    // The strip's bar shows between the middle two icons.
    EXPECT_TRUE(Is(cx, cy + 195, 0xFFCF8A, 40)) << std::hex << Rgb(cx, cy + 195);
    // The description box over the list.
    EXPECT_FALSE(Is(cx, int(last.GetY()) - 30, paper, 4));
}

TEST_P(CoopWindowDisplay, CoopMatchViews)
{
    const int cx = GetParam().w / 2;
    for (int i = 0; i < 4; ++i) {
        g_Players[size_t(i)].coopRole = i;
        g_Players[size_t(i)].coopLevel = 5 + 5 * i;
        g_Players[size_t(i)].controllerKind = i < 2 ? 1 : 0;
    }
    g_Players[4].controllerKind = 3;
    g_Players[4].hp = g_Players[4].maxHp = 20;
    Profile_PrepareCoopMatch();
    // The room's own link draws the party's heads with its figures.
    View_LoadEffectShaders();
    SFigureDrawHooks hooks;
    hooks.bodyShader = [] { return g_BodyShader; };
    hooks.drawHairLayer = Menu_DrawHairLayer;
    Db_SetFigureDrawHooks(hooks);
    Db_BuildHeadAnchorTable();
    Room_InstallCoopRoomLink();
    Profile_GetCoopRoomLink().resetPartyFigures();
    Backdrop();
    // Beside the four player windows down the left side, as the match display puts them.
    for (int i = 0; i < 4; ++i)
        Profile_DrawCoopRoleAndLevel(40, 150 + 100 * i, 0.0f, i, g_Players[size_t(i)].coopLevel);
    Profile_DrawCoopBossPanel();
    g_OnlineSession = true;
    Profile_DrawCoopPartyStrip(cx - 100, GetParam().h - 60);
    g_OnlineSession = false;
    Capture("_" + std::to_string(GetParam().w));
    Profile_GetCoopRoomLink().resetPartyFigures();
    g_Room.coopPartyFigures.clear();
    Db_SetFigureDrawHooks({});
    View_ReleaseEffectShaders();

    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Is(30, 140 + 100 * i, kBackdrop, 20)) << "role icon " << i;
    // The boss panel's plate centred on cx + 55 at the top, and its caption.
    EXPECT_FALSE(Is(cx + 55, 60, kBackdrop, 20)) << std::hex << Rgb(cx + 55, 60);
    // The party strip: the two players' heads, then two empty seats.
    const int y = GetParam().h - 60;
    for (int i = 0; i < 2; ++i) {
        const int sx = cx - 100 + 10 + 45 * i;
        int ink = 0;
        for (int py = y; py < y + 26; ++py)
            for (int px = sx; px < sx + 40; ++px)
                ink += Is(px, py, kBackdrop, 20) ? 0 : 1;
        EXPECT_GT(ink, 200) << "head " << i;
    }
    for (int i = 2; i < 4; ++i) {
        const int sx = cx - 100 + 10 + 45 * i + 4;
        EXPECT_FALSE(Is(sx + 20, y + 20, kBackdrop, 20)) << "seat " << i << " " << std::hex << Rgb(sx + 20, y + 20);
    }
    EXPECT_TRUE(Is(cx - 100 + 10 + 45 * 4 + 30, y + 20, kBackdrop, 10)) << "the strip ends after four seats";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoopWindowDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) { return std::to_string(i.param.w); });

} // namespace
