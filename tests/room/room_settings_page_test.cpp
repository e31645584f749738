// The rules page: OK refused for a random field with fewer than three fields ticked, for fewer
// than three field events and online for a blank lobby name; Tab and Enter moving between the
// two lobby fields; typing through the character hook only into the active field, with the
// password cut at 80 bytes and surrogate pairs typed whole; lobby creation on the embedded
// backend, refused by it, and timed out; Back keeping the name and password in memory while
// user.dat stays as it was.
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/utf8.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/room_match_setup_stub.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "room/room_field_lists.h"
#include "room/room_figures.h"
#include "room/room_settings_page.h"
#include "room/room_text_field_input.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

// Drives the room's rules page through its own update function and reads the outcome from g_Room,
// the help line and the sound effects recorded here. The fixture builds the fields, fonts and help
// texts, and its helpers turn a click, a key or a wait into updates with a fresh input state.
// Typed characters take another way, through g_CharHandler, which is set only while a lobby field
// is active. The boss tests call the rule stepping directly with a hovered arrow. The lobby tests
// extend the fixture with the test Steam backend, whose answers reach the page once
// Net_RunSteamCallbacks has run.
std::vector<int> s_Effects;

// Keeps effects alone, so other kinds of sound request cannot upset the tests that compare the
// whole list.
void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

// Reads in binary, so no newline translation can hide a difference. A missing file gives an empty
// string, which is why the save test first asserts that its snapshot is not empty.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RoomSettingsPage : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        s_Effects.clear();
        g_SoundRequestHook = RecordSound;
        // Each help id gets a short key as its text, so comparing the help line with the key tells
        // which message was shown.
        for (const auto& [key, id] : std::map<std::string, int>{{"min fields", 50}, {"min events", 51},
                                                               {"creating", 62}, {"failed", 63},
                                                               {"name empty", 64}, {"options", 61}})
            g_HelpLine.helpTexts[id] = key;
        g_SaveData = SSaveData();
        g_GameMode = GameModeStandard;
        // The lobby font draws one CJK character and one emoji besides ASCII.
        g_Fonts[size_t(g_FontSystemMedium)].glyphs[0x5B57] = g_Fonts[size_t(g_FontSystemMedium)].glyphs['A'];
        // The glyphs are copies of 'A' because only their presence counts: a character without a
        // glyph is dropped when typed.
        g_Fonts[size_t(g_FontSystemMedium)].glyphs[0x1F600] = g_Fonts[size_t(g_FontSystemMedium)].glyphs['A'];
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        // One-panel fields marked as loaded are enough, since the page offers fields here and
        // never plays them.
        g_FieldList.assign(kOfficialFieldCount, field);
        // Fields 0, 1 and 4 offered; events as the room builds them.
        g_SaveData.ObtainedCards = {SObtainedCard{20, 0, 0}, SObtainedCard{24, 0, 0}};
        g_Room.state = ROOM_RULES;
        g_Room.eventsOn = 1;
        g_Room.input = SInputState();
        g_Room.lobbyNameField.text.clear();
        g_Room.lobbyPasswordField.text.clear();
        g_LastLobbySettings = SLastLobbySettings();
        // Comes last because the choice list is built from the fields and the save data set above.
        Local(true);
    }
    void TearDown() override
    {
        // Ends any input a test left open, so that no character hook stays behind for the next
        // test.
        RoomSetup_EndTextInput();
        g_SoundRequestHook = nullptr;
        g_FieldList.clear();
        g_FieldChoices.clear();
        g_FieldEventList.clear();
        g_Room.fieldFilterWindow.reset();
        g_Room.eventFilterWindow.reset();
        g_LocalRoomFlag = 0;
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    // Switching the kind of room also rebuilds the choices and puts the events back on, so a test
    // must call this before ChooseField and before it switches events off.
    void Local(bool local)
    {
        g_LocalRoomFlag = local ? 1 : 0;
        Room_BuildFieldChoiceList();
    }
    // One update with the pointer at (x, y) and a key or button pressed.
    void Update(int x, int y, int32_t SInputState::*pressed = nullptr, bool shift = false)
    {
        // Starting from a fresh state makes a press last one update; nothing carries over from the
        // call before.
        g_Room.input = SInputState();
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        if (pressed)
            g_Room.input.*pressed = INPUT_PRESSED;
        if (shift)
            g_Room.input.keyShift = INPUT_HELD;
        RoomSetup_Update();
    }
    void Click(int id) { Update(Centre(id).first, Centre(id).second, &SInputState::leftButton); }
    void Key(int32_t SInputState::*key, bool shift = false) { Update(0, 0, key, shift); }
    // The centre of an element, found by its own hit test.
    std::pair<int, int> Centre(int id)
    {
        // Scans every second pixel, row by row, and from the first hit walks right and down one
        // pixel at a time until the hit test answers something else. A hit at x = 100 whose walk
        // ends at x1 = 139 gives (100 + 139) / 2 = 119. Finding elements this way keeps the tests
        // free of layout coordinates.
        for (int y = 0; y < g_ResolutionHeight; y += 2)
            for (int x = 0; x < g_ResolutionWidth; x += 2)
                if (RoomSetup_FindElement(x, y) == id) {
                    int x1 = x, y1 = y;
                    while (RoomSetup_FindElement(x1 + 1, y) == id)
                        ++x1;
                    while (RoomSetup_FindElement(x, y1 + 1) == id)
                        ++y1;
                    return {(x + x1) / 2, (y + y1) / 2};
                }
        // This failure does not stop the test: the caller goes on and clicks at (0, 0).
        ADD_FAILURE() << "no element " << id;
        return {0, 0};
    }
    // g_FieldChoiceIndex is a position in the list of choices, not a field number; -1 is the entry
    // for a random field. A field that is not offered leaves the index as it was.
    void ChooseField(int32_t field)
    {
        for (size_t i = 0; i < g_FieldChoices.size(); ++i)
            if (g_FieldChoices[i] == field)
                g_FieldChoiceIndex = int32_t(i);
    }
    // The hook is looked up again for each character, as it is null while no field is active; such
    // characters are simply lost.
    static void Type(const std::u32string& text)
    {
        for (char32_t c : text)
            if (g_CharHandler)
                g_CharHandler(uint32_t(c), 0);
    }
    // Searches everything recorded since s_Effects was last cleared, so clear it just before the
    // step to be judged.
    bool Heard(int effect) const { return std::find(s_Effects.begin(), s_Effects.end(), effect) != s_Effects.end(); }
};

