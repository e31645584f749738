// The rules page of a local free battle on the OpenGL device with the kit's fields and pictures, at
// 1280 x 720 and 800 x 600: the chosen field's preview, the wheel of field names with its fading
// plates, the two field arrows and the rules panel; the same page in co-op; and online the lobby
// creation's failure over the lobby panel. Frames under build/frames/, checked at points inside
// and outside what was drawn.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "board/field_names.h"
#include "board/game_object.h"
#include "board/official_field_list.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "text/lobby_texts.h"
#include "profile/coop_icons.h"
#include "room/room_field_lists.h"
#include "room/room_field_preview.h"
#include "room/room_settings_page.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

class RoomFieldPageDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x5A8CC0;
    // A local rules page with field 0 chosen (or, in co-op, the first co-op field).
    void SetUpPage(int W, int H, bool coop)
    {
        Open(W, H);
        const std::string data = testsupport::GameDir() + "/data/";
        for (const auto& [archive, point] : {std::pair{"fields.pak", "officialfieldtextures"},
                                             std::pair{"animation.pak", "animation"}, std::pair{"field.pak", "field"}})
            files.Mount(data + archive, point, false);
        Eng_LoadVertexShaders();
        SVector3 down = Board_Vector(0.0f, -1.0f, 0.0f);
        Eng_SetAmbientLight(1.0f);
        Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
        Eng_SetLightDirection(0, down);
        Board_LoadFieldNameTable();
        Board_LoadFieldEventTable();
        Board_BuildFieldEventTexts();
        Board_CreateFieldList();
        Game_LoadPanelAndHomeMarkTextures();
        g_PrepareSheets[1] = Game_LoadRegistryTexture("system/prepar_pic");
        g_PrepareSheets[3] = Game_LoadRegistryTexture("system/prepar_pic3");
        g_PrepareSheets[7] = Game_LoadRegistryTexture("qzaadd/prepar_pic6");
        ASSERT_NE(nullptr, g_PrepareSheets[3]);
        g_SaveData = SSaveData();
        Game_ResetSharedSaveData();
        g_GameMode = GameModeStandard;
        RoomSetup_StartLocal(false);
        RoomSetup_Enter(false);
        if (coop)
            Room_ToggleCoopMode();
        ASSERT_GE(g_FieldChoices.size(), 2u);
        // The first field offered (not the random one).
        const auto at = std::find_if(g_FieldChoices.begin(), g_FieldChoices.end(), [](int32_t f) { return f >= 0; });
        ASSERT_NE(g_FieldChoices.end(), at);
        g_FieldChoiceIndex = int32_t(at - g_FieldChoices.begin());
        g_Room.chosenField = Room_GetChosenChoice();
        g_Room.state = ROOM_RULES;
        g_Room.hoverId = SETUP_RULE_ARROW + 1; // the first rule's next arrow
    }
    void TearDownPage()
    {
        RoomSetup_EndTextInput();
        Room_ReleaseFieldList();
        g_FieldChoices.clear();
        Board_ReleaseFieldList();
        Game_ReleasePanelTextures();
        Game_ReleaseHomeMarks();
        // The co-op icons the page's drawing loaded go with the device.
        Profile_ReleaseCoopGraphics();
        g_Room.fieldFilterWindow.reset();
        g_Room.eventFilterWindow.reset();
        g_Room.hoverId = -1;
        g_Room.state = 0;
        g_LocalRoomFlag = 0;
        g_OnlineSession = false;
        g_GameMode = GameModeStandard;
        for (int s : {1, 3, 7})
            g_PrepareSheets[s] = nullptr;
        Eng_ReleaseResourceList(&g_VertexShaderList);
        Close();
    }
    void Draw(const std::string& suffix)
    {
        BeginClearFrame(kBackground);
        RoomSetup_Draw();
        Capture(suffix);
        Eng_EndScene();
    }
    // The wheel's plate k starts at its x: left of it the page, on it the cream plate.
    void ExpectWheel(int W)
    {
        int previous = 1 << 30;
        for (int k = 0; k <= 3; ++k) {
            for (int side : {-1, 1}) {
                const SFieldWheelRow row = Room_GetFieldWheelRow(side * k);
                EXPECT_EQ(300 - int(100.0 * std::cos(0.4 * k)), row.x);
                EXPECT_EQ(255 - 60 * k, row.alpha);
                // Just right of the plate's left end the plate shows over what is behind.
                const int inside = std::abs(int(Rgb(row.x - 180, row.y + 14) & 0xFF) - int(Rgb(row.x - 200, row.y + 14) & 0xFF)) +
                                   std::abs(int((Rgb(row.x - 180, row.y + 14) >> 16) & 0xFF) -
                                            int((Rgb(row.x - 200, row.y + 14) >> 16) & 0xFF));
                EXPECT_GT(inside, 8) << W << " plate " << side * k;
                if (side == 1) {
                    EXPECT_LE(inside, previous + 8) << W << " plate " << k << " fades with its distance";
                    previous = inside;
                }
            }
        }
    }
    QZAFileOp files;
};

