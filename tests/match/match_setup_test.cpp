// The match setup from a plain description: records on their homes, the piles in the seed's
// order, phase 100; the snow-castle slots; a second set-up leaves nothing of the first behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "database/unit_def.h"
#include "match/match_setup.h"
#include "match/match_state_hash.h"
#include "match/state/battle_state.h"
#include "matchview/board_view_services.h"
#include "match/state/card_id_mappings.h"
#include "match/state/room_match_setup_stub.h"
#include "platform/win32/program_options.h"
#include "sound/character_voices.h"
#include "tests/match/match_test_support.h"

namespace {

using testsupport::SMatchDescription;

SMatchDescription FourComputers(uint32_t seed)
{
    SMatchDescription d;
    const int32_t units[4] = {100, 101, 20014, 105};
    for (int i = 0; i < 4; ++i)
        d.seats[size_t(i)].unitId = units[i];
    d.seats[0].controllerKind = 1;
    d.seed = seed;
    return d;
}

class MatchSetup : public ::testing::Test {
protected:
    void TearDown() override { testsupport::ClearMatchForTest(); }
};

TEST_F(MatchSetup, FourRecordsOnTheirHomesWithThePilesInTheSeedsOrder)
{
    SMatchDescription d = FourComputers(7);
    d.homeSlots = {2, 0, 3, 1};
    testsupport::SetUpMatch(d);

    EXPECT_EQ(g_MatchPhase, 100);
    EXPECT_EQ(g_CurrentPlayer, -1);
    EXPECT_EQ(g_ChapterCounter, 1);
    EXPECT_EQ(g_GoalLevel, 5);
    ASSERT_EQ(g_Players.size(), 4u);
    const int homes[4] = {8, 12, 36, 40}; // the ring's corners in panel order
    for (size_t i = 0; i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        EXPECT_EQ(p.panel, homes[d.homeSlots[i]]) << "record " << i;
        EXPECT_EQ(p.nextPanel, p.panel);
        EXPECT_EQ(p.homePanel, p.panel);
        EXPECT_EQ(p.playerIndex, int32_t(i));
        EXPECT_EQ(p.hp, Db_FindUnit(p.unitId)->maxHp);
        EXPECT_EQ(p.hand.size(), 1u) << "one card drawn for records 0..3";
        EXPECT_EQ(p.koAgainst.size(), 4u);
        EXPECT_EQ(p.reviveNeed, 1);
    }

    // The pool: the four decks, then 8 placeholders; entry i of the pile is pool[order[i]].
    std::vector<int32_t> pool;
    for (const CInGamePlayer& p : g_Players)
        pool.insert(pool.end(), std::begin(p.deck), std::end(p.deck));
    pool.insert(pool.end(), 8, 1);
    const std::vector<uint8_t> order = testsupport::DrawCardOrder(7, 48);
    std::vector<int32_t> pile;
    for (uint8_t k : order)
        pile.push_back(pool[k]);
    // Records 0..3 took the first four cards (placeholders became their hyper cards).
    EXPECT_EQ(g_DrawPile.size(), 44u);
    EXPECT_TRUE(std::equal(g_DrawPile.begin(), g_DrawPile.end(), pile.begin() + 4));
    EXPECT_TRUE(g_DiscardPile.empty());
    EXPECT_EQ(g_NormaChoices[2], (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(g_PanelRouteRecords.size(), g_Board.panels.size());
}

TEST_F(MatchSetup, TheChocolateModeAddsSixChocolateCards)
{
    SMatchDescription d = FourComputers(11);
    d.gameMode = 1;
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_DrawPile.size() + 4, 54u);
    EXPECT_EQ(std::count(g_DrawPile.begin(), g_DrawPile.end(), 1100) +
                  std::count_if(g_Players.begin(), g_Players.end(),
                                [](const CInGamePlayer& p) { return p.hand[0].cardId == 1100; }),
              6);
}

TEST_F(MatchSetup, TheSnowCastleSlotsAreTheSameOnEveryPeerAndNeverOne)
{
    for (int32_t unit : {100, 101, 20014, 105, 20034}) {
        int a1, b1, a2, b2;
        Match_PickSnowCastleSlots(unit, a1, b1);
        Match_PickSnowCastleSlots(unit, a2, b2);
        EXPECT_EQ(a1, a2) << unit;
        EXPECT_EQ(b1, b2) << unit;
        EXPECT_NE(a1, b1) << unit;
        EXPECT_TRUE(a1 >= 0 && a1 < 10 && b1 >= 0 && b1 < 10);
    }
    SMatchDescription d = FourComputers(5);
    d.gameMode = 5;
    testsupport::SetUpMatch(d);
    const std::vector<int32_t> first = g_DrawPile;
    int32_t deck0[10];
    std::copy(std::begin(g_Players[0].deck), std::end(g_Players[0].deck), deck0);
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_DrawPile, first) << "the same replacement twice";
    EXPECT_TRUE(std::equal(std::begin(deck0), std::end(deck0), std::begin(g_Players[0].deck)))
        << "the record's own deck is unchanged";
    const auto all = [](int32_t card) {
        return std::count(g_DrawPile.begin(), g_DrawPile.end(), card) +
               std::count_if(g_Players.begin(), g_Players.end(),
                             [card](const CInGamePlayer& p) { return p.hand[0].cardId == card; });
    };
    EXPECT_EQ(all(1110), 4);
    EXPECT_EQ(all(1111), 4);
}

TEST_F(MatchSetup, UnitSpecificStarts)
{
    SMatchDescription d = FourComputers(3);
    d.seats[1].unitId = 20013;
    d.seats[2].unitId = 10022;
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_Players[1].normaType, 11);
    EXPECT_EQ(g_Players[0].normaType, 1);
    EXPECT_EQ(g_Players[2].hp, 1);
    d.gameMode = 3;
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_Players[1].normaType, 1) << "not in the co-op mode";
}

