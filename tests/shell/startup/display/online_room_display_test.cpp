// The online room page on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600:
// the host's page (the host, a remote human with its invite and kick tabs, a computer, an empty
// seat), the member's page (no kick tabs or arrows, the seat-switch button, the grey speed
// marker) and the dialogs. Frames under build/frames/, checked where the page puts its pieces.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/field_names.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/chat.h"
#include "online/room_messages.h"
#include "room/online_room_join_wait.h"
#include "room/online_room_pages.h"
#include "room/room_figures.h"
#include "room/room_text_field_input.h"
#include "room/room_field_lists.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/frame_capture.h"
#include "text/lobby_texts.h"
#include "text/text_format.h"
#include "text/word_filter.h"

namespace {

class OnlineRoomDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x5A8CC0;
    void SetUpPage(int W, int H, bool host)
    {
        Open(W, H);
        const char* names[] = {nullptr, "system/prepar_pic", nullptr, "system/prepar_pic3", "system/prepar_pic4",
                               "system/prepar_pic5", "system/prepar_sys", "qzaadd/prepar_pic6"};
        for (int s : {1, 3, 4, 5, 6, 7})
            g_PrepareSheets[s] = Game_LoadRegistryTexture(names[s]);
        g_OptionsSheet = Game_LoadRegistryTexture("system/config_system");
        g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info");
        g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
        ASSERT_NE(nullptr, g_PrepareSheets[5]);
        ASSERT_NE(nullptr, g_SmallLetterTexture);
        LobbyTexts_Load();
        g_GameMode = GameModeStandard;
        g_RoomLink = SRoomLink();
        g_SpectatorJoin = SSpectatorJoin();
        g_IsMatchHost = host ? 1 : 0;
        g_OnlineSession = true;
        // Seat 0 the host (this machine on the host page), 1 a remote human of level 12, 2 a
        // computer, 3 empty; two spectators.
        g_Players.clear();
        for (int i = 0; i < 4; ++i)
            g_Players.emplace_back();
        g_LobbyMembers.assign(8, SLobbyMember());
        const int kinds[4] = {host ? 1 : 2, host ? 2 : 1, 3, 0};
        for (int i = 0; i < 4; ++i) {
            CInGamePlayer& p = g_Players[size_t(i)];
            p.controllerKind = kinds[i];
            if (kinds[i] != 0) {
                Game_SetSlotDefaultName(i, p.encodedName);
                Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
            }
            if (kinds[i] == 1 || kinds[i] == 2) {
                g_LobbyMembers[size_t(i)].state = 1;
                g_LobbyMembers[size_t(i)].unitId = 100;
                g_LobbyMembers[size_t(i)].steamId = 100 + uint64_t(i);
            }
        }
        g_LobbyMembers[1].level = 12;
        g_LobbyMembers[1].onlineWins = 7;
        g_LobbyMembers[0].level = 3;
        g_Players[0].seatState = 0; // ready
        g_Players[1].seatState = 1; // not ready: no badge
        g_Players[2].seatState = 4; // the computer: deck phase badge
        g_LobbyMembers[4].state = g_LobbyMembers[5].state = 2;
        g_LocalPlayer = host ? 0 : 1;
        g_HostMemberIndex = 0;
        g_FieldChoices = {0, 1, -1};
        g_FieldChoiceIndex = 0;
        g_MatchFieldNumber = 0;
        g_Room.gameSpeed = 2;
        g_Room.eventsOn = 1;
        g_Room.frameCounter = 0; // the pulse b = 4
        g_Room.state = host ? kHostPage : kMemberPage;
        g_Room.hoverId = -1;
        g_ResolutionWidth = W;
        g_ResolutionHeight = H;
    }
    void TearDownPage()
    {
        Room_ClearMemberFigures();
        g_Players.clear();
        g_LobbyMembers.clear();
        g_FieldChoices.clear();
        g_Room.state = 0;
        g_Room.hoverId = -1;
        g_OnlineSession = false;
        g_IsMatchHost = 1;
        g_RoomLink = SRoomLink();
        for (int s : {1, 3, 4, 5, 6, 7})
            g_PrepareSheets[s] = nullptr;
        g_OptionsSheet = g_HudInfoSheet = g_SmallLetterTexture = nullptr;
        Close();
    }
    void Draw(bool host, const std::string& suffix)
    {
        BeginClearFrame(kBackground);
        if (host)
            OnlineRoom_DrawHost();
        else
            OnlineRoom_DrawMember();
        Capture(suffix);
        Eng_EndScene();
    }
    bool Drawn(int x, int y, int r = 2) const { return Differing(x - r, y - r, x + r + 1, y + r + 1, kBackground, 30) > 0; }
    // The panel of seat i: centred at W/2 - 285 + 190 i, odd panels 10 px lower; white when
    // occupied, grey (ff7f7f7f) when empty.
    void ExpectPanels(int W, int H)
    {
        for (int i = 0; i < 4; ++i) {
            const int x = W / 2 - 285 + 190 * i, y = H / 2 - 25 + 10 * (i % 2);
            EXPECT_TRUE(Drawn(x - 95, y + 150)) << W << " panel " << i;
            EXPECT_TRUE(Drawn(x + 95, y - 150)) << W << " panel " << i;
        }
        EXPECT_FALSE(Drawn(W / 2 - 285 - 110, H / 2 - 25)) << W << " left of the panels";
        EXPECT_FALSE(Drawn(W / 2 + 285 + 112, H / 2 - 15)) << W << " right of the panels";
        // The empty seat's panel is greyed (its frame half as bright as an occupied one's).
        const int x3 = W / 2 - 285 + 570, y3 = H / 2 - 15, x2 = W / 2 - 285 + 380, y2 = H / 2 - 25;
        EXPECT_LT(Light(x3 - 93, y3), Light(x2 - 93, y2) - 30) << W;
    }
};

