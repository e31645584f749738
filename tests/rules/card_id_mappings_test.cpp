// Co-op counterparts, role cards, the hyper card a player plays and the cards a player receives.
#include <gtest/gtest.h>

#include <set>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "online/steam/steam_services.h"
#include "tests/support/test_steam.h"
#include "sound/character_voices.h"

namespace {

// Pins which card id comes out when a player's hyper card is looked up and when a card enters a
// hand. Tests steer the answer only through global match state: game mode, unit id, cards already
// held, marked panel and status effects. The fixture rebuilds the tables and five blank players
// before each test and resets the match afterwards. Voice requests raised on the way are caught by
// an observer that the fixture installs and removes.
struct SVoiceRequest {
    int32_t unitId, category, controllerKind, player, clip;
};
std::vector<SVoiceRequest> g_VoiceRequests;
// The brace list fills SVoiceRequest by position, so the parameters and the struct's fields must
// stay in the same order.
void RecordVoiceRequest(int unit, int category, int controllerKind, int player, int clip)
{
    g_VoiceRequests.push_back({unit, category, controllerKind, player, clip});
}

TEST(CoopCardVariantTest, CounterpartsMapBothWays)
{
    g_GameMode = GameModeStandard;
    // With true the answer follows the game mode: 101 stays 101 here and becomes 2641 in a co-op
    // boss match. With false the counterpart is given even in standard mode. Card 100 has none and
    // comes back unchanged.
    EXPECT_EQ(Db_GetCoopCardVariant(101, true), 101);
    EXPECT_EQ(Db_GetCoopCardVariant(101, false), 2641);
    EXPECT_EQ(Db_GetCoopCardVariant(100, false), 100);
    g_GameMode = GameModeCoopBoss;
    EXPECT_EQ(Db_GetCoopCardVariant(101, true), 2641);
    EXPECT_EQ(Db_GetCoopCardVariant(100, true), 100);
    g_GameMode = GameModeStandard;

    std::set<int32_t> coopIds;
    // The scan also covers the co-op ids themselves. One that mapped on to a further card would
    // add to the set and break the count below.
    for (int32_t base = 0; base < 3000; ++base) {
        const int32_t coop = Db_GetCoopCardVariant(base, false);
        if (coop != base) {
            EXPECT_EQ(Db_GetBaseCardOfCoopVariant(coop), base);
            EXPECT_TRUE(coopIds.insert(coop).second) << "one to one";
        }
    }
    // 2602 to 2645 is 44 ids, less the 4 unused ones makes 40. Together with the range check
    // below, this shows that no counterpart lies outside that range.
    EXPECT_EQ(coopIds.size(), 40u);
    for (int32_t id = 2602; id <= 2645; ++id) {
        const bool unused = id == 2623 || id == 2629 || id == 2642 || id == 2643;
        EXPECT_EQ(coopIds.count(id), unused ? 0u : 1u) << id;
        if (unused) {
            EXPECT_EQ(Db_GetBaseCardOfCoopVariant(id), id);
            EXPECT_EQ(Db_GetCoopCardVariant(id, false), id);
        }
    }
    // Role cards run from 2646 plus the role, so role 4 gives 2650. A role past either end gives
    // card 0.
    const std::pair<int32_t, int32_t> roles[] = {{0, 2646}, {4, 2650}, {5, 0}, {-1, 0}};
    for (const auto& [role, card] : roles) {
        EXPECT_EQ(Db_GetCoopRoleCard(role), card) << role;
    }
}

// Five players over a 30-panel board. All of this state is global and outlives a test, so it is
// reset both before and after.
class PlayerCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
        ResetMatch();
        // The list was just emptied, so resizing builds new players with no hand, mark or status
        // left over.
        g_Players.resize(5);
        g_Board = SFieldInfo();
        g_Board.panels.resize(30);
        testsupport::StartTestSteam();
        g_VoiceRequests.clear();
        g_VoiceRequestObserver = RecordVoiceRequest;
    }
    static void ResetMatch()
    {
        g_GameMode = GameModeStandard;
        g_Players.clear();
        g_LocalPlayer = 0;
        // The Tragedy test counts to exactly five, so conversions from an earlier test must not
        // carry over.
        g_TragedyConversions = 0;
    }
    void TearDown() override
    {
        ResetMatch();
        g_Board = SFieldInfo();
        testsupport::StopTestSteam();
        g_VoiceRequestObserver = nullptr;
    }
    CInGamePlayer& Player(int32_t index) { return g_Players[static_cast<size_t>(index)]; }
    std::vector<int32_t> Hand(int32_t index)
    {
        std::vector<int32_t> ids;
        for (const SHandCard& card : Player(index).hand) {
            ids.push_back(card.cardId);
        }
        return ids;
    }
    // Goes through the real giving rules, so the id that lands in the hand may differ from the one
    // passed in.
    void Give(int32_t player, int32_t card, int32_t slot = -1)
    {
        SHandCard entry;
        entry.cardId = card;
        Db_GiveCardToPlayer(player, entry, slot);
    }
};