TEST_F(RoomFieldPageDisplay, RoomFieldPage)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, false);
        Draw(std::to_string(W));
        // The preview right of the wheel: the field's board and background, not the page's clear colour.
        EXPECT_GT(Differing(W - 300, H / 2 - 60, W - 200, H / 2 + 60, kBackground, 30), 100 * 120 * 3 / 4) << W;
        ExpectWheel(W);
        // The two arrows above and below the wheel's middle.
        EXPECT_GT(Differing(150, H / 2 - 110, 250, H / 2 - 50, Rgb(100, H / 2 - 80), 30), 1000) << W;
        EXPECT_GT(Differing(150, H / 2 + 50, 250, H / 2 + 110, Rgb(100, H / 2 + 80), 30), 1000) << W;
        // The rules panel at the lower right with the hovered rule's arrow on it.
        const int r = W - int(10 * float(W) / 800.0f), b = H - int(10 * float(H) / 600.0f) - 176, x = r - 159;
        EXPECT_GT(Differing(x - 140, b, x + 140, b + 100, kBackground, 30), 280 * 100 * 3 / 4) << W;
        EXPECT_EQ(SETUP_RULE_ARROW + 1, RoomSetup_FindElement(r - 295 + 252 + 12, b + 27 + 12)) << W;
        // Back and OK are drawn where they take clicks, dim until pointed at.
        const int y = H - int(10 * float(H) / 600.0f) - 27;
        int lit[2] = {};
        for (int i = 0; i < 2; ++i) {
            const int x = r - 190 + 120 * i;
            EXPECT_EQ(i ? SETUP_OK : SETUP_BACK, RoomSetup_FindElement(x, y)) << W;
            EXPECT_GT(Differing(x - 40, y - 12, x + 40, y + 12, kBackground, 30), 80 * 24 / 3) << W << " button " << i;
            for (int dx = -40; dx < 40; ++dx)
                lit[i] += Light(x + dx, y);
        }
        g_Room.hoverId = SETUP_OK;
        Draw(std::to_string(W) + "_ok");
        int okLit = 0;
        for (int dx = -40; dx < 40; ++dx)
            okLit += Light(r - 70 + dx, y);
        EXPECT_GT(okLit, lit[1] + 80 * 10) << W << " OK lights while pointed at";
        TearDownPage();
    }
}

TEST_F(RoomFieldPageDisplay, RoomFieldPageCoop)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, true);
        ASSERT_EQ(GameModeCoopBoss, g_GameMode);
        Draw(std::to_string(W));
        EXPECT_GT(Differing(W - 300, H / 2 - 60, W - 200, H / 2 + 60, kBackground, 30), 100 * 120 * 3 / 4) << W;
        ExpectWheel(W);
        TearDownPage();
    }
}

