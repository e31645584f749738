// The board rewards, the board-wide events and the candy mode on screen at 1280 x 720
// (build/frames/<Name>.png): a chest announced and landing on its panel (ChestPlaced), a card
// chest opened (ChestOpened), presents in the air (PresentsFlying), chocolates fallen on the
// panels (ChocolateRain), minigame panels (PlaygroundPanels), three candies beside each player
// window (CandyIcons) and the exchange's face-down pick and flip (CandyExchange). Each frame is
// checked against the same scene drawn without the piece.
#include <algorithm>

#include "board/field_names.h"
#include "database/card_def.h"
#include "match/state/player_resources.h"
#include "matchview/board_event_modules.h"
#include "matchview/candy_exchange.h"
#include "matchview/candy_icons.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/effect_sequence_kinds.h"
#include "match/state/game_message_texts.h"
#include "matchview/message_bubble.h"
#include "matchview/player_windows.h"
#include "matchview/present_and_chest_sequences.h"
#include "matchview/unit_draw_list.h"
#include "tests/matchview/display/match_view_display.h"
#include "tests/matchview/kit_cards.h"

namespace {

using viewdisplay::MatchViewDisplay;

class BoardRewards : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        MakePlainBoard(6);
        AddPlayers({20001, 20002, 20003, 20004});
        const int stands[4] = {7, 10, 25, 28};
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].panel = g_Players[size_t(i)].nextPanel = stands[i];
        g_IsMatchHost = 1;
        g_MatchSeed = 5;
        g_Random.Seed(99);
        std::srand(99);
        kitcards::LoadCardWorld();
        View_LoadGameMessageTexts();
        Board_LoadFieldEventTable();
        Board_BuildFieldEventTexts();
        View_ResetEffectSequences();
    }
    void TearDown() override
    {
        View_ResetEffectSequences();
        View_HideMessageBubble();
        g_GameMode = GameModeStandard;
        for (CInGamePlayer& p : g_Players)
            p.candies.clear();
        kitcards::ReleaseCardWorld();
        MatchViewDisplay::TearDown();
    }
    // The effect graphics for the game mode, and the camera on the whole board.
    void StartView(int32_t mode = GameModeStandard)
    {
        g_GameMode = mode;
        StartMatchView();
        ShowBoard();
    }
    void ShowBoard()
    {
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        for (int i = 0; i < 3; ++i)
            View_UpdateCamera();
    }
    void Advance(int32_t kind, int n)
    {
        for (int i = 0; i < n; ++i) {
            ++g_UpdateCounter;
            View_RunEffectSequence(kind);
            View_UpdateMessageBubble();
        }
        ShowBoard();
    }
    // The frame of the board with the 2-D pieces the match draws over it.
    void Draw(bool overlay, bool windows = false)
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        if (windows)
            View_DrawPlayerWindows();
        if (overlay) {
            for (int32_t kind : {30, kGiftSequenceKind, 40})
                View_DrawEffectSequence(kind);
            View_DrawMessageBubble();
        }
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    // The frame without overlay with the players standing on the panels given (then off again).
    void DrawWithPlayersOn(std::initializer_list<int> panels)
    {
        std::vector<int> old;
        int i = 0;
        for (int p : panels) {
            old.push_back(g_Players[size_t(i)].panel);
            g_Players[size_t(i++)].panel = p;
        }
        Draw(false);
        for (size_t k = 0; k < old.size(); ++k)
            g_Players[k].panel = old[k];
    }
};

TEST_P(BoardRewards, ChestPlaced)
{
    StartView();
    Draw(false);
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{-1, 29});
    Advance(29, 102 + 20);
    ASSERT_EQ(g_ChestPlacement.state, 200);
    const int panel = g_ChestPlacement.panel;
    ASSERT_GE(panel, 0);
    Draw(true);
    Save("ChestPlaced");
    EXPECT_GE(Changed(before, PanelAt(panel, 20.0f), 24).count, 250) << "the chest on panel " << panel;
    const int w = frameWidth, h = frameHeight;
    EXPECT_GE(ChangedBox(before, w / 2 - 150, h / 2 - 190, w / 2 + 150, h / 2 - 110), 1500) << "the announcement";
    const int far = panel == 35 ? 30 : 35; // the bottom corner, clear of the bubble
    EXPECT_LE(Changed(before, PanelAt(far), 10).count, 10) << "other panels untouched";
}