TEST_F(PlayerCardTest, HyperCardOfAPlayer)
{
    Player(0).unitId = 100;
    EXPECT_EQ(Db_GetPlayerHyperCard(0), 100);
    EXPECT_EQ(Db_GetPlayerHyperCard(4), 1) << "co-op boss records";
    EXPECT_EQ(Db_GetPlayerHyperCard(9), 1);
    EXPECT_EQ(Db_GetPlayerHyperCard(-1), 1);

    Player(1).unitId = 20028; // hyper card 754
    EXPECT_EQ(Db_GetPlayerHyperCard(1), 754);
    // Holding 756 is enough to turn this unit's hyper card from 754 into 755.
    Player(1).hand.push_back({756, 0, 1});
    EXPECT_EQ(Db_GetPlayerHyperCard(1), 755);
    Player(2).unitId = 20033; // hyper card 763
    EXPECT_EQ(Db_GetPlayerHyperCard(2), 762);
    Player(2).markedPanel = 29;
    EXPECT_EQ(Db_GetPlayerHyperCard(2), 763);
    // The board has panels 0 to 29, so 30 is just past the end and counts as no mark.
    Player(2).markedPanel = 30;
    EXPECT_EQ(Db_GetPlayerHyperCard(2), 762);
    Player(3).unitId = 20024;
    EXPECT_EQ(Db_GetPlayerHyperCard(3), 148);
    Player(3).statusEffects.push_back(Rule_MakeStatusEffect(3005, 99, 3, -1, 1));
    EXPECT_EQ(Db_GetPlayerHyperCard(3), 149);

    // Player 3 still has status 3005 and player 1 still holds 756, so these are the co-op cards
    // for the states set up above.
    g_GameMode = GameModeCoopBoss;
    EXPECT_EQ(Db_GetPlayerHyperCard(3), 2639);
    EXPECT_EQ(Db_GetPlayerHyperCard(1), 2621);
    Player(0).unitId = 104;
    EXPECT_EQ(Db_GetPlayerHyperCard(0), 2641);
    Player(0).coopRole = 2;
    // The role hyper wins over the unit's own 2641: 2646 + 2 = 2648.
    Player(0).useRoleHyper = 1;
    EXPECT_EQ(Db_GetPlayerHyperCard(0), 2648);
    Player(0).coopRole = -1;
    EXPECT_EQ(Db_GetPlayerHyperCard(0), 0) << "the role hyper without a role is card 0";
}

TEST_F(PlayerCardTest, CardsTurnByThePlayersState)
{
    // Dangerous Sefa gets Tragedy for custards; the fifth conversion of a local human unlocks 121.
    Player(0).unitId = 20023;
    Player(0).controllerKind = kControllerLocalHuman;
    for (int i = 0; i < 4; ++i) {
        Give(0, 200);
    }
    EXPECT_EQ(testsupport::TestAchievements().count(121), 0u);
    // The fifth conversion uses 159 rather than 200, so both ids must turn into 208 and add to the
    // same count.
    Give(0, 159);
    EXPECT_EQ(testsupport::TestAchievements().count(121), 1u);
    EXPECT_EQ(Hand(0), (std::vector<int32_t>{208, 208, 208, 208, 208}));

    // 755 without 756 becomes 754; 756 upgrades every 754.
    Give(1, 755);
    Give(1, 754);
    EXPECT_EQ(Hand(1), (std::vector<int32_t>{754, 754}));
    // The two cards already in hand are rewritten in place, and 756 itself goes to the end.
    Give(1, 756);
    EXPECT_EQ(Hand(1), (std::vector<int32_t>{755, 755, 756}));
    Give(1, 754);
    EXPECT_EQ(Hand(1).back(), 755);

    // The leap pair follows the mark; 149 is 148 for everyone but a transformed 20024.
    Give(2, 763);
    // The mark is set between the two gifts. The 763 given without a mark came in as 762 and stays
    // so, because only the arriving card is turned.
    Player(2).markedPanel = 3;
    Give(2, 762);
    Player(2).unitId = 100;
    Give(2, 149);
    Player(3).unitId = 20024;
    Player(3).statusEffects.push_back(Rule_MakeStatusEffect(3005, 99, 3, -1, 1));
    Give(3, 148);
    EXPECT_EQ(Hand(2), (std::vector<int32_t>{762, 763, 148}));
    EXPECT_EQ(Hand(3), (std::vector<int32_t>{149}));

    // A slot inside the hand is overwritten; the hand size or -1 appends.
    Give(2, 150, 0);
    // The hand holds three cards, so slot 3 equals its size and appends instead of overwriting.
    Give(2, 151, 3);
    Give(2, 152, -1);
    EXPECT_EQ(Hand(2), (std::vector<int32_t>{150, 763, 148, 151, 152}));
    // There is no player 7: the card is dropped and the player list must not grow to make room.
    Give(7, 150);
    EXPECT_EQ(g_Players.size(), 5u);
}

TEST_F(PlayerCardTest, CoopMatchCards)
{
    g_GameMode = GameModeCoopBoss;
    Give(0, 101);
    Give(0, 756);
    Give(0, 754);
    Give(0, 9999);
    // 756 has no counterpart and stays as it is, and the unknown 9999 passes through unchanged.
    EXPECT_EQ(Hand(0), (std::vector<int32_t>{2641, 756, 2621, 9999}));
    EXPECT_FALSE(Db_HasCard(9999)) << "an unknown card is not looked up with insertion";
    Player(1).unitId = 20003;
    Player(1).controllerKind = kControllerLocalHuman;
    g_LocalPlayer = 1;
    Give(1, 202);
    // Stops the test here if nothing was recorded, since the next lines read entry 0. A count of
    // one also shows that the cards given to player 0 asked for no voice.
    ASSERT_EQ(g_VoiceRequests.size(), 1u);
    EXPECT_EQ(g_VoiceRequests[0].unitId, 20003);
    EXPECT_EQ(g_VoiceRequests[0].category, 668);
    EXPECT_EQ(g_VoiceRequests[0].clip, -1);
}

} // namespace