TEST_F(RoomSettingsPage, OkIsRefusedWithItsReasonOtherwiseTheDeckPageFollows)
{
    struct Case {
        const char* what;
        bool local;
        int32_t field;
        std::vector<uint16_t> fieldsOff;
        int eventsOff;      // events switched off from 1 up (18 are on: "none" and 17 events)
        std::string name;
        std::string help;   // "" accepted
        int state;
    };
    // The "none" entry counts towards the three events needed: 18 less 16 leaves 2, which is
    // refused, and 18 less 15 leaves 3, which passes.
    const std::vector<Case> cases = {
        {"a random field with two of three ticked", true, -1, {1}, 0, "", "min fields", ROOM_RULES},
        {"a random field with three ticked", true, -1, {}, 0, "", "", ROOM_RULES_FORWARD},
        {"two field events left", true, 4, {}, 16, "", "min events", ROOM_RULES},
        {"three field events left", true, 4, {}, 15, "", "", ROOM_RULES_FORWARD},
        {"two field events left, events off", true, 4, {}, 16, "", "min events", ROOM_RULES},
        {"online, a blank name", false, 4, {}, 0, " \t", "name empty", ROOM_RULES},
        {"online, a name", false, 4, {}, 0, "Room", "", 202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The filter has to be in place before Local, which rebuilds the lists. The rebuild also
        // undoes the last case's events: otherwise the 16 switched off in one case would still be
        // off in the next, which expects only 15.
        g_SaveData.RandomFilterFields = c.fieldsOff;
        Local(c.local);
        int off = 0;
        // Number 0 is the "none" entry; skipping it keeps it on, so only real events are switched
        // off.
        for (SFieldEventListEntry& e : g_FieldEventList)
            if (e.selectable && e.number > 0 && off < c.eventsOff) {
                e.switchedOn = 0;
                ++off;
            }
        // The case's title is also its switch: a title containing "events off" turns the events
        // off, so rewording it changes what is tested.
        g_Room.eventsOn = std::string(c.what).find("events off") == std::string::npos;
        ChooseField(c.field);
        g_Room.state = ROOM_RULES;
        g_Room.lobbyNameField.text = c.name;
        g_HelpLine.fullText.clear();
        s_Effects.clear();
        Click(SETUP_OK);
        EXPECT_EQ(g_Room.state, c.state);
        if (c.help.empty()) {
            EXPECT_FALSE(Heard(2));
            // An online room only reaches state 202 here; its field number and the sound 20 follow
            // once the lobby exists, which RoomLobbyCreation checks.
            if (c.local) {
                EXPECT_EQ(g_MatchFieldNumber, c.field);
                EXPECT_TRUE(Heard(20));
            }
        } else {
            EXPECT_EQ(g_HelpLine.fullText, c.help);
            // Compares the whole list, so a refusal must play effect 2 once and nothing else.
            EXPECT_EQ(s_Effects, std::vector<int>{2});
        }
    }
}

TEST_F(RoomSettingsPage, TheBossArrowsWrapOverTheBossesTheSpringEventHasReached)
{
    g_GameMode = GameModeCoopBoss;
    // The event is a local object whose address is handed to the season table, so the slot is set
    // back to null before the test returns.
    struct SSpringAtStage2 : CQZAEvent_Spring2019 {
        int32_t GetBossStage() const override { return 2; }
    } spring;
    struct Case {
        bool springOn;
        int from, arrow, to;
    };
    // SETUP_RULE_ARROW steps back and the next id steps forward. Without the event the types run
    // 0..3, so back from 0 gives 3; at stage 2 they run 0..1, so back from 0 gives 1.
    for (const Case& c : {Case{false, 0, SETUP_RULE_ARROW, 3}, Case{false, 3, SETUP_RULE_ARROW + 1, 0},
                          Case{true, 0, SETUP_RULE_ARROW, 1}, Case{true, 1, SETUP_RULE_ARROW + 1, 0}}) {
        Season_SetStubEvent(8, c.springOn ? &spring : nullptr);
        Season_SetStubCurrentEventId(c.springOn ? 8 : 0);
        g_CoopBossController.bossType = c.from;
        g_CoopBossController.bossLevel = 1;
        // The step function takes the arrow from the hovered id, so no click or pointer position
        // is needed.
        g_Room.hoverId = c.arrow;
        EXPECT_TRUE(RoomSetup_StepRule(g_FieldChoiceIndex));
        EXPECT_EQ(g_CoopBossController.bossType, c.to) << "spring " << c.springOn << ", from " << c.from;
        EXPECT_EQ(g_CoopBossController.bossLevel, 1);
    }
    Season_SetStubEvent(8, nullptr);
    Season_SetStubCurrentEventId(0);
    g_CoopBossController = CCoopBossController();
    g_GameMode = GameModeStandard;
}

// The difficulty arrows wrap over 0..3, but the beast's hyper level 3 only once the summer event
// gave it; a boss chosen while its difficulty is not allowed falls back to 1.
TEST_F(RoomSettingsPage, TheDifficultyArrowsOfferTheBeastsHyperLevelOnlyOnceTheSummerEventGaveIt)
{
    g_GameMode = GameModeCoopBoss;
    // The cast gives access to the reward flags of the event object itself, not of a copy, so they
    // are cleared again at the end.
    auto* summer = dynamic_cast<CQZAEvent_Summer2019*>(Season_GetEventById(9));
    ASSERT_NE(summer, nullptr);
    struct Case {
        bool hyper;
        int32_t type, from, arrow, toType, toLevel;
    };
    const int prevLevel = SETUP_RULE_ARROW + 2, nextLevel = SETUP_RULE_ARROW + 3;
    // {false, 3, 2, nextLevel, 3, 0} reads: no reward, type 3, level 2, step up; level 3 is not
    // offered, so it wraps to 0, while with the reward the same step gives 3. The fallback to 1
    // shows both for a difficulty step from a level 3 that is not allowed and for arriving at type
    // 3 with it. Going back to type 2 keeps level 3, since only type 3 restricts it.
    for (const Case& c : {Case{false, 0, 3, nextLevel, 0, 0}, Case{false, 0, 0, prevLevel, 0, 3},
                          Case{false, 3, 2, nextLevel, 3, 0}, Case{false, 3, 0, prevLevel, 3, 2},
                          Case{true, 3, 2, nextLevel, 3, 3}, Case{false, 3, 3, nextLevel, 3, 1},
                          Case{false, 2, 3, SETUP_RULE_ARROW + 1, 3, 1}, Case{true, 2, 3, SETUP_RULE_ARROW + 1, 3, 3},
                          Case{false, 3, 3, SETUP_RULE_ARROW, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << "hyper " << c.hyper << ", type " << c.type << ", level " << c.from
                                        << ", arrow " << c.arrow - SETUP_RULE_ARROW);
        summer->m_RewardFlags = c.hyper ? 1u : 0u;
        g_CoopBossController.bossType = c.type;
        g_CoopBossController.bossLevel = c.from;
        g_Room.hoverId = c.arrow;
        EXPECT_TRUE(RoomSetup_StepRule(g_FieldChoiceIndex));
        EXPECT_EQ(g_CoopBossController.bossType, c.toType);
        EXPECT_EQ(g_CoopBossController.bossLevel, c.toLevel);
    }
    summer->m_RewardFlags = 0;
    g_CoopBossController = CCoopBossController();
    g_GameMode = GameModeStandard;
}

TEST_F(RoomSettingsPage, TabMovesBetweenTheLobbyFieldsAndTypingGoesOnlyToTheActiveOne)
{
    Local(false);
    Type(U"lost"); // no field active: no hook
    EXPECT_EQ(g_CharHandler, nullptr);
    Click(SETUP_NAME_FIELD);
    EXPECT_TRUE(g_Room.nameFieldActive);
    // The tab, carriage return and line feed reach the hook like the letters but must leave no
    // trace in the name; moving between fields is the key state's work.
    Type(U"Ann\t\r\n");
    Key(&SInputState::keyTab);
    EXPECT_TRUE(g_Room.passwordFieldActive);
    EXPECT_FALSE(g_Room.nameFieldActive);
    Type(U"pw");
    Key(&SInputState::keyTab, true); // Shift+Tab: back to the name
    EXPECT_TRUE(g_Room.nameFieldActive);
    Type(U"a");
    // Enter in the name field moves on to the password, so the Tab after it starts from there and
    // ends input.
    Key(&SInputState::keyEnter);
    Key(&SInputState::keyTab); // from the password: input ends
    EXPECT_FALSE(g_Room.nameFieldActive || g_Room.passwordFieldActive);
    EXPECT_EQ(g_CharHandler, nullptr);
    Type(U"x");
    EXPECT_EQ(g_Room.lobbyNameField.text, "Anna");
    EXPECT_EQ(g_Room.lobbyPasswordField.text, "pw");
    // The field's own text object must agree with the copy in g_Room.
    EXPECT_EQ(LobbyTextField_Object(LOBBY_FIELD_NAME).text, "Anna");

    // A click elsewhere ends input too.
    Click(SETUP_PASSWORD_FIELD);
    EXPECT_TRUE(g_Room.passwordFieldActive);
    Update(600, 100, &SInputState::leftButton);
    EXPECT_FALSE(g_Room.passwordFieldActive);
    EXPECT_EQ(g_CharHandler, nullptr);
}

TEST_F(RoomSettingsPage, ThePasswordStopsAt80BytesAndSurrogatePairsAreTypedWhole)
{
    Local(false);
    Click(SETUP_PASSWORD_FIELD);
    s_Effects.clear();
    g_CharHandler(8, 0); // backspace on empty
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    // An emoji as two UTF-16 units, then a lone low surrogate.
    g_CharHandler(0xD83D, 0);
    // The high half waits for this low half, and the two become one four-byte character. The next
    // 0xDE00 has no high half before it and adds nothing.
    g_CharHandler(0xDE00, 0);
    g_CharHandler(0xDE00, 0);
    EXPECT_EQ(g_Room.lobbyPasswordField.text, "\xF0\x9F\x98\x80");
    // One backspace takes the whole character, all four bytes, not just the last.
    g_CharHandler(8, 0);
    EXPECT_EQ(g_Room.lobbyPasswordField.text, "");
    // 26 three-byte characters are 78 bytes: a 27th would pass 80.
    Type(std::u32string(30, U'\u5B57'));
    EXPECT_EQ(g_Room.lobbyPasswordField.text.size(), 78u);
    EXPECT_EQ(Eng_Utf8Length(g_Room.lobbyPasswordField.text), 26);
    // The limit is inclusive: 78 + 2 one-byte letters make exactly 80.
    Type(U"ab");
    EXPECT_EQ(g_Room.lobbyPasswordField.text.size(), 80u);
    // A character the lobby font cannot draw is dropped without a sound.
    g_CharHandler(8, 0);
    s_Effects.clear();
    g_CharHandler(0xE9, 0);
    // The backspace took the 'b', leaving 80 - 1 = 79, and the dropped character added nothing.
    EXPECT_EQ(g_Room.lobbyPasswordField.text.size(), 79u);
    EXPECT_TRUE(s_Effects.empty());
    // The name takes 30 characters of any length.
    Click(SETUP_NAME_FIELD);
    Type(std::u32string(31, U'\u5B57'));
    // These 30 characters are 90 bytes, more than the password could hold: the name is limited by
    // characters, not bytes.
    EXPECT_EQ(Eng_Utf8Length(g_Room.lobbyNameField.text), 30);
}

// Adds a Steam backend and a network object to the page. The backend starts before the network is
// made and stops after it is deleted. The base set-up leaves a local room, so the switch to online
// comes after it, and the field is chosen only after that rebuild.
class RoomLobbyCreation : public RoomSettingsPage {
protected:
    void SetUp() override
    {
        RoomSettingsPage::SetUp();
        testsupport::StartTestSteam();
        g_SteamNetwork = new QZASteamNetwork();
        Local(false);
        ChooseField(4);
        g_Room.lobbyNameField.text = "Room";
    }
    void TearDown() override
    {
        delete g_SteamNetwork;
        g_SteamNetwork = nullptr;
        testsupport::StopTestSteam();
        RoomSettingsPage::TearDown();
    }
    // Hides the base fixture's meaning of waiting: each step is one idle update followed by one
    // tick of g_Room.frameCounter, which Update alone does not add. Tests of elapsed time have to
    // go through here.
    void Wait(int updates)
    {
        for (int i = 0; i < updates; ++i) {
            Update(0, 0);
            ++g_Room.frameCounter;
        }
    }
};

TEST_F(RoomLobbyCreation, TheLobbyIsCreatedAndTheHostsRoomFollows)
{
    // Zeroed so that the non-zero check further down proves the creation gave the session an id.
    g_SessionId = 0;
    Click(SETUP_OK);
    ASSERT_EQ(g_Room.state, 202);
    // The first update in state 202 asks for the lobby and moves to 203, where the page waits for
    // the answer.
    Wait(1);
    ASSERT_EQ(g_Room.state, 203);
    EXPECT_EQ(g_HelpLine.fullText, "creating");
    Wait(1);
    EXPECT_EQ(g_Room.state, 203); // no answer yet
    // Delivers the answer; the page acts on it in its next update, not here.
    Net_RunSteamCallbacks();
    s_Effects.clear();
    Wait(1);
    EXPECT_EQ(g_Room.state, ROOM_RULES_FORWARD);
    EXPECT_NE(g_SteamNetwork->GetLobbyId(), 0u);
    EXPECT_NE(g_SessionId, 0);
    EXPECT_EQ(g_MatchFieldNumber, 4);
    EXPECT_TRUE(Heard(20));
    // The room is published for the other players' lobby lists.
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = g_SteamNetwork->GetLobbyId();
    EXPECT_EQ(s->GetLobbyData(lobby, "lobbyname"), "Room");
    // The search name is the lobby name in lower case.
    EXPECT_EQ(s->GetLobbyData(lobby, "searchname"), "room");
    EXPECT_EQ(s->GetLobbyData(lobby, "ispublic"), "Yes");
    EXPECT_EQ(s->GetLobbyData(lobby, "field"), "4");
    EXPECT_EQ(s->GetLobbyData(lobby, "lobbystatus"), "lobby");
}

TEST_F(RoomLobbyCreation, ARefusedOrUnansweredCreationShowsTheFailureUntilCancelled)
{
    // Eight lobbies of this user already: the backend refuses a ninth.
    for (int i = 0; i < 8; ++i)
        Net_GetSteamMatchmaking()->CreateLobby(SteamLobbyPublic, 8);
    // Completes the eight creations first, so that they already count when the page asks for its
    // own.
    Net_RunSteamCallbacks();
    Click(SETUP_OK);
    Wait(1);
    Net_RunSteamCallbacks();
    s_Effects.clear();
    Wait(1);
    EXPECT_EQ(g_Room.state, 204);
    EXPECT_FALSE(g_SteamNetwork->errorText.empty());
    EXPECT_EQ(g_HelpLine.fullText, "failed");
    EXPECT_TRUE(Heard(11));
    // Cancelling returns to the rules with the typed name still there.
    Update(0, 0, &SInputState::rightButton); // cancel
    EXPECT_EQ(g_Room.state, ROOM_RULES);
    EXPECT_EQ(g_Room.lobbyNameField.text, "Room");

    // Retry, and no answer for 1000 updates.
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    Click(SETUP_OK);
    Wait(1);
    Update(0, 0);
    // The failure state is set by hand to reach the "try again" button without a real failure.
    g_Room.state = 204;
    Update(w / 2 - 120, h / 2 + 120, &SInputState::leftButton); // try again
    ASSERT_EQ(g_Room.state, 202);
    Wait(1);
    ASSERT_EQ(g_Room.state, 203);
    // No callbacks run here, so the request stays unanswered. After exactly kLobbyCreateTimeout
    // updates the page still waits; one more makes it give up.
    Wait(kLobbyCreateTimeout);
    EXPECT_EQ(g_Room.state, 203);
    Wait(1);
    EXPECT_EQ(g_Room.state, 204);
}

TEST_F(RoomSettingsPage, BackKeepsTheNameAndPasswordInMemoryAndNotInTheSave)
{
    WriteFixtureSave();
    const std::string before = FileBytes("user.dat");
    ASSERT_FALSE(before.empty());
    Local(false);
    Click(SETUP_NAME_FIELD);
    Type(U"Our room");
    Click(SETUP_PASSWORD_FIELD);
    Type(U"secret");
    // The second speed button stores speed 2, as the check below shows, so the value is one more
    // than the button's offset.
    Click(SETUP_SPEED + 1);
    Click(SETUP_BACK);
    EXPECT_EQ(g_Room.state, ROOM_RULES_BACK_ONLINE);
    EXPECT_EQ(g_CharHandler, nullptr);
    EXPECT_EQ(g_LastLobbySettings.name, "Our room");
    EXPECT_EQ(g_LastLobbySettings.password, "secret");
    EXPECT_EQ(g_LastLobbySettings.gameSpeed, 2);
    // Leaving the page must not write the save: the file is compared byte for byte with the
    // snapshot, then searched for the password.
    EXPECT_EQ(FileBytes("user.dat"), before);
    EXPECT_EQ(FileBytes("user.dat").find("secret"), std::string::npos);

    // With both fields emptied, the texts can only come back from g_LastLobbySettings.
    g_Room.lobbyNameField.text.clear();
    g_Room.lobbyPasswordField.text.clear();
    RoomSetup_PrepareLobbyFields();
    EXPECT_EQ(g_Room.lobbyNameField.text, "Our room");
    EXPECT_EQ(g_Room.lobbyPasswordField.text, "secret");
    EXPECT_EQ(g_Room.gameSpeed, 2);
}

} // namespace