TEST_P(BoardRewards, ChestOpened)
{
    StartView();
    const int32_t hyper = kitcards::FirstHyperCard();
    ASSERT_NE(hyper, 0);
    SPanelPlacement& chest = g_Board.panels[7].placement;
    chest.present = 1;
    chest.owner = ChestCard;
    chest.value = hyper;
    Draw(false);
    const std::vector<uint8_t> withChest = frame;
    SPlayerEvent e{0, 30};
    e.param[0] = 7;
    View_StartEffectSequence(e);
    Advance(30, 1 + 101 + 60); // into state 300: the card grown to its full size
    ASSERT_EQ(g_ChestOpening.state, 300);
    Draw(true);
    Save("ChestOpened");
    const int w = frameWidth, h = frameHeight;
    // The card stands over the screen's middle, 360 x 500 at its full size, its centre 150 up.
    EXPECT_GE(ChangedBox(withChest, w / 2 - 100, h / 2 - 150 - 150, w / 2 + 100, h / 2 - 150 + 150), 20000);
    EXPECT_LE(ChangedBox(withChest, 0, h - 60, 200, h - 1), 20) << "the corner stays";
    EXPECT_GE(Changed(withChest, PanelAt(7, 20.0f), 24).count, 100) << "the chest is gone from the panel";
}

TEST_P(BoardRewards, PresentsFlying)
{
    StartView();
    Draw(false);
    const std::vector<uint8_t> before = frame;
    View_StartGiftSequence(0);
    g_PlayerEventQueue.clear();
    Advance(kGiftSequenceKind, 140);
    ASSERT_EQ(g_PresentSequence.state, 100);
    Draw(true);
    Save("PresentsFlying");
    for (int i = 1; i < 4; ++i) {
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(g_PresentSequence.current[i], s);
        const int x = int(s[0]), y = int(s[1] - 30.0f / View_GetCameraScale());
        EXPECT_GE(ChangedBox(before, x - 12, y - 12, x + 12, y + 12), 250) << "box " << i << " at " << x << ", " << y;
    }
}

TEST_P(BoardRewards, ChocolateRain)
{
    StartView(GameModeChocolate);
    Board_LoadChipTextures();
    for (int i = 0; i < 4; ++i)
        g_Players[size_t(i)].panel = -1; // nobody picks them up
    DrawWithPlayersOn({7, 8, 9, 10});
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{-1, 33});
    Advance(33, 52 + 40);
    ASSERT_EQ(g_ChocolateFrenzy.state, 400);
    for (int i = 0; i < 120; ++i)
        for (CPanel& p : g_Board.panels)
            p.Update(); // the chips fall onto their panels
    for (int i = 0; i < 4; ++i)
        g_Players[size_t(i)].panel = 7 + i; // back on the board for the picture
    Draw(true);
    Save("ChocolateRain");
    int covered = 0, open = 0;
    for (const auto& [panel, kinds] : g_ChocolateFrenzyChips)
        if (panel < 7 || panel > 10) { // not under a unit
            ++open;
            covered += Changed(before, PanelAt(panel, 6.0f), 16).count >= 15 ? 1 : 0;
        }
    EXPECT_GE(open, 3);
    EXPECT_GE(covered, open - 1) << "chips on their panels";
    for (size_t i = g_Board.panels.size(); i-- > 0;)
        if (!g_ChocolateFrenzyChips.count(int16_t(i)) && g_Board.panels[i].ChipCount() == 0) {
            EXPECT_LE(Changed(before, PanelAt(int(i)), 4).count, 6) << "panel " << i << " without chips";
            break;
        }
    Board_ReleaseChipTextures();
}

TEST_P(BoardRewards, PlaygroundPanels)
{
    StartView();
    Draw(false);
    const std::vector<uint8_t> before = frame;
    View_StartEffectSequence(SPlayerEvent{-1, 35});
    Advance(35, 51 + 30);
    ASSERT_EQ(g_PlaygroundPanels.state, 200);
    ASSERT_FALSE(g_PlaygroundPanels.panels.empty());
    Draw(true);
    Save("PlaygroundPanels");
    const auto stoodOn = [](int p) { return p == 7 || p == 10 || p == 25 || p == 28; };
    for (int32_t panel : g_PlaygroundPanels.panels)
        if (!stoodOn(panel)) {
            EXPECT_GE(Changed(before, PanelAt(panel), 14).count, 200) << "minigame panel " << panel;
        }
    const std::vector<int32_t>& turned = g_PlaygroundPanels.panels;
    for (int p = 35; p >= 0; --p) // from the bottom corner, away from the announcement
        if (std::find(turned.begin(), turned.end(), p) == turned.end() && !stoodOn(p)) {
            EXPECT_LE(Changed(before, PanelAt(p), 8).count, 10) << "plain panel " << p;
            break;
        }
}