TEST_F(OnlineRoomDisplay, OnlineRoomHost)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, true);
        // First without badges, to tell the badges from the portraits under them.
        const int statuses[4] = {g_Players[0].seatState, g_Players[1].seatState, g_Players[2].seatState, 1};
        for (CInGamePlayer& p : g_Players)
            p.seatState = 1;
        g_LobbyMembers[1].level = 7;
        Draw(true, std::to_string(W) + "_nobadges");
        // A level of 7: one glyph centred on x - 59.
        const int x1 = W / 2 - 95, y1 = H / 2 - 15;
        EXPECT_GT(Differing(x1 - 62, y1 - 75, x1 - 55, y1 - 68, Rgb(x1, y1 - 72), 8), 0) << W;
        g_LobbyMembers[1].level = 12;
        const uint32_t plain0 = Rgb(W / 2 - 285, H / 2 - 25 + 50), plain2 = Rgb(W / 2 + 95, H / 2 - 25 + 50);
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].seatState = statuses[i];
        g_Room.hoverId = ROOMPAGE_KICK + 1;
        Draw(true, std::to_string(W));
        ExpectPanels(W, H);
        // Seat 1 (odd) has its tabs above its panel: the invite tab at x - 38, the kick tab right
        // of it, where the page's hit areas are.
        EXPECT_TRUE(Drawn(x1 - 38, y1 - 164)) << W << " invite tab";
        EXPECT_TRUE(Drawn(x1 + 54, y1 - 164)) << W << " kick tab";
        EXPECT_EQ(ROOMPAGE_INVITE + 1, OnlineRoom_FindHostElement(x1 - 38, H / 2 - 167)) << W;
        EXPECT_EQ(ROOMPAGE_KICK + 1, OnlineRoom_FindHostElement(x1 + 51, H / 2 - 167)) << W;
        EXPECT_FALSE(Drawn(W / 2 - 285 - 38, H / 2 - 25 + 168)) << W << " no tabs under the host's own seat";
        // A level of 12: its 2 centred on x - 50, its 1 on x - 68, at y - 72.
        const uint32_t panel = Rgb(x1, y1 - 72);
        EXPECT_GT(Differing(x1 - 53, y1 - 75, x1 - 46, y1 - 68, panel, 8), 0) << W;
        EXPECT_GT(Differing(x1 - 71, y1 - 75, x1 - 64, y1 - 68, panel, 8), 0) << W;
        // The guest's unit is a playable one whose figure is not loaded: its kind's portrait.
        EXPECT_GT(Differing(x1 - 10, y1 + 10, x1 + 10, y1 + 30, panel, 30), 200) << W;
        // The guest's unit is a playable one whose figure is not loaded: its kind's portrait.
        // The status badges: the host's ready badge and the computer's deck-phase badge.
        EXPECT_FALSE(Near(Rgb(W / 2 - 285, H / 2 - 25 + 50), plain0, 30)) << W;
        EXPECT_FALSE(Near(Rgb(W / 2 + 95, H / 2 - 25 + 50), plain2, 30)) << W;
        // The spectator marker at the left edge with its count of 2.
        EXPECT_TRUE(Drawn(20, H / 2 - 90)) << W;
        EXPECT_TRUE(Drawn(28, H / 2 - 42)) << W;
        // The field line and its two arrows (7 px higher at H <= 640).
        const int F = H / 2 + (H <= 640 ? 164 : 171);
        EXPECT_TRUE(Drawn(W / 2, F)) << W;
        EXPECT_TRUE(Drawn(W / 2 - 210, F + 1)) << W << " previous field";
        EXPECT_TRUE(Drawn(W / 2 + 214, F + 1)) << W << " next field";
        // The lobby panel with the speed marker on speed 2, and the rules panel.
        const int X = W / 2 - 143, T = H / 2 + (H <= 640 ? 220 : 228);
        EXPECT_TRUE(Drawn(X + 39, T + 33)) << W;
        EXPECT_GT(Differing(W / 2, H / 2 + 200, W / 2 + 290, H / 2 + 240, kBackground, 30), 290 * 40 / 2) << W;
        TearDownPage();
    }
}