// The three rule names ("Default" each, as the page opens) stand between the rule arrows, one a
// row, inside the panel: locally at three sizes and on the online lobby panel. Their pixels are
// what differs from the same page with empty names.
TEST_F(RoomFieldPageDisplay, TheRuleNamesStandBetweenTheArrowsInsideThePanel)
{
    for (auto [W, H, online] : {std::tuple{1600, 900, false}, std::tuple{1280, 720, false},
                                std::tuple{800, 600, false}, std::tuple{1600, 900, true}}) {
        SCOPED_TRACE(testing::Message() << W << " x " << H << (online ? " online" : ""));
        SetUpPage(W, H, false);
        if (online) {
            g_LocalRoomFlag = 0;
            g_OnlineSession = true;
            LobbyTexts_Load();
        }
        g_Room.hoverId = -1;
        ASSERT_EQ(Room_EventSlot(0), -2);
        ASSERT_FALSE(Board_GetFieldEventTexts(-2).name.text.empty());
        Draw("names");
        const std::vector<uint8_t> named = frame;
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = 18; // no name
        Draw("empty");
        const int r = W - int(10 * float(W) / 800.0f), b = H - int(10 * float(H) / 600.0f) - 176;
        int outside = 0, rows[3] = {};
        for (int y = b - 60; y < std::min(H, b + 160); ++y)
            for (int x = r - 420; x < W; ++x) {
                const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 4;
                if (std::equal(named.begin() + long(i), named.begin() + long(i) + 3, frame.begin() + long(i)))
                    continue;
                // Right of the previous arrows (r - 271), left of the next ones (r - 43), in the
                // arrows' rows.
                const int row = (y - (b + 27)) / 25;
                if (x <= r - 271 || x >= r - 43 || y < b + 27 || row > 2)
                    ++outside;
                else
                    ++rows[row];
            }
        EXPECT_EQ(outside, 0);
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(rows[k], 20) << "row " << k;
        TearDownPage();
    }
}

// Online, the lobby creation refused: the dialog with its two buttons over the dimmed lobby panel.
TEST_F(RoomFieldPageDisplay, RoomLobbyCreateFailed)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, false);
        g_LocalRoomFlag = 0;
        g_OnlineSession = true;
        LobbyTexts_Load();
        g_Room.state = 204;
        g_Room.hoverId = 0;
        Draw(std::to_string(W));
        // The page behind is dimmed; the dialog in the middle is not.
        EXPECT_LT(Light(4, H - 4), Light(W / 2, H / 2 - 60)) << W;
        EXPECT_GT(Light(W / 2, H / 2 - 60), 150) << W;
        // The failure's text on the dialog and its two buttons below it, the hovered one brighter.
        EXPECT_GT(Differing(W / 2 - 150, H / 2 - 30, W / 2 + 150, H / 2, Rgb(W / 2, H / 2 - 80), 40), 50) << W;
        const int left = Light(W / 2 - 120, H / 2 + 110), right = Light(W / 2 + 120, H / 2 + 110);
        EXPECT_GT(left, right) << W;
        EXPECT_GT(Differing(W / 2 + 30, H / 2 + 75, W / 2 + 210, H / 2 + 115, Rgb(W / 2 + 120, 30), 30), 1000) << W;
        TearDownPage();
    }
}

// The online lobby panel marks the chosen speed under its button: speed 4's mark starts where its
// button does, right of speed 3's.
TEST_F(RoomFieldPageDisplay, TheSpeedMarkStandsUnderTheChosenSpeedsButton)
{
    const int W = 1280, H = 720;
    SetUpPage(W, H, false);
    g_LocalRoomFlag = 0;
    g_OnlineSession = true;
    LobbyTexts_Load();
    g_Room.state = 200;
    g_Room.hoverId = -1;
    const int R = W - int(10 * float(W) / 800.0f), B = H - int(10 * float(H) / 600.0f) - 176;
    g_Room.gameSpeed = 4;
    Draw("speed4");
    const uint32_t mark = 0x5A5A5Au;
    EXPECT_EQ(mark, Rgb(R - 63 + 15, B + 2)) << "speed 4's mark under its button";
    EXPECT_NE(mark, Rgb(R - 69 + 6, B + 2)) << "nothing left of speed 4's button";
    g_Room.gameSpeed = 3;
    Draw("speed3");
    EXPECT_EQ(mark, Rgb(R - 100 + 15, B + 2));
    EXPECT_NE(mark, Rgb(R - 63 + 15, B + 2));
    TearDownPage();
}

} // namespace
