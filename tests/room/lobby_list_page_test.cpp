// The lobby list page: the column sort, paging fourteen rows a page, selecting and joining rows
// (one without its data refuses), the right button, the refresh and its time-out, the two
// prompts, the notice, and Create; then the default room name.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/session_members.h"
#include "online/steam/lobby_browser.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_test_hooks.h"
#include "platform/steam/service_core.h"
#include "room/lobby_list_page.h"
#include "room/lobby_list_sort.h"
#include "room/lobby_settings_prep.h"
#include "room/room_figures.h"
#include "room/room_settings_page.h"
#include "room/room_text_field_input.h"
#include "shell/base/settings_record.h"
#include "shell/base/window_services.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"
#include "text/text_format.h"

namespace {

// The effect numbers the page asked for, in order. Update empties the list before each page
// update, so an expectation on it sees the sounds of the last click alone.
std::vector<int> s_Effects;

void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

// The defaults make a row that can be joined at once. "No" in `open` marks a room with a password,
// and `ready` false a row whose lobby data has not arrived; fields not set here keep their own
// defaults.
SLobbyListEntry Entry(const std::string& name, const std::string& open = "Yes", const std::string& speed = "3",
                      bool ready = true)
{
    SLobbyListEntry e;
    e.nameText.text = name;
    e.publicText.text = open;
    e.speedText.text = speed;
    e.dataReady = ready;
    return e;
}

class LobbyListPage : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        testsupport::StartTestSteam();
        s_Effects.clear();
        g_SoundRequestHook = RecordSound;
        // Each help id gets a text that holds its number, so a test can tell from
        // g_HelpLine.fullText which id the page chose.
        for (int id : {65, 66, 67, 68, 70, 72})
            g_HelpLine.helpTexts[id] = "help " + std::to_string(id);
        m_Browser = std::make_unique<CQZASteamLobbyBrowser>();
        LobbyList_SetBrowser(m_Browser.get());
        SRoomState& r = g_Room;
        r.state = 350;
        // The page reads the browser's own vector through this pointer. Tests therefore change the
        // rows by assigning to m_Browser->entries and need not set the pointer again.
        r.browserResults = &m_Browser->entries;
        r.selectedLobby = -1;
        r.listPage = 0;
        r.leaveReason = 0;
        std::fill(std::begin(r.sortState), std::end(r.sortState), 0);
        r.searchField.text.clear();
        r.joinPasswordField.text.clear();
    }
    void TearDown() override
    {
        // A test may end inside a prompt, as the joining test does with the password one; its
        // character handler would otherwise stay installed for the next test.
        LobbyTextField_RemoveHook();
        // This pointer and the page's browser pointer are cleared before m_Browser.reset()
        // destroys what they point to.
        g_Room.browserResults = nullptr;
        LobbyList_SetBrowser(nullptr);
        m_Browser.reset();
        g_SoundRequestHook = nullptr;
        g_OnlineSession = false;
        g_IsMatchHost = 0;
        g_LocalPlayer = -1;
        testsupport::StopTestSteam();
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    // Runs one page update with fresh input: the pointer at (x, y) and at most one button or key,
    // chosen by pointer to member, newly pressed. Sounds and help text are emptied first, so
    // afterwards they hold what this update alone produced.
    void Update(int x, int y, int32_t SInputState::*pressed = nullptr)
    {
        g_Room.input = SInputState();
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        if (pressed)
            g_Room.input.*pressed = INPUT_PRESSED;
        s_Effects.clear();
        g_HelpLine.fullText.clear();
        LobbyList_Update();
    }
    // The element's centre by the page's own hit test.
    std::pair<int, int> Centre(int id)
    {
        // The scan goes row by row in steps of two pixels, so its first hit lies at the element's
        // top left, at most a pixel inside the edge. From there the hit test is followed right and
        // down to the last pixels: a hit at (100, 40) that reaches x 141 and y 59 gives (120, 49).
        for (int y = 0; y < g_ResolutionHeight; y += 2)
            for (int x = 0; x < g_ResolutionWidth; x += 2)
                if (LobbyList_FindElement(x, y) == id) {
                    int x1 = x, y1 = y;
                    while (LobbyList_FindElement(x1 + 1, y) == id)
                        ++x1;
                    while (LobbyList_FindElement(x, y1 + 1) == id)
                        ++y1;
                    return {(x + x1) / 2, (y + y1) / 2};
                }
        // The failure is recorded but the test goes on, so a click on an element that was not
        // found lands at the corner (0, 0).
        ADD_FAILURE() << "no element " << id;
        return {0, 0};
    }
    // The place is looked up anew at every click, because row ids depend on the page of the list
    // being shown.
    void Click(int id) { Update(Centre(id).first, Centre(id).second, &SInputState::leftButton); }
    void RightClick() { Update(0, 0, &SInputState::rightButton); }
    // Sorting rearranges the browser's entries themselves, so their order here is the order of the
    // rows.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SLobbyListEntry& e : m_Browser->entries)
            names.push_back(e.nameText.text);
        return names;
    }
    std::unique_ptr<CQZASteamLobbyBrowser> m_Browser;
};