// The test settings that start the players higher and with more cards: the cards are dealt in
// turns from the same pile, so each player's first card is the one it holds without them.
TEST_F(MatchSetup, TheStartLevelAndStartCardsSettingsDealInTurnsFromTheSamePile)
{
    const SProgramOptions saved = Win32_GetProgramOptions();
    SMatchDescription d = FourComputers(7);
    testsupport::SetUpMatch(d);
    std::vector<int32_t> pile;
    for (const CInGamePlayer& p : g_Players)
        pile.push_back(p.hand[0].cardId);
    pile.insert(pile.end(), g_DrawPile.begin(), g_DrawPile.end());

    SProgramOptions o = saved;
    o.startLevel = 2;
    o.startCards = 7;
    Win32_ApplyProgramOptions(o);
    testsupport::SetUpMatch(d);
    Win32_ApplyProgramOptions(saved);
    for (size_t i = 0; i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        EXPECT_EQ(p.level, 2) << i;
        ASSERT_EQ(p.hand.size(), 7u) << i;
        for (size_t k = 0; k < 7; ++k) {
            // A placeholder becomes the drawer's hyper card.
            const int32_t dealt = pile[k * 4 + i] == 1 ? Db_GetPlayerHyperCard(int(i)) : pile[k * 4 + i];
            EXPECT_EQ(p.hand[k].cardId, dealt) << "player " << i << ", card " << k;
        }
    }
    EXPECT_EQ(g_DrawPile.size() + 28, pile.size());

    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_Players[0].level, 0) << "without the settings";
    EXPECT_EQ(g_Players[0].hand.size(), 1u);
}

TEST_F(MatchSetup, ARecordWithoutAHomeEndsOnTheLastRealPanel)
{
    SMatchDescription d = FourComputers(9);
    d.homeSlots = {0, 1, 2, 7}; // record 3 matches no home
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_Players[3].panel, 40) << "the last real panel of the ring";
    EXPECT_EQ(g_Players[3].homePanel, -1);
}