TEST_F(OnlineRoomDisplay, OnlineRoomMember)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, false);
        Draw(false, std::to_string(W));
        ExpectPanels(W, H);
        // The host (seat 0, even) is a remote human: its invite tab below the panel at x + 4, and
        // no kick tab.
        const int x0 = W / 2 - 285, y0 = H / 2 - 25;
        EXPECT_TRUE(Drawn(x0 + 4, y0 + 168)) << W;
        EXPECT_FALSE(Drawn(x0 + 76, y0 + 170, 1)) << W << " no kick tab";
        // No field arrows.
        const int F = H / 2 + (H <= 640 ? 164 : 171);
        EXPECT_FALSE(Drawn(W / 2 - 210, F + 1, 1)) << W;
        // The seat-switch button beside READY.
        EXPECT_TRUE(Drawn(W - 200, H - 38, 6)) << W;
        // The speed marker greyed: ffc0c0c0 tints the red marker.
        const int X = W / 2 - 143, T = H / 2 + (H <= 640 ? 220 : 228);
        const uint32_t marker = Rgb(X + 39, T + 33);
        EXPECT_LT(int(marker >> 16 & 0xFF), 240) << W;
        TearDownPage();
    }
}

// Each seat shows its member's own unit in its looks (build/frames/OnlineRoomFigures_<width>.png):
// the figure, not the kind's portrait, and another unit or colour looks different there.
TEST_F(OnlineRoomDisplay, OnlineRoomFigures)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, true);
        const int x1 = W / 2 - 95, y1 = H / 2 - 15;
        // The figure's body, below the level and above the badge; the name and digits stay out.
        const std::vector<std::pair<int, int>> probes = {{x1, y1 - 20}, {x1 - 15, y1}, {x1 + 15, y1 + 20},
                                                         {x1, y1 + 40}, {x1 - 25, y1 - 40}};
        auto grab = [&] {
            std::vector<uint32_t> v;
            for (auto [x, y] : probes)
                v.push_back(Rgb(x, y));
            return v;
        };
        Draw(true, std::to_string(W) + "_portraits");
        const std::vector<uint32_t> portrait = grab();
        const int portraitPixels = Differing(x1 - 60, y1 - 50, x1 + 60, y1 + 30, Rgb(x1 - 93, y1), 30);

        g_LobbyMembers[1].unitId = 101;
        g_LobbyMembers[1].looks[0].colourVariant = 0;
        Net_RefreshMemberFigures();
        ASSERT_FALSE(g_RoomFigures[1].GetLooks().empty());
        EXPECT_EQ(g_RoomFigures[1].GetLooks()[0].unitId, 101);
        EXPECT_TRUE(g_RoomFigures[2].GetLooks().empty()) << "a computer's seat has no member figure";
        Draw(true, std::to_string(W));
        const std::vector<uint32_t> figure = grab();
        EXPECT_NE(figure, portrait) << W << " the member's figure in place of the kind's portrait";
        EXPECT_GT(Differing(x1 - 60, y1 - 50, x1 + 60, y1 + 30, Rgb(x1 - 93, y1), 30), portraitPixels / 2) << W;

        // Another member's unit in that seat draws differently.
        g_LobbyMembers[1].unitId = 102;
        Net_RefreshMemberFigures();
        Draw(true, std::to_string(W) + "_other");
        EXPECT_NE(grab(), figure) << W << " another unit";
        // Cleared (as when the match starts), the seat shows the portrait again.
        g_LobbyMembers[1].unitId = 100;
        Room_ClearMemberFigures();
        Draw(true, std::to_string(W) + "_cleared");
        EXPECT_EQ(grab(), portrait) << W;
        TearDownPage();
    }
}

