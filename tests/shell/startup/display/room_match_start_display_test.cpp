// A match started the room's way (the records the deck page's OK hands to the match) shows what
// the command line's match run shows: the units' figures on the board, the faces in the player
// windows and the names on their plates. The frame (build/frames/RoomMatchStart.png) is
// checked against the same frame drawn from the records as the room's match used to start them:
// no figures loaded, blank plates.
#include <algorithm>

#include "board/field_info.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_records.h"
#include "matchview/player_windows.h"
#include "matchview/unit_draw_list.h"
#include "room/room_intro.h"
#include "room/room_match_start.h"
#include "room/room_member_lists.h"
#include "room/room_random.h"
#include "shell/game_globals.h"
#include "shell/texture_registry.h"
#include "rules/starting_decks.h"
#include "tests/matchview/display/match_view_display.h"
#include "tests/matchview/hud_scene.h"
#include "tests/matchview/kit_cards.h"

namespace {

using viewdisplay::MatchViewDisplay;

class RoomMatchStart : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        kitcards::LoadCardWorld();
        hudscene::LoadHudSheets();
        MakePlainBoard(6);
        SFieldInfo field = g_Board;
        field.loadError = FieldLoadOk;
        g_FieldList.assign(1, field);
        // The room's records: the local player with its unit and deck, three computer seats the
        // match start fills.
        Room_ResetPlayerRecords(4);
        g_LocalPlayer = 0;
        g_IsMatchHost = 1;
        g_OnlineSession = false;
        g_IsCampaignStage = 0;
        g_MatchFieldNumber = 0;
        Room_SeedRandom(7);
        for (size_t i = 0; i < 4; ++i)
            g_Players[i].controllerKind = i == 0 ? kControllerLocalHuman : kControllerLocalCpu;
        CInGamePlayer& local = g_Players[0];
        local.unitId = 20001;
        Game_SetCpuPlayerName(local.unitId, local.encodedName);
        Rule_BuildStartingDeck(local.unitId, local.deck, 10, -1);
    }
    void TearDown() override
    {
        Game_ReleasePlayerRecords(g_Players, true);
        g_FieldList.clear();
        g_Players.clear();
        hudscene::ForgetHudSheets();
        kitcards::ReleaseCardWorld();
        MatchViewDisplay::TearDown();
    }
    // The players where the match set-up would put them, the camera on the board.
    void Place()
    {
        const int stands[4] = {7, 10, 25, 28};
        for (size_t i = 0; i < 4; ++i) {
            CInGamePlayer& p = g_Players[i];
            p.panel = p.nextPanel = stands[i];
            p.hp = p.maxHp = 5;
            p.homePanel = -1;
        }
        g_CurrentPlayer = -1;
        StartMatchView();
        View_UpdateBoardUnits();
    }
    // The board with its units, then the player windows over it.
    void DrawMatch()
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        View_DrawPlayerWindows();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
};

TEST_P(RoomMatchStart, TheRoomsMatchShowsFiguresFacesAndNames)
{
    Room_StartMatch();
    ASSERT_EQ(g_Room.state, ROOM_MATCH_STARTED);
    ASSERT_EQ(g_Players.size(), 4u);
    Place();
    DrawMatch();
    Save("RoomMatchStart");
    const std::vector<uint8_t> shown = frame;

    // The same records as the room handed them over before: no figures, blank plates.
    for (CInGamePlayer& p : g_Players) {
        EXPECT_TRUE(p.unitGraphics[0].loaded) << "player " << p.playerIndex;
        EXPECT_FALSE(p.nameText.text.empty()) << "player " << p.playerIndex;
        for (SUnitGraphics& set : p.unitGraphics)
            Db_ReleaseUnitGraphics(set);
        Game_ClearEncodedName(p.encodedName);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    }
    DrawMatch();
    const std::vector<uint8_t> bare = frame;
    frame = shown;

    for (int i = 0; i < 4; ++i) {
        const SVector3 at = Match_GetPlayerBoardPos(i);
        EXPECT_GE(Changed(bare, View_Point(at.x, at.y, at.z - 20.0f), 12).count, 40) << "the figure of player " << i;
    }
    for (int slot = 0; slot < 4; ++slot) {
        const SWindowAnchor a = View_GetWindowAnchor(slot);
        const bool right = slot % 2 != 0;
        // The face beside the anchor on the window's outer side (90 down), the name plate inward.
        const int faceL = right ? a.x + 20 : a.x - 80, faceR = faceL + 60;
        EXPECT_GE(ChangedBox(bare, std::max(0, faceL), a.y0 + 60, std::min(frameWidth - 1, faceR), a.y0 + 120), 300)
            << "the face of window " << slot;
        const int nameL = right ? a.x - 152 : a.x + 14;
        EXPECT_GE(ChangedBox(bare, nameL, a.y0 + 22, nameL + 120, a.y0 + 44), 40) << "the name of window " << slot;
    }
}

