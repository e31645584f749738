// The lobby list on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600: the
// list with a friend's room first, the selected row's turning mark, a sorted column and the page
// arrows; the password and search prompts; the notice after being removed from a room. Frames
// under build/frames/, checked at the rows, the panel's edges and the prompt's centre.
#include <string>

#include "frontend/room_state.h"
#include "online/steam/lobby_browser.h"
#include "room/lobby_list_page.h"
#include "room/lobby_list_sort.h"
#include "room/room_text_field_input.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "text/font_slots.h"
#include "text/lobby_texts.h"

namespace {

class LobbyListDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x5A8CC0;

    SLobbyListEntry Row(const std::string& name, const std::string& open, const std::string& players,
                        const std::string& status, bool fromFriend)
    {
        SLobbyListEntry e;
        e.nameText = Text_SetTextObject(g_FontSystemMedium, name, 234, 22);
        e.publicText = Text_SetTextObject(g_FontSystemMedium, open, 48, 22);
        e.playersText = Text_SetTextObject(g_FontSystemMedium, players, 60, 22);
        e.speedText = Text_SetTextObject(g_FontSystemMedium, "3", 52, 22);
        e.eventsText = Text_SetTextObject(g_FontSystemMedium, "On", 52, 22);
        e.fieldText = Text_SetTextObject(g_FontSystemMedium, "Meadow", 158, 22);
        e.status = status;
        e.fromFriend = fromFriend;
        e.dataReady = true;
        return e;
    }
    void SetUpPage(int W, int H)
    {
        Open(W, H);
        g_PrepareSheets[1] = Game_LoadRegistryTexture("system/prepar_pic");
        g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
        g_PrepareSheets[8] = Game_LoadRegistryTexture("qzaadd/prepar_pic7");
        g_LobbyMenuSheet = Game_LoadRegistryTexture("qzaadd/ostrel_menu");
        g_GameModeIcons[0] = Game_LoadRegistryTexture("qzaadd/gamemode_normal128");
        g_GameModeIcons[1] = Game_LoadRegistryTexture("qzaadd/gamemode_coop128");
        ASSERT_NE(nullptr, g_PrepareSheets[8]);
        ASSERT_NE(nullptr, g_LobbyMenuSheet);
        LobbyTexts_Load();
        m_Entries = {Row("Harbour Room", "No", "2", "deck", true)};
        for (int i = 1; i < 16; ++i)
            m_Entries.push_back(Row("Room " + std::to_string(i), "Yes", "1", i % 3 == 0 ? "game" : "lobby", false));
        g_Room.browserResults = &m_Entries;
        g_Room.listPage = 0;
        g_Room.selectedLobby = 2;
        std::fill(std::begin(g_Room.sortState), std::end(g_Room.sortState), 0);
        g_Room.sortState[3] = 1;
        g_Room.frameCounter = 30;
        g_Room.hoverId = -1;
        g_Room.state = 350;
    }
    void TearDownPage()
    {
        LobbyTextField_SetText(LOBBY_FIELD_SEARCH, std::string());
        LobbyTextField_SetText(LOBBY_FIELD_JOIN_PASSWORD, std::string());
        g_Room.browserResults = nullptr;
        g_Room.state = 0;
        for (int s : {1, 6, 8})
            g_PrepareSheets[s] = nullptr;
        g_LobbyMenuSheet = nullptr;
        g_GameModeIcons[0] = g_GameModeIcons[1] = nullptr;
        Close();
    }
    void Draw(const std::string& suffix)
    {
        BeginClearFrame(kBackground);
        LobbyList_Draw();
        Capture(suffix);
        Eng_EndScene();
    }
    int RowTop(int H, int r) const { return H / 2 - 160 + 24 * r; }
    std::vector<SLobbyListEntry> m_Entries;
};