// With the word filter on, this machine's own player's name and, on the host's page, the lobby name
// show as typed; the other players' names, and the lobby name on a member's page, are filtered.
TEST_F(OnlineRoomDisplay, OnlineRoomNamesThroughTheWordFilter)
{
    auto region = [&](int l, int t, int r, int b) {
        std::vector<uint32_t> v;
        for (int y = t; y < b; y += 2)
            for (int x = l; x < r; x += 2)
                v.push_back(Rgb(x, y));
        return v;
    };
    const int W = 1280, H = 720;
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "member");
        SetUpPage(W, H, host);
        const int X = W / 2 - 143, T = H / 2 + 228;
        auto names = [&] {
            std::vector<std::vector<uint32_t>> v;
            for (int i = 0; i < 2; ++i) {
                const int x = W / 2 - 285 + 190 * i, y = H / 2 - 25 + 10 * i;
                v.push_back(region(x - 68, y - 138, x + 40, y - 122));
            }
            v.push_back(region(X - 126, T + 1, X + 40, T + 17));
            return v;
        };
        auto remake = [&] {
            for (int i = 0; i < 2; ++i)
                Game_MakePlayerNameText(g_Players[size_t(i)].nameText, g_Players[size_t(i)].encodedName, 1.0f);
            LobbyTextField_SetText(LOBBY_FIELD_NAME, "Rival Player");
        };
        remake();
        Draw(host, host ? "_host_plain" : "_member_plain");
        const auto plain = names();
        g_FilterWords = {"contender", "player", "rival"};
        g_FilterWordsLoaded = true;
        g_Settings.profanityFilter = 1;
        remake();
        Draw(host, host ? "_host" : "_member");
        const auto shown = names();
        g_Settings.profanityFilter = 0;
        g_FilterWords.clear();
        g_FilterWordsLoaded = false;
        const int own = host ? 0 : 1, other = host ? 1 : 0;
        EXPECT_EQ(shown[size_t(own)], plain[size_t(own)]) << "the own name as typed";
        EXPECT_NE(shown[size_t(other)], plain[size_t(other)]) << "another's name filtered";
        EXPECT_EQ(shown[2] == plain[2], host) << "the lobby name";
        LobbyTextField_SetText(LOBBY_FIELD_NAME, "");
        TearDownPage();
    }
}

TEST_F(OnlineRoomDisplay, OnlineRoomDialogs)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        for (bool host : {true, false}) {
            SetUpPage(W, H, host);
            g_Room.state = host ? kHostKickConfirm : kMemberToSpectatorConfirm;
            g_Room.hoverId = ROOMPAGE_LEAVE_OK;
            Draw(host, std::to_string(W) + (host ? "_503" : "_603"));
            // Dimmed page, the dialog panel bright in the middle with its text.
            EXPECT_LT(Light(4, H - 4), Light(W / 2, H / 2 - 60)) << W;
            EXPECT_GT(Light(W / 2, H / 2 - 60), 150) << W;
            EXPECT_GT(Differing(W / 2 - 150, H / 2 - 20, W / 2 + 150, H / 2 + 20, Rgb(W / 2, H / 2 - 80), 40), 30) << W;
            TearDownPage();
        }
    }
}

