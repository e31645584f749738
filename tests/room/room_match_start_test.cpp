// The match start from the room: the deck filled up, readiness, the random field drawn at the start
// and given back, the computer players and the campaign's counterpart swaps, the players made safe
// to draw, the online countdown on a spectator, and the random pickers.
#include <algorithm>
#include <set>

#include "board/field_info.h"
#include "database/card_def.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/title_header.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "room/match_start_players.h"
#include "room/room_card_statistics.h"
#include "room/room_computer_players.h"
#include "room/room_figures.h"
#include "room/room_match_start.h"
#include "room/room_random.h"
#include "room/room_random_picks.h"
#include "shell/base/display_state.h"
#include "shell/base/save_keys.h"
#include "shell/base/settings_record.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"
#include "tests/frontend/scene_fixture.h"

namespace {

// The room code works on globals, so each test starts from one offline host on the deck page in
// standard mode. SetUp seats nobody: a test calls Seat itself before it touches g_Players, and
// adjusts the records afterwards.
class RoomStart : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        g_OnlineSession = false;
        g_IsMatchHost = 1;
        g_IsCampaignStage = 0;
        g_GameMode = GameModeStandard;
        g_Room.collection.clear();
        g_Room.units.clear();
        g_Room.state = ROOM_DECK;
        g_RoomRandomFieldFlag = 0;
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Room_SeedRandom(5);
        // Two one-panel fields marked as loaded give field numbers 0 and 1 something to refer to,
        // without reading field files.
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        g_FieldList.assign(2, field);
    }
    // Globals outlive a test, so the lists and settings are emptied here. The base class's
    // TearDown stays last, after everything that holds resources of its device has been let go.
    void TearDown() override
    {
        g_FieldList.clear();
        g_Players.clear();
        g_LobbyMembers.clear();
        g_Settings = SSettings();
        g_TitleHeader = STitleHeader(); // the titles the start set load sheets on this device
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    // The local human in record 0 with unit `unit`, three computers without a unit.
    static void Seat(int32_t unit)
    {
        // Clearing before the resize makes all four records new; resize alone would keep units,
        // decks and looks from an earlier call in the same test.
        g_Players.clear();
        g_Players.resize(4);
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_Players[0].unitId = unit;
        for (int i = 1; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = kControllerLocalCpu;
        g_LocalPlayer = 0;
    }
};

TEST_F(RoomStart, AutoFillFromAShortCollectionEndsWithCard150)
{
    Seat(100);
    std::fill(std::begin(g_Players[0].deck), std::end(g_Players[0].deck), 0);
    // Cards of a limit of three: no limit stands in the way of the copies.
    const auto saved = g_CardDefs;
    // The made-up cards are entered in the global card table, so the table is copied first and put
    // back right after the fill, ahead of the checks.
    for (int32_t id : {9000, 9001, 9002}) {
        SCardDef card;
        card.deckLimit = 3;
        g_CardDefs[id] = card;
    }
    g_Players[0].deck[0] = 9000;
    // The first ten slots add up as one kept 9000, two free copies of 9001, none of 9002, and
    // seven of card 150 for what is left: 1 + 2 + 0 + 7 = 10.
    g_Room.collection = {{9001, 2}, {9002, 0}};
    Room_AutoFillDeck();
    g_CardDefs = saved;
    const int32_t* deck = g_Players[0].deck;
    EXPECT_EQ(deck[0], 9000) << "a filled slot stays";
    EXPECT_EQ(std::count(deck, deck + 10, 9001), 2);
    EXPECT_EQ(std::count(deck, deck + 10, 9002), 0) << "no free copy";
    EXPECT_EQ(std::count(deck, deck + 10, 150), 7);
    EXPECT_EQ(g_Room.collection[0].freeCopies, 2) << "the collection is not changed";
}

TEST_F(RoomStart, OfflineEveryNonComputerPlayerNeedsAUnit)
{
    Seat(0);
    g_MatchFieldNumber = 0;
    // The refused start must leave the state at ROOM_DECK, because the same room is started again
    // below once the unit is set.
    Room_StartMatch();
    EXPECT_EQ(g_Room.state, ROOM_DECK) << "not started without the local unit";
    g_Players[0].unitId = 100;
    Room_StartMatch();
    EXPECT_EQ(g_Room.state, ROOM_MATCH_STARTED);
    EXPECT_EQ(g_Room.startIssued, 1);
    // The set drops duplicates, so a size of 48 proves that all entries differ. With 47 as the
    // largest, and no negative entry, they are the numbers 0 to 47 once each.
    std::set<int> order(g_Room.drawPileOrder, g_Room.drawPileOrder + 48);
    EXPECT_EQ(order.size(), 48u);
    EXPECT_EQ(*order.rbegin(), 47);
}

TEST_F(RoomStart, ARandomFieldIsDrawnAtTheStartAndGivenBackOnTheWayToTheRoomPage)
{
    Seat(100);
    g_SaveData.ObtainedCards.push_back(SObtainedCard{20, 1}); // fields 0 and 1 open
    // Field number -1 asks for a random field. The start replaces it with 0 or 1 and sets the
    // flag, and the flag is what tells a drawn field from a chosen one when the number goes back
    // to -1.
    g_MatchFieldNumber = -1;
    g_Room.unitIndex = 0;
    g_Room.units = {SRoomUnitEntry{100, 0.0f, 0, 0, 0, -1}};
    Room_ConfirmDeck();
    EXPECT_EQ(g_Room.state, ROOM_MATCH_STARTED);
    EXPECT_GE(g_MatchFieldNumber, 0);
    EXPECT_LT(g_MatchFieldNumber, 2);
    EXPECT_EQ(g_RoomRandomFieldFlag, 1);
    EXPECT_TRUE(g_Room.units.empty()) << "the deck page's lists go with the start";

    // The text has to be in place before the reset, which lays it out as the shown line. The
    // expected box is the screen width less 185, for example 1735 on a width of 1920.
    g_HelpLine.helpTexts[73] = "Waiting for participants";
    Room_ResetToPlayerPage();
    EXPECT_EQ(g_MatchFieldNumber, -1);
    EXPECT_EQ(g_RoomRandomFieldFlag, 0);
    EXPECT_EQ(g_Room.state, ROOM_HOST);
    EXPECT_EQ(g_HelpLine.shownText.boxWidth, g_ResolutionWidth - 156 - 29)
        << "the waiting line is laid out at the help line's own width";
    EXPECT_GE(g_HelpLine.shownText.scaleX, 0.0f);
    for (size_t i = 1; i < g_Players.size(); ++i) {
        EXPECT_EQ(g_Players[i].controllerKind, 0) << "computers leave their seats";
        EXPECT_EQ(g_Players[i].seatState, 1);
        EXPECT_EQ(g_Players[i].unitId, 0);
    }
    EXPECT_EQ(g_Players[0].seatState, 0);
}

TEST_F(RoomStart, ComputerUnitsDifferWhenTheRuleSaysSo)
{
    // With this setting at 0 the computers' units must differ from one another and from the
    // human's, hence four distinct units for four seats below.
    g_Settings.computerCharacters = 0;
    Seat(100);
    Room_SetUpComputerPlayers();
    std::set<int32_t> units;
    for (const CInGamePlayer& p : g_Players) {
        units.insert(p.unitId);
        EXPECT_NE(p.unitId, 0);
        if (p.controllerKind == kControllerLocalCpu) {
            EXPECT_TRUE(std::all_of(std::begin(p.deck), std::end(p.deck), [](int32_t c) { return c > 0; }))
                << "a computer plays its unit's starting deck";
        }
    }
    EXPECT_EQ(units.size(), 4u);
    EXPECT_EQ(g_Players[0].unitId, 100) << "the human keeps the unit";
    EXPECT_EQ(g_Players[1].petId, -1);
}

TEST_F(RoomStart, CampaignStagesSwapAnOpponentToTheCounterpartOnlyInTheirRanges)
{
    struct Case {
        int32_t stage, human, opponent, expected;
    };
    // Both ends of each range are tested: 1200 and 1210 swap but 1211 does not, 1806 swaps but
    // 1807 does not. The second range works in both directions between 20030 and 20031. In the
    // last row the stage is in range, but human and opponent already differ, so 20022 stays.
    const Case cases[] = {
        {1200, 20022, 20022, 20021}, {1210, 20022, 20022, 20021}, {1211, 20022, 20022, 20022},
        {1800, 20031, 20031, 20030}, {1806, 20030, 20030, 20031}, {1807, 20031, 20031, 20031},
        {1205, 20021, 20022, 20022},
    };
    g_IsCampaignStage = 1;
    for (const Case& c : cases) {
        // Seating anew in each round removes the swap made in the round before. Seats 2 and 3 then
        // get the same unit, which shows that the swap stops after the first match.
        Seat(c.human);
        g_Players[1].unitId = 104;
        g_Players[2].unitId = c.opponent;
        g_Players[3].unitId = c.opponent;
        g_CampaignStageId = c.stage;
        Room_SetUpComputerPlayers();
        EXPECT_EQ(g_Players[2].unitId, c.expected) << c.stage << " " << c.human;
        EXPECT_EQ(g_Players[3].unitId, c.opponent) << "only the first such opponent, stage " << c.stage;
        EXPECT_EQ(g_Players[1].unitId, 104);
    }
}

TEST_F(RoomStart, RepairedPlayersCanBeDrawn)
{
    // One human without a unit and one computer with unit 20034 remain, each with values out of
    // order. The human's missing unit must become 100 first of all, since whether hat 20 is valid
    // is asked for a given unit.
    Seat(0);
    g_Players.resize(2);
    g_Players[0].looks[0].hat = 20;
    g_Players[0].diceSkin = 60;
    g_Players[0].homeMark = -3;
    g_Players[1].unitId = 20034;
    g_Players[1].looks[0].hat = -1;
    g_Players[1].looks[0].pose = 0;
    g_Players[1].looks[1].hat = 3;
    g_Players[1].looks[1].pose = 2;
    Room_PrepareMatchStartPlayers();
    EXPECT_EQ(g_Players[0].unitId, 100);
    EXPECT_TRUE(Game_IsLookHatValid(100, g_Players[0].looks[0].colourVariant, g_Players[0].looks[0].hat) ||
                g_Players[0].looks[0].hat == -1);
    EXPECT_EQ(g_Players[0].diceSkin, 0);
    EXPECT_EQ(g_Players[0].homeMark, 0);
    // Only agreement between the two looks is checked here, not which hat or pose they end up
    // with.
    EXPECT_EQ(g_Players[1].looks[1].hat, g_Players[1].looks[0].hat);
    EXPECT_EQ(g_Players[1].looks[1].pose, g_Players[1].looks[0].pose);
}

TEST_F(RoomStart, ACountdownEndingOnASpectatorOnlyStops)
{
    Seat(100);
    std::fill(std::begin(g_Players[0].deck), std::end(g_Players[0].deck), 0);
    g_OnlineSession = true;
    // Index 51 lies beyond the four records Seat makes, so the countdown's end must not use it to
    // reach into g_Players.
    g_LocalPlayer = 51;
    g_LobbyMembers.assign(2, SLobbyMember());
    g_LobbyMembers[1].state = 0; // not a player member
    g_Room.countdownRunning = 1;
    g_Room.countdownLimit = 90000.0f;
    // The elapsed time already stands at the limit, so the next update ends the countdown. The
    // empty deck would reveal an automatic fill, and the unchanged state rules out a start.
    g_Room.countdownElapsed = 90000.0f;
    EXPECT_FALSE(Room_UpdateCountdown());
    EXPECT_EQ(g_Room.countdownRunning, 0);
    EXPECT_EQ(g_Room.state, ROOM_DECK);
    EXPECT_EQ(g_Players[0].deck[0], 0) << "nothing filled in";
}

TEST_F(RoomStart, PickersKeepTheirRules)
{
    // Colour variant 13 wears neither hair colour nor hat, whatever is unlocked.
    for (int r = 0; r < kUnitSaveIndexCount; ++r)
        for (int c = 0; c < kHairColourBytes; ++c)
            g_SaveData.HairColourUnlocks[r][c] = savemark::kHair;
    EXPECT_EQ(Text_PickRandomHairColor(107, 13), -1);
    EXPECT_EQ(Text_PickRandomHat(107, 13), -1);

    // Every unit of the list excluded: the save's main character, or 0 when it is not listed.
    const std::vector<int32_t> units = {100, 101, 102};
    g_SaveData.RandomFilterUnits.clear();
    // The filter holds save indices, not unit ids, so each id is converted before it is stored.
    for (int32_t u : units)
        g_SaveData.RandomFilterUnits.push_back(uint16_t(Game_GetUnitSaveIndex(u)));
    g_SaveData.StartingUnit = 102;
    // The result is a position in the list, not a unit id: 102 stands at position 2. Unit 103 is
    // not listed and gives 0, the position of unit 100.
    EXPECT_EQ(Text_PickRandomUnitIndex(units, false, true), 2);
    g_SaveData.StartingUnit = 103;
    EXPECT_EQ(Text_PickRandomUnitIndex(units, false, true), 0);
}

TEST(RoomCardStatistics, EachCountedCardHasItsOwnStatistic)
{
    struct Case {
        int32_t card, stat;
    };
    // The rows mark the ends of four runs: 150 to 155, 158 to 168, 200 to 212 and 250 to 261.
    // Their lengths 6 + 11 + 13 + 12 make 42, which is also the length of the statistics 82 to
    // 123. Cards outside the runs give -1.
    const Case cases[] = {{150, 82}, {151, 83}, {155, 87}, {156, -1}, {157, -1}, {158, 88},
                          {168, 98}, {200, 99}, {212, 111}, {250, 112}, {261, 123}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Room_GetCardChosenStat(c.card), c.stat) << c.card;
    std::set<int32_t> stats;
    // The scan goes well past the last counted card, so a stray card with a statistic would show
    // up as a repeat or as a total other than 42.
    for (int32_t card = 0; card < 2000; ++card)
        if (const int32_t s = Room_GetCardChosenStat(card); s >= 0) {
            EXPECT_TRUE(stats.insert(s).second) << "statistic " << s << " of two cards";
        }
    EXPECT_EQ(stats.size(), 42u);
}

} // namespace