TEST_F(LobbyListDisplay, LobbyList)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H);
        Draw(std::to_string(W));
        const int w = W / 2;
        // The rows: white and warm white by turns, right of the field column.
        for (int r = 0; r < kLobbyListRowsPerPage; ++r) {
            const uint32_t expected = r % 2 ? 0xFFF1E5 : 0xFFFFFF;
            EXPECT_TRUE(Near(Rgb(w + 336, RowTop(H, r) + 12), expected, 6)) << W << " row " << r;
        }
        // The panel: its rim just inside its left edge, the page's colour just outside.
        EXPECT_TRUE(Near(Rgb(w - 392, H / 2), kBackground, 12)) << W;
        EXPECT_FALSE(Near(Rgb(w - 382, H / 2), kBackground, 30)) << W;
        EXPECT_FALSE(Near(Rgb(w, H / 2 - 180), kBackground, 30)) << W;
        // The friend's room first: its name and the friend mark left of its one-digit count.
        EXPECT_GT(Differing(w - 352, RowTop(H, 0) + 4, w - 250, RowTop(H, 0) + 20, 0xFFFFFF, 40), 20) << W;
        // (the play mode's picture reaches 3 pixels into the mark's place).
        EXPECT_GT(Differing(w - 55, RowTop(H, 0) + 3, w - 41, RowTop(H, 0) + 21, 0xFFFFFF, 40), 20) << W;
        EXPECT_EQ(0, Differing(w - 55, RowTop(H, 1) + 3, w - 41, RowTop(H, 1) + 21, 0xFFF1E5, 40)) << W;
        // The selected row's turning mark in the status column; the still "deck" card on row 0.
        EXPECT_GT(Differing(w - 378, RowTop(H, 2) + 1, w - 356, RowTop(H, 2) + 23, 0xFFFFFF, 40), 30) << W;
        EXPECT_GT(Differing(w - 375, RowTop(H, 0), w - 355, RowTop(H, 0) + 24, 0xFFFFFF, 40), 30) << W;
        // The sorted players column's strip differs from the unsorted speed column's header.
        EXPECT_FALSE(Near(Rgb(w - 50, H / 2 - 164), Rgb(w + 70, H / 2 - 164), 20)) << W;
        // The page arrows beside the rows.
        EXPECT_GT(Differing(w + 349, H / 2 - 160, w + 379, H / 2 - 60, kBackground, 30), 1000) << W;
        EXPECT_GT(Differing(w + 349, H / 2 + 80, w + 379, H / 2 + 180, kBackground, 30), 1000) << W;
        TearDownPage();
    }
}

TEST_F(LobbyListDisplay, LobbyPasswordPrompt)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H);
        g_Room.state = 352;
        LobbyTextField_SetText(LOBBY_FIELD_JOIN_PASSWORD, "tide");
        Draw(std::to_string(W));
        // The list is darkened around the prompt; the prompt's centre is light, the text on it.
        EXPECT_LT(Light(W / 2 + 336, RowTop(H, 0) + 12), 150) << W;
        EXPECT_GT(Light(W / 2, H / 2), 180) << W;
        EXPECT_GT(Differing(W / 2 - 130, H / 2 - 26, W / 2 - 60, H / 2 - 2, Rgb(W / 2 + 150, H / 2 - 14), 40), 20)
            << W;
        TearDownPage();
    }
}

TEST_F(LobbyListDisplay, LobbySearchPrompt)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H);
        g_Room.state = 366;
        LobbyTextField_SetText(LOBBY_FIELD_SEARCH, "harbour");
        Draw(std::to_string(W));
        EXPECT_LT(Light(W / 2 + 336, RowTop(H, 0) + 12), 150) << W;
        EXPECT_GT(Light(W / 2, H / 2), 180) << W;
        // The search mark at the prompt's left differs from the password prompt's lock.
        EXPECT_GT(Differing(W / 2 - 190, H / 2 - 34, W / 2 - 150, H / 2 + 4, Rgb(W / 2, H / 2 + 60), 40), 30) << W;
        TearDownPage();
    }
}

TEST_F(LobbyListDisplay, LobbyNotice)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H);
        g_Room.state = ROOM_LOBBY_NOTICE;
        g_Room.leaveReason = 2;
        Draw(std::to_string(W));
        EXPECT_LT(Light(W / 2 + 336, RowTop(H, 0) + 12), 150) << W;
        EXPECT_GT(Light(W / 2, H / 2 - 60), 150) << W;
        // The kicked notice's text in the dialog's middle, its OK below.
        EXPECT_GT(Differing(W / 2 - 150, H / 2 - 16, W / 2 + 150, H / 2 + 16, Rgb(W / 2, H / 2 - 60), 40), 50) << W;
        EXPECT_GT(Differing(W / 2 - 60, H / 2 + 116, W / 2 + 60, H / 2 + 156, Rgb(W / 2 + 300, H / 2 + 136), 30), 500)
            << W;
        TearDownPage();
    }
}

// A join refused by a ban: the dialog's two caption lines of the prompts' sheet and one button.
TEST_F(LobbyListDisplay, LobbyJoinFailed)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H);
        g_Room.state = 3630;
        g_Room.joinError = 7;
        Draw(std::to_string(W));
        const uint32_t panel = Rgb(W / 2, H / 2 + 60);
        EXPECT_GT(Differing(W / 2 - 200, H / 2 - 28, W / 2 + 190, H / 2 - 2, panel, 40), 100) << W;
        EXPECT_GT(Differing(W / 2 - 200, H / 2 + 2, W / 2 + 190, H / 2 + 28, panel, 40), 100) << W;
        EXPECT_GT(Differing(W / 2 - 60, H / 2 + 100, W / 2 + 60, H / 2 + 140, Rgb(W / 2 + 300, H / 2 + 120), 30), 500)
            << W;
        TearDownPage();
    }
}

} // namespace