// The room's chat over the host's page (build/frames/RoomChat_<width>.png): yellow system lines,
// a member's line under its name in seat 1's colour, and the input line open with a line typed.
// The log stands at the top centre; the checks compare the frame with the page alone.
TEST_F(OnlineRoomDisplay, RoomChat)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, true);
        g_FrameTickCount = 100000;
        Net_InitChat();
        Net_RelayoutChat(0);
        Draw(true, "");
        const std::vector<uint8_t> page = frame;
        for (size_t i = 0; i < sizeof g_LobbyMembers[1].nameCode; ++i)
            g_LobbyMembers[1].nameCode[i] = uint8_t(Text_CharToNameCode(i < 4 ? "Mira"[i] : ' '));
        Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERJOINEDLOBBY", "Mira");
        Net_AddSystemChatMessage("CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", "Quill");
        SChatMessage line;
        line.text = "Ready when you are!";
        line.slot = 1;
        Net_AddChatLine(line, false);
        ASSERT_EQ(g_ChatLines.size(), 3u);
        g_Chat.inputRecord = SInputState();
        g_Chat.inputRecord.keyEnter = INPUT_PRESSED;
        Net_StepChat(0, false);
        ASSERT_TRUE(g_Chat.typing);
        for (char c : std::string("gl hf"))
            g_CharHandler(uint32_t(c), 0);
        g_Chat.caretVisible = true;
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF000000u | kBackground);
        Eng_ClearDepth(1.0f);
        OnlineRoom_DrawHost();
        Net_DrawChat(0);
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("RoomChat_" + std::to_string(W), frameWidth, frameHeight, frame);
        Eng_EndScene();
        const auto changed = [&](int l, int t, int r, int b) {
            int n = 0;
            for (int y = t; y < b; ++y)
                for (int x = l; x < r; ++x) {
                    const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
                    n += std::abs(int(frame[i]) - int(page[i])) + std::abs(int(frame[i + 1]) - int(page[i + 1])) +
                                 std::abs(int(frame[i + 2]) - int(page[i + 2])) > 24;
                }
            return n;
        };
        const auto count = [&](uint32_t rgb, const SChatRect& a) {
            int n = 0;
            for (int y = a.top; y < a.bottom; ++y)
                for (int x = a.left; x < a.right; ++x)
                    n += Near(Rgb(x, y), rgb, 40);
            return n;
        };
        const SChatRect& log = g_Chat.rects[0][ChatRectLog];
        const SChatRect& text = g_Chat.rects[0][ChatRectText];
        const SChatRect& input = g_Chat.rects[0][ChatRectInput];
        // The log at the top centre, darkened all over; nothing of the chat beside it.
        EXPECT_EQ(log.left, W / 2 - 377) << W;
        EXPECT_EQ(log.top, 8) << W;
        const int area = (log.right - log.left) * (log.bottom - log.top);
        EXPECT_GT(changed(log.left + 12, log.top + 12, log.right - 12, log.bottom - 12), area / 3) << W;
        EXPECT_EQ(changed(0, log.top + 30, log.left - 6, log.bottom), 0) << W;
        EXPECT_EQ(changed(log.right + 6, log.top + 30, W, log.bottom), 0) << W;
        // The system lines' name in yellow, the member's name in seat 1's blue, the text in white.
        if (H >= 720) { // the smaller log shows only the newest line
            EXPECT_GT(count(0xF4E75B, text), 20) << W << " the system lines' name";
        }
        EXPECT_GT(count(0xBBE0FF, text), 20) << W << " the member's name";
        EXPECT_GT(count(0xFFFFFF, text), 100) << W << " white letters";
        // The input box with the typed line, right under the log.
        EXPECT_GT(changed(input.left + 12, input.top + 6, input.right - 12, input.bottom - 6),
                  (input.right - input.left) * 10) << W;
        Net_ClearChatInput();
        Net_ReleaseChat();
        TearDownPage();
    }
}

// The dialog of a host change (state 501, build/frames/RoomHostChanging_<width>.png): the page
// dimmed, the dialog panel bright in the middle with its line.
TEST_F(OnlineRoomDisplay, RoomHostChanging)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SetUpPage(W, H, true);
        g_Room.state = kHostChangingOwner;
        BeginClearFrame(kBackground);
        OnlineRoom_DrawHost();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("RoomHostChanging_" + std::to_string(W), frameWidth, frameHeight, frame);
        Eng_EndScene();
        EXPECT_LT(Light(4, H - 4), Light(W / 2, H / 2 - 60)) << W;
        EXPECT_GT(Light(W / 2, H / 2 - 60), 150) << W;
        EXPECT_GT(Differing(W / 2 - 150, H / 2 - 20, W / 2 + 150, H / 2 + 20, Rgb(W / 2, H / 2 - 80), 40), 30) << W;
        // No OK or cancel buttons: the dialog only tells.
        EXPECT_EQ(OnlineRoom_FindHostElement(W / 2, H / 2 + 60), OnlineRoom_FindHostElement(W / 2, H / 2 + 200)) << W;
        TearDownPage();
    }
}

} // namespace