TEST_F(LobbyListPage, HeadersSortTheirColumnInTwoDirections)
{
    auto& list = m_Browser->entries;
    // The four speeds differ, so column 5 has one possible order each way. "b" and "B" differ in
    // case alone: by character code B (66) would precede b (98), yet the ascending order expects b
    // first, so case does not decide.
    list = {Entry("b", "No", "1"), Entry("AB", "Yes", "4"), Entry("B", "No", "2"), Entry("A", "Yes", "3")};
    // The steps build on each other: each click starts from the order and the sort states the one
    // before left. Column 1 goes 1, 2, 1; the first click on column 2 then starts at 1 and puts
    // column 1 back to 0.
    const struct { int column; std::vector<std::string> names; int32_t state; } steps[] = {
        {1, {"A", "AB", "b", "B"}, 1},
        {1, {"b", "B", "A", "AB"}, 2}, // descending by character, yet A before AB
        {1, {"A", "AB", "b", "B"}, 1},
        {2, {"A", "AB", "b", "B"}, 1}, // "Yes" first on the first click
        {2, {"b", "B", "A", "AB"}, 2},
        {5, {"AB", "A", "B", "b"}, 1}, // the fastest first
        {5, {"b", "B", "A", "AB"}, 2},
    };
    for (const auto& s : steps) {
        Click(LOBBY_LIST_HEADER + s.column);
        EXPECT_EQ(Names(), s.names) << "column " << s.column;
        for (int c = 0; c < kLobbyListColumns; ++c)
            EXPECT_EQ(g_Room.sortState[c], c == s.column ? s.state : 0) << c;
    }
    // A refresh forgets the order; column 4 has no predicate.
    int32_t states[kLobbyListColumns] = {};
    const std::vector<std::string> before = Names();
    // The sort is called directly with states of its own, so g_Room.sortState still holds column
    // 5's 2. The refresh below thus has something to clear.
    LobbyList_SortByColumn(states, 4, &list);
    EXPECT_EQ(Names(), before);
    Click(LOBBY_LIST_REFRESH);
    EXPECT_EQ(g_Room.state, 351);
    EXPECT_TRUE(std::all_of(std::begin(g_Room.sortState), std::end(g_Room.sortState), [](int32_t v) { return v == 0; }));
}

// Each column header is as wide as its button's own scale makes it (the "public" header 0.45 of its
// skin): a point beside a narrow header is not over it.
TEST_F(LobbyListPage, ColumnHeadersAreAsWideAsTheirOwnScales)
{
    int x = 0, y = 0;
    LobbyList_GetHeaderCentre(2, x, y);
    EXPECT_EQ(LobbyList_FindElement(x, y), LOBBY_LIST_HEADER + 2);
    // The margins of 2 inside and 4 outside absorb rounding. With a skin 200 wide, half is 45: x +
    // 43 is on the header and x + 49 beside it, whereas an unscaled header would reach to x + 100
    // and take both.
    const int half = int(Menu_GetSharedLabelButton(15)->GetWidth() * 0.45f / 2.0f);
    EXPECT_EQ(LobbyList_FindElement(x + half - 2, y), LOBBY_LIST_HEADER + 2);
    EXPECT_NE(LobbyList_FindElement(x + half + 4, y), LOBBY_LIST_HEADER + 2);
}