// The intro of the same start (build/frames/RoomIntro_*.png): at t = 100 the four cards stand at
// W/2 - 285 + 190 i, the odd ones 20 px lower, and the countdown shows its digit for t; at t = 260
// the portraits are turning while the cards stay.
TEST_P(RoomMatchStart, TheIntroLinesUpTheCardsCountsDownAndTurnsThePortraits)
{
    Room_StartMatch();
    ASSERT_EQ(g_Players.size(), 4u);
    g_PrepareSheets[3] = Game_LoadRegistryTexture("system/prepar_pic3");
    g_PrepareSheets[4] = Game_LoadRegistryTexture("system/prepar_pic4");
    g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
    ASSERT_NE(nullptr, g_PrepareSheets[3]);
    ASSERT_NE(nullptr, g_PrepareSheets[4]);
    ASSERT_NE(nullptr, g_PrepareSheets[6]);
    g_Room.state = ROOM_INTRO;
    const auto draw = [&](int t, bool intro) {
        g_Room.stateTimer = t;
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF5A8CC0u);
        if (intro)
            Room_DrawIntro();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    };
    draw(0, false);
    const std::vector<uint8_t> bare = frame;
    draw(50, true);
    const std::vector<uint8_t> four = frame;
    draw(150, true);
    const std::vector<uint8_t> two = frame;
    draw(260, true);
    const std::vector<uint8_t> turning = frame;
    // The same frame without faces: a look variant the players do not have draws no portrait.
    std::vector<int32_t> looks;
    for (CInGamePlayer& p : g_Players) {
        looks.push_back(p.activeLook);
        p.activeLook = -1;
    }
    draw(100, true);
    const std::vector<uint8_t> faceless = frame;
    for (size_t i = 0; i < g_Players.size(); ++i)
        g_Players[i].activeLook = looks[i];
    draw(100, true);
    testsupport::SaveFramePng("RoomIntro_t100_" + viewdisplay::SizeName(GetParam()), frameWidth, frameHeight, frame);
    const int W = frameWidth, H = frameHeight;
    for (int i = 0; i < 4; ++i) {
        int x = 0, y = 0;
        Room_GetIntroCardCentre(i, x, y);
        EXPECT_EQ(x, W / 2 - 285 + 190 * i);
        EXPECT_EQ(y, H / 2 + (i % 2 ? 20 : 0));
        // The card's lower part, under the portraits.
        EXPECT_GT(ChangedBox(bare, x - 90, y + 95, x + 90, y + 130), 90 * 30) << "card " << i;
        // The strip just under an even card's top edge is empty above an odd card.
        const int strip = ChangedBox(bare, x - 90, H / 2 - 182, x + 90, H / 2 - 170);
        if (i % 2)
            EXPECT_LT(strip, 40) << "card " << i << " stands 20 px lower";
        else
            EXPECT_GT(strip, 170 * 10) << "card " << i;
        // The whole face square fills the 200 x 200 box: the figure stands in its middle, reaching
        // past x + 21 and below y - 4, where a face cut to the picture's top left corner ends.
        const struct {
            const char* part;
            int l, t, r, b, least;
        } parts[] = {{"right", x + 22, y - 120, x + 95, y + 70, 150}, {"lower", x - 95, y, x + 95, y + 70, 1000}};
        for (const auto& p : parts)
            EXPECT_GT(ChangedBox(faceless, p.l, p.t, p.r, p.b), p.least) << "the " << p.part << " of portrait " << i;
        // At 260 the portraits turn: their band differs, the card's foot does not.
        EXPECT_GT(ChangedBox(turning, x - 95, y - 120, x + 95, y + 60), 400) << "portrait " << i;
        EXPECT_LT(ChangedBox(turning, x - 90, y + 125, x + 90, y + 134), 20) << "card " << i;
    }
    // The countdown's digit: 3 at t = 100, another at 50 and at 150, in the same place.
    const int dl = W - 105, dt = H - 105, dr = W - 15, db = H - 15;
    EXPECT_GT(ChangedBox(bare, dl, dt, dr, db), 300);
    EXPECT_GT(ChangedBox(four, dl, dt, dr, db), 50);
    EXPECT_GT(ChangedBox(two, dl, dt, dr, db), 50);
    frame = turning;
    testsupport::SaveFramePng("RoomIntro_t260_" + viewdisplay::SizeName(GetParam()), frameWidth, frameHeight, frame);
    for (int k : {3, 4, 6})
        g_PrepareSheets[k] = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomMatchStart, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
