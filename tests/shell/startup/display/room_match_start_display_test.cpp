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
#include "room/room_match_start.h"
#include "room/room_member_lists.h"
#include "room/room_random.h"
#include "shell/game_globals.h"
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
        g_InCampaignStage = 0;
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

INSTANTIATE_TEST_SUITE_P(Screens, RoomMatchStart, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