TEST_F(LobbyListPage, FourteenRowsFitOnePageAndFifteenNeedTwo)
{
    for (int n : {14, 15}) {
        SCOPED_TRACE(n);
        m_Browser->entries.assign(size_t(n), Entry("Room"));
        g_Room.listPage = 0;
        // There is no page before page 0, so the button is refused with effect 2. Next is refused
        // the same way on fourteen rows, and turns the page with effect 4 on fifteen.
        Click(LOBBY_LIST_PREVIOUS);
        EXPECT_EQ(s_Effects, std::vector<int>{2});
        Click(LOBBY_LIST_NEXT);
        EXPECT_EQ(g_Room.listPage, n == 15 ? 1 : 0);
        EXPECT_EQ(s_Effects, std::vector<int>{n == 15 ? 4 : 2});
        if (n == 15) {
            // Page 1's first row is entry 14; a row past the list does nothing.
            EXPECT_EQ(LobbyList_FindElement(Centre(14).first, Centre(14).second), 14);
            // Row ids count through the whole list, so page 1 starts at id 14. Id 15 is its second
            // row, which the hit test still reports though fifteen entries end at 14; the page
            // itself has to check the list's size before it selects.
            Click(15);
            EXPECT_TRUE(s_Effects.empty());
            Click(14);
            EXPECT_EQ(g_Room.selectedLobby, 14);
        }
    }
}

TEST_F(LobbyListPage, RowsAreSelectedAndJoinedOnlyWithTheirData)
{
    m_Browser->entries = {Entry("Fetching", "", "", false), Entry("Open"), Entry("Locked", "No")};
    // With nothing selected, Join is refused and the page stays in state 350.
    Click(LOBBY_LIST_JOIN);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    EXPECT_EQ(g_Room.state, 350);
    Click(0);
    EXPECT_EQ(g_Room.selectedLobby, -1);
    EXPECT_EQ(g_HelpLine.fullText, "help 70");
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    // The first click on a row selects it and a second click on the same row lets it go, each with
    // its own help line.
    Click(1);
    EXPECT_EQ(g_Room.selectedLobby, 1);
    EXPECT_EQ(g_HelpLine.fullText, "help 66");
    Click(1);
    EXPECT_EQ(g_Room.selectedLobby, -1);
    EXPECT_EQ(g_HelpLine.fullText, "help 65");
    // The data of a selected row went (a refresh in between): join refuses.
    Click(1);
    // Losing the data refuses the join but keeps the selection: once dataReady is true again, Join
    // works without another click on the row.
    m_Browser->entries[1].dataReady = false;
    Click(LOBBY_LIST_JOIN);
    EXPECT_EQ(g_HelpLine.fullText, "help 72");
    EXPECT_EQ(g_Room.state, 350);
    m_Browser->entries[1].dataReady = true;
    Click(LOBBY_LIST_JOIN);
    EXPECT_EQ(g_Room.state, 360);
    // A room with a password asks for it first.
    g_Room.state = 350;
    // Text left from an earlier prompt must be gone when the prompt opens, or Enter could send the
    // old password for a different room. Row 1 is still selected here, and the click on row 2
    // moves the selection straight over.
    g_Room.joinPasswordField.text = "old";
    Click(2);
    Click(LOBBY_LIST_JOIN);
    EXPECT_EQ(g_Room.state, 352);
    EXPECT_EQ(g_Room.joinPasswordField.text, "");
    EXPECT_NE(g_CharHandler, nullptr);
}

// One press does one thing: while a row is selected the press is used up by clearing it, and the
// next press leaves for the main menu. The effect checked at the end belongs to the second press.
TEST_F(LobbyListPage, TheRightButtonFirstClearsTheSelectionThenGoesBack)
{
    m_Browser->entries = {Entry("Open")};
    Click(0);
    RightClick();
    EXPECT_EQ(g_Room.selectedLobby, -1);
    EXPECT_EQ(g_Room.state, 350);
    EXPECT_EQ(g_HelpLine.fullText, "help 65");
    RightClick();
    EXPECT_EQ(g_Room.state, ROOM_LEAVE);
    EXPECT_EQ(g_Room.nextScene, SCENE_MAIN_MENU);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
}