TEST_F(MatchSetup, ABadCardOrderOrDeckIsRefusedNotFollowed)
{
    SMatchDescription d = FourComputers(4);
    d.seats[0].deck = {150, 151, 99999, 152, 153, 154, 155, 150, 151, 152};
    testsupport::SetUpMatch(d);
    EXPECT_EQ(g_CardDefs.count(99999), 0u);
    EXPECT_EQ(std::count(g_DrawPile.begin(), g_DrawPile.end(), 99999), 0);
    // A card order that repeats an index keeps the pool order.
    std::fill(std::begin(g_MatchCardOrder), std::end(g_MatchCardOrder), uint8_t(200));
    const std::vector<int32_t> pile = Match_BuildDrawPile();
    ASSERT_EQ(pile.size(), 48u);
    EXPECT_EQ(pile[0], 150);
    EXPECT_EQ(pile[47], 1);
}

TEST_F(MatchSetup, CampaignComputerOpponentsTakeTheirDieBias)
{
    SMatchDescription d = FourComputers(6);
    g_IsCampaignStage = 1;
    g_SaveData.CampaignDifficulty = 2;
    testsupport::SetUpMatch(d);
    // SetUpMatch clears the campaign flag: the set-up runs again with it.
    g_IsCampaignStage = 1;
    Match_SetupNewMatch();
    const SUnitDef* def = Db_FindUnit(g_Players[1].unitId);
    EXPECT_EQ(g_Players[1].dieBias[0], def->dieBias[DIE_BIAS_MOVE][0]);
    EXPECT_EQ(g_Players[1].dieBias[6], def->dieBias[DIE_BIAS_REVIVAL][0]);
    EXPECT_EQ(g_Players[0].dieBias[0], 3) << "the human keeps 3";
    g_SaveData.CampaignDifficulty = 3;
    Match_SetupNewMatch();
    EXPECT_EQ(g_Players[1].dieBias[3], 5);
    g_SaveData.CampaignDifficulty = 0;
    g_IsCampaignStage = 0;
}

TEST_F(MatchSetup, RecentCardsByScreenWidth)
{
    const struct {
        int width;
        size_t entries;
    } cases[] = {{1152, 2}, {1153, 4}, {1280, 4}, {1281, 5}};
    for (const auto& c : cases) {
        g_ResolutionWidth = c.width;
        testsupport::SetUpMatch(FourComputers(2));
        EXPECT_EQ(g_RecentCards.size(), c.entries) << c.width;
    }
    g_ResolutionWidth = 800;
}

// Two set-ups in one process: the second equals a set-up in a fresh process, whatever the first
// match left behind.
TEST_F(MatchSetup, ASecondSetUpLeavesNothingOfTheFirstBehind)
{
    testsupport::SetUpMatch(FourComputers(21));
    const uint64_t fresh = Match_ComputeStateHash();

    SMatchDescription other = FourComputers(99);
    other.gameMode = 1;
    testsupport::SetUpMatch(other);
    // Play the first match on a little: statuses, effects, cards, stars, events, a chapter.
    for (CInGamePlayer& p : g_Players) {
        p.stars = 50;
        p.level = 2;
        p.statusEffects.push_back(SStatusEffect{151, 3, 0, -1, 1});
        p.hand.push_back(SHandCard{150, 0, 1});
    }
    g_FieldEffects.push_back(SStatusEffect{1006, 99, 0, -1, 1});
    g_ActiveBoardEvents.push_back({9, 1});
    g_PlayerEventQueue.push_back(SPlayerEvent());
    g_DiscardPile = {150, 151};
    g_ChapterCounter = 9;
    g_MatchPhase = 500;
    g_MatchSeed = 1234;
    g_MatchState.sequences.byKind[6].active = 1;
    g_Board.panels[8].card.cardId = 200;
    g_VoiceSubtitlesSuppressed = 1; // left during a snow castle round

    testsupport::SetUpMatch(FourComputers(21));
    EXPECT_EQ(Match_ComputeStateHash(), fresh);
    EXPECT_EQ(g_VoiceSubtitlesSuppressed, 0);
    EXPECT_FALSE(Match_IsAnySequenceActive());
}