TEST_P(BoardRewards, CandyIcons)
{
    StartView(GameModeCandy);
    for (int i = 0; i < 4; ++i)
        Match_SetFavouriteCandy(i, i);
    View_BuildCandySlots();
    Draw(false, true);
    const std::vector<uint8_t> windows = frame;
    for (int i = 0; i < 4; ++i)
        for (int32_t k : {i, (i + 1) % 4, (i + 2) % 4})
            Match_GiveCandy(i, k);
    for (int n = 0; n < 40; ++n)
        for (int i = 0; i < 4; ++i)
            Match_UpdateCandies(i); // popped in
    Draw(false, true);
    Save("CandyIcons");
    for (int i = 0; i < 4; ++i) {
        const int32_t g = View_GetColourIndex(i);
        for (int slot = 0; slot < 4; ++slot) {
            float x = 0.0f, y = 0.0f;
            View_GetCandySlotPos(g, slot, x, y);
            const int changed = ChangedBox(windows, int(x) - 12, int(y) - 12, int(x) + 12, int(y) + 12);
            if (slot < 3) {
                EXPECT_GE(changed, 200) << "player " << i << "'s candy in slot " << slot;
            } else {
                EXPECT_LE(changed, 10) << "player " << i << "'s empty slot";
            }
        }
    }
}

TEST_P(BoardRewards, CandyExchange)
{
    // The kit's texts of the modules' messages are there.
    for (int id : {339, 340, 341, 342, 350, 351})
        EXPECT_FALSE(View_GetGameMessageString(id).empty()) << id;
    EXPECT_NE(View_GetGameMessageString(342).find("%s"), std::string::npos) << "the boss's name goes in";
    StartView(GameModeCandy);
    for (int i = 0; i < 4; ++i) {
        Match_SetFavouriteCandy(i, i);
        g_Players[size_t(i)].controllerKind = kControllerLocalCpu;
    }
    for (int32_t k : {2, 3, 1})
        Match_GiveCandy(1, k);
    g_LocalPlayer = 0; // the picker: the candies lie face down
    SPlayerEvent e{0, 40};
    e.param[0] = 1;
    ASSERT_TRUE(View_StartEffectSequence(e));
    g_FrameDeltaMs = 25.0f;
    Draw(false);
    const std::vector<uint8_t> board = frame;
    Advance(40, 101 + 5);
    ASSERT_EQ(g_CandyExchange.state, 1);
    Draw(true);
    Save("CandyExchangePick");
    const int w = frameWidth, h = frameHeight;
    const std::vector<uint8_t> pick = frame;
    // Three face-down candies round the middle: below, left and above it.
    EXPECT_GE(ChangedBox(board, w / 2 - 20, h / 2 + 80, w / 2 + 20, h / 2 + 120), 600) << "slot 0";
    EXPECT_GE(ChangedBox(board, w / 2 - 120, h / 2 - 20, w / 2 - 80, h / 2 + 20), 600) << "slot 1";
    EXPECT_GE(ChangedBox(board, w / 2 - 20, h / 2 - 120, w / 2 + 20, h / 2 - 80), 600) << "slot 2";
    // Run to the flip: the computer picks, then answers; the second player's portrait turns.
    int guard = 0;
    while (g_CandyExchange.active && !(g_CandyExchange.state == 3 && g_CandyExchange.flipWidth > -20) && guard++ < 2000)
        Advance(40, 1);
    ASSERT_EQ(g_CandyExchange.state, 3);
    Draw(true);
    Save("CandyExchange");
    EXPECT_GE(ChangedBox(pick, w / 2 + 60, h / 2 - 60, w / 2 + 160, h / 2 + 60), 300) << "the portraits slid apart";
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardRewards, ::testing::Values(viewdisplay::SScreen{1280, 720}),
                         [](const auto& info) { return viewdisplay::SizeName(info.param); });

} // namespace