TEST_F(LobbyListPage, ARefreshThatTimesOutKeepsTheOldList)
{
    m_Browser->entries = {Entry("Old")};
    g_Room.state = ROOM_LOBBY_LIST;
    // The timer is set to either side of its limit instead of being run up to it. An update that
    // starts one short of kLobbyListOpeningUpdates stays in the opening state; one that starts at
    // the limit asks for the list.
    g_Room.stateTimer = kLobbyListOpeningUpdates - 1;
    Update(0, 0);
    EXPECT_EQ(g_Room.state, ROOM_LOBBY_LIST);
    g_Room.stateTimer = kLobbyListOpeningUpdates;
    Update(0, 0);
    ASSERT_EQ(g_Room.state, 351);
    // In this test listState 1 is a request still waiting for its answer and 2 a completed list.
    ASSERT_EQ(m_Browser->listState, 1);
    // The answer never comes: 1000 updates later the page shows the list it had.
    m_Browser->entries = {Entry("Old")};
    // Page 3 does not exist in a list of one row; waiting for the refresh has to bring the page
    // back to 0.
    g_Room.listPage = 3;
    g_Room.stateTimer = kLobbyListRefreshTimeout - 1;
    Update(0, 0);
    EXPECT_EQ(g_Room.state, 351);
    EXPECT_EQ(g_Room.listPage, 0);
    g_Room.stateTimer = kLobbyListRefreshTimeout;
    Update(0, 0);
    EXPECT_EQ(g_Room.state, 350);
    EXPECT_EQ(Names(), std::vector<std::string>{"Old"});
    // A list that completes is taken at once.
    g_Room.state = 351;
    // Running the callbacks delivers the answer to the request made above, which takes listState
    // from 1 to 2 and lets the next update show the list.
    Net_RunSteamCallbacks();
    ASSERT_EQ(m_Browser->listState, 2);
    Update(0, 0);
    EXPECT_EQ(g_Room.state, 350);
    EXPECT_EQ(g_Room.browserResults, &m_Browser->entries);
}

TEST_F(LobbyListPage, PromptsRefuseEmptyTextAndConfirmWithEnter)
{
    // The prompts' buttons are pressed by position, measured from the screen's centre: OK to the
    // left, cancel to the right, both on the same height.
    const int ok = Cx() - 99, y = Cy() + 136, cancel = Cx() + 101;
    // Password: empty refused, Enter takes a typed one.
    g_Room.state = 352;
    Update(ok, y, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, 352);
    EXPECT_EQ(g_HelpLine.fullText, "help 67");
    g_Room.joinPasswordField.text = "tide";
    // The pointer is in the corner, away from OK, so the key alone confirms. The timer checked
    // below must be 0, so that state 360 counts from its own start.
    Update(0, 0, &SInputState::keyEnter);
    EXPECT_EQ(g_Room.state, 360);
    EXPECT_EQ(g_Room.stateTimer, 0);
    // Escape does nothing; cancel and the right button go back without a selection.
    for (bool right : {false, true}) {
        g_Room.state = 352;
        g_Room.selectedLobby = 0;
        Update(0, 0, &SInputState::keyEscape);
        EXPECT_EQ(g_Room.state, 352);
        if (right)
            RightClick();
        else
            Update(cancel, y, &SInputState::leftButton);
        EXPECT_EQ(g_Room.state, 350);
        EXPECT_EQ(g_Room.selectedLobby, -1);
        EXPECT_EQ(g_HelpLine.fullText, "help 65");
    }
    // Search: blank refused; a name is sent in lower case and a fresh list asked.
    Click(LOBBY_LIST_SEARCH);
    ASSERT_EQ(g_Room.state, 366);
    // Spaces and tabs alone count as empty, so the prompt stays open and no search is sent.
    g_Room.searchField.text = " \t";
    Update(ok, y, &SInputState::leftButton);
    EXPECT_EQ(g_HelpLine.fullText, "help 68");
    EXPECT_EQ(g_Room.state, 366);
    g_Room.searchField.text = "Harbour Room";
    Update(ok, y, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, 351);
    EXPECT_EQ(m_Browser->searchText, "harbour room");
    EXPECT_EQ(m_Browser->listState, 1);
    // Closing the prompt also takes its character handler away, so keys typed on the list no
    // longer reach the search field.
    EXPECT_EQ(g_CharHandler, nullptr);
}