TEST_F(MatchSetup, TheHashSeesTheRecordsItCovers)
{
    testsupport::SetUpMatch(FourComputers(21));
    const uint64_t base = Match_ComputeStateHash();
    g_Players[2].stars += 1;
    EXPECT_NE(Match_ComputeStateHash(), base);
    g_Players[2].stars -= 1;
    g_Players[2].shownStars += 1; // display only
    EXPECT_EQ(Match_ComputeStateHash(), base);
    std::swap(g_DrawPile[0], g_DrawPile[1]);
    EXPECT_NE(Match_ComputeStateHash(), base);
    std::swap(g_DrawPile[0], g_DrawPile[1]);
    g_MatchSeed = 3;
    EXPECT_NE(Match_ComputeStateHash(), base);
}

} // namespace

namespace {

// The record's named members and the globals the code uses are one storage each.
TEST(MatchStateRecord, NamedFieldsAreTheirGlobals)
{
    const std::pair<const void*, const void*> fields[] = {
        {&g_MatchState.matchFieldId, &g_MatchFieldNumber},  {&g_MatchState.boardCamera, &g_MatchCamera},
        {&g_MatchState.neutralUnitIndex, &g_SpecialNpcIndex}, {&g_MatchState.players, &g_Players},
        {&g_MatchState.drawPile, &g_DrawPile},              {&g_MatchState.fieldNpcs, &g_FieldNpcs},
        {&g_MatchState.matchSeed, &g_MatchSeed},            {&g_MatchState.eventStack, &g_GameEventStack},
        {&g_RoomBoardEvents.first, &g_MatchState.boardEventSettingA},
    };
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;
}

// Who plays a seat (the controller kind, auto-play) and the knock-outs counted for a machine's own
// people are each machine's own: the shared hash leaves them out, the full hash does not.
TEST_F(MatchSetup, TheSharedHashLeavesOutWhoPlaysEachSeat)
{
    testsupport::SetUpMatch(FourComputers(21));
    const uint64_t full = Match_ComputeStateHash(), shared = Match_ComputeSharedStateHash();
    g_Players[1].controllerKind = kControllerRemoteCpu;
    g_Players[2].autoPlay = 1;
    EXPECT_EQ(Match_ComputeSharedStateHash(), shared);
    EXPECT_NE(Match_ComputeStateHash(), full);
    // Nor the knock-outs a machine counts for its own people alone.
    g_Players[1].controllerKind = g_Players[0].controllerKind;
    g_Players[2].autoPlay = 0;
    g_Players[0].koAgainst[3] = 2;
    EXPECT_EQ(Match_ComputeSharedStateHash(), shared);
    EXPECT_NE(Match_ComputeStateHash(), full);
}

// A battle's values count only while it runs: what a finished one leaves behind (until the next
// sets up) is not in a copy rebuilt from a snapshot.
TEST_F(MatchSetup, TheSharedHashTakesABattlesValuesOnlyWhileItRuns)
{
    testsupport::SetUpMatch(FourComputers(21));
    g_Battle.active = 0;
    const uint64_t idle = Match_ComputeSharedStateHash();
    g_Battle.state = 40;
    g_Battle.exchange = 2;
    g_Battle.combatants[1].attack = 5;
    EXPECT_EQ(Match_ComputeSharedStateHash(), idle) << "a finished battle's leftovers";
    g_Battle.active = 1;
    const uint64_t running = Match_ComputeSharedStateHash();
    EXPECT_NE(running, idle);
    g_Battle.combatants[1].attack = 6;
    EXPECT_NE(Match_ComputeSharedStateHash(), running) << "a running battle's combatant";
    g_Battle = SBattleState{};
}

} // namespace