TEST_F(LobbyListPage, TheNoticeSaysWhyAndItsOkRefreshes)
{
    // Reasons 2, 3 and 5 have texts of their own; 0, 4 and the unlisted 9 check that the others
    // tried fall back to text 151.
    const std::map<int32_t, int> texts = {{2, 171}, {3, 173}, {5, 174}, {0, 151}, {4, 151}, {9, 151}};
    for (const auto& [reason, text] : texts)
        EXPECT_EQ(LobbyList_NoticeTextId(reason), text) << reason;
    g_Room.state = ROOM_LOBBY_NOTICE;
    g_Room.leaveReason = 2;
    // A click inside the notice but above its OK must leave it open; the button, 136 below the
    // centre, closes it and clears the reason.
    Update(Cx(), Cy() + 30, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, ROOM_LOBBY_NOTICE);
    Update(Cx(), Cy() + 136, &SInputState::leftButton);
    EXPECT_EQ(g_Room.state, 351);
    EXPECT_EQ(g_Room.leaveReason, 0);
}

TEST_F(LobbyListPage, CreateMakesThisMachineTheRoomsHost)
{
    // Stats 3, 5 and 6 are the player's level, online games and online wins; Create has to copy
    // them into member 0, as checked below.
    testsupport::SetTestStat(3, 12);
    testsupport::SetTestStat(5, 30);
    testsupport::SetTestStat(6, 7);
    // A number left from an earlier join must not survive into a room this machine hosts.
    g_JoinAttempt = 4321;
    Click(LOBBY_LIST_CREATE);
    EXPECT_EQ(g_Room.state, ROOM_TO_RULES);
    // These two sizes are asserted, not just expected, because the lines below index into both
    // lists.
    ASSERT_EQ(g_LobbyMembers.size(), 8u);
    ASSERT_EQ(g_Players.size(), 4u);
    EXPECT_EQ(g_LobbyMembers[0].steamId, Net_GetSteamServices()->GetUserId());
    EXPECT_EQ(g_LobbyMembers[0].state, 1);
    EXPECT_EQ(g_LobbyMembers[1].state, 0);
    EXPECT_EQ(g_HostMemberIndex, 0);
    EXPECT_EQ(g_HostSteamId, g_LobbyMembers[0].steamId);
    EXPECT_EQ(g_Players[0].controllerKind, 1);
    EXPECT_EQ(g_LobbyMembers[0].level, 12);
    EXPECT_EQ(g_LobbyMembers[0].onlineGames, 30);
    EXPECT_EQ(g_LobbyMembers[0].onlineWins, 7);
    EXPECT_EQ(g_JoinAttempt, 0);
    EXPECT_EQ(s_Effects, std::vector<int>{20});
}

TEST_F(LobbyListPage, ChatOpensTheCommunityAddressOnlyWhenOneIsSet)
{
    // The service may already hold overlay records, so the test compares with this count instead
    // of with zero.
    const size_t before = SteamTest_Core()->OverlayRecords().size();
    g_LobbyCommunityChatAddress.clear();
    Click(LOBBY_LIST_CHAT);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    EXPECT_EQ(SteamTest_Core()->OverlayRecords().size(), before);
    g_LobbyCommunityChatAddress = "https://example.invalid/chat";
    Click(LOBBY_LIST_CHAT);
    // Cleared before the checks, since a failed ASSERT leaves the test at once and would hand the
    // address on to later tests.
    g_LobbyCommunityChatAddress.clear();
    EXPECT_EQ(s_Effects, std::vector<int>{1});
    ASSERT_EQ(SteamTest_Core()->OverlayRecords().size(), before + 1);
    EXPECT_EQ(SteamTest_Core()->OverlayRecords().back().url, "https://example.invalid/chat");
}

TEST(LobbyDefaultName, TheSaveNameKeepsInnerSpacesAndDoublesAmpersands)
{
    const struct { const char* name; const char* expected; } cases[] = {
        {"Tom & Ann", "Tom && Ann"}, {"Al", "Al"}, {"  A  B", "  A  B"}, {"", ""},
    };
    for (const auto& c : cases) {
        // The whole array is filled with the pad code first, so the conversion must stop at the
        // padding yet keep real spaces: "  A  B" comes back unchanged, and a name of nothing but
        // padding gives "". "Tom & Ann" grows from 9 characters to 10.
        uint8_t code[kNameCodeLength];
        std::fill(std::begin(code), std::end(code), kNameCodePad);
        for (size_t i = 0; c.name[i]; ++i)
            code[i] = uint8_t(Text_CharToNameCode(c.name[i]));
        EXPECT_EQ(Net_DefaultNameFromNameCode(code), c.expected) << c.name;
    }
}

TEST_F(LobbyListPage, TheDefaultNameIsThePersonaNameUnlessItIsTooLong)
{
    for (const auto& [persona, expected] : std::vector<std::pair<std::string, std::string>>{
             {"  Captain Reed ", "Captain Reed"}, {std::string(30, 'x'), "Sam"}}) {
        // Signing in again under the same user id changes just the persona name. The first loses
        // its outer spaces and is used; the 30-character one is refused, and the save's name "Sam"
        // takes its place.
        SteamTest_Core()->SignIn(Net_GetSteamServices()->GetUserId(), persona);
        const char sam[] = "Sam";
        std::fill(std::begin(g_SaveData.PlayerName), std::end(g_SaveData.PlayerName), kNameCodePad);
        for (int i = 0; i < 3; ++i)
            g_SaveData.PlayerName[i] = uint8_t(Text_CharToNameCode(sam[i]));
        // Emptied for each persona, so a result of the round before cannot pass for this one.
        g_Room.lobbyNameField.text.clear();
        Net_MakeDefaultLobbyName();
        EXPECT_EQ(g_Room.lobbyNameField.text, expected) << persona;
    }
}

// Preparing the lobby fields after a session closed reads the player's online record again.
TEST_F(LobbyListPage, PreparingTheFieldsReadsTheOnlineRecordAgain)
{
    testsupport::SetTestStat(3, 17);
    testsupport::SetTestStat(5, 40);
    testsupport::SetTestStat(6, 9);
    // Zero marks the record as not read yet. The three figures are zeroed too, so the values
    // expected below can come from the stats alone.
    g_OnlineRecordRead = 0;
    g_OnlineLevel = g_OnlineGames = g_OnlineWins = 0;
    Net_PrepareLobbySettings();
    EXPECT_EQ(g_OnlineRecordRead, 1);
    EXPECT_EQ(g_OnlineLevel, 17);
    EXPECT_EQ(g_OnlineGames, 40);
    EXPECT_EQ(g_OnlineWins, 9);
    // Put back to unread, so that a later test does not go on with this test's figures.
    g_OnlineRecordRead = 0;
}

// The speed a room starts with: the one chosen for the last room of this run, or before any the
// player's game-speed setting; field events are off in co-op.
TEST_F(LobbyListPage, RestoredFieldsTakeTheSpeedSettingUntilARoomChoseOne)
{
    // These globals outlive the test, so they are copied here and restored at its end. The checks
    // between are EXPECTs, which let the test run on to the restoring lines even when one fails.
    const SSettings settings = g_Settings;
    const SLastLobbySettings last = g_LastLobbySettings;
    const int32_t mode = g_GameMode;
    g_Settings.gameSpeed = 2;
    // A default record means no room was made in this run, so the setting's speed 2 is taken. Once
    // the record holds 4, that wins over the setting, which is still 2.
    g_LastLobbySettings = SLastLobbySettings();
    Net_RestoreLobbyFields();
    EXPECT_EQ(g_Room.gameSpeed, 2);
    EXPECT_EQ(g_Room.eventsOn, 1);
    g_LastLobbySettings.gameSpeed = 4;
    g_GameMode = GameModeCoopBoss;
    Net_RestoreLobbyFields();
    EXPECT_EQ(g_Room.gameSpeed, 4);
    EXPECT_EQ(g_Room.eventsOn, 0);
    g_GameMode = mode;
    g_LastLobbySettings = last;
    g_Settings = settings;
}

} // namespace
