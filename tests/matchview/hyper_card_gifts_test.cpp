// The healing meal and the present box on the 6 x 6 board: who is healed and what the user is
// paid, the vegetables' circle and cut, the seeded hyper cards of the present.
#include <algorithm>
#include <vector>

#include "database/card_def.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/hyper_card_gifts.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

class HyperGifts : public EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        g_FrameDeltaMs = 10.0f;
    }
    void TearDown() override
    {
        g_GameMode = GameModeStandard;
        EffectBoard::TearDown();
    }
    void StartMeal(int user, bool cook) { ASSERT_TRUE(View_StartEffectSequence(Event(69, user, cook ? 1 : 0))); }
    void StartPresent(int user, int32_t count) { ASSERT_TRUE(View_StartEffectSequence(Event(70, user, count))); }
};

TEST_F(HyperGifts, TheMealHealsTheHurtAndPaysByModeAndCook)
{
    struct SCase {
        int32_t mode;
        bool cook;
        std::vector<int32_t> healed;
        int32_t stars;
    };
    const SCase cases[] = {
        {GameModeStandard, false, {0, 1, 2, 3}, 20}, // 5 a point, one point each
        {GameModeStandard, true, {0, 1, 2, 3}, 40},  // and 5 more per healed player for the cook
        {GameModeCoopBoss, false, {0, 1}, 0},        // the user's team; no stars without the cook
        {GameModeCoopBoss, true, {0, 1}, 10},        // 5 per healed player for the cook only
    };
    for (const SCase& c : cases) {
        View_ResetEffectSequences();
        g_GameMode = c.mode;
        P(0).unitId = c.cook ? 20029 : 100;
        for (int i = 0; i < 4; ++i) {
            P(i).hp = 3;
            P(i).teamId = i < 2 ? 0 : 1;
        }
        StartMeal(0, c.cook);
        ASSERT_TRUE(Active(69));
        EXPECT_EQ(g_CookingTime.targets, c.healed);
        EXPECT_LT(RunToEnd(69, 100000), 100000);
        std::vector<int32_t> healed;
        for (int i = 0; i < 4; ++i)
            if (P(i).hp == 4)
                healed.push_back(i);
        EXPECT_EQ(healed, c.healed) << c.mode << " " << c.cook;
        EXPECT_EQ(g_CookingTime.starsToPay, c.stars) << c.mode << " " << c.cook;
    }
}

TEST_F(HyperGifts, TheCookMakesThreeVegetablesPerPlayerRoundACircleAndCutsThemAtTheThirdSlash)
{
    for (int i = 1; i < 4; ++i)
        P(i).hp = 2;
    P(0).unitId = 20029;
    StartMeal(0, true);
    ASSERT_EQ(g_CookingTime.veggies.size(), 9u);
    SVector3 unit = View_Point(0.0f, 0.0f, 0.0f);
    Match_ComputePlayerUnitPos(0, unit);
    for (size_t k = 0; k < 9; ++k) {
        const SFlyingItem& v = *g_CookingTime.veggies[k];
        EXPECT_FLOAT_EQ(v.angle, float(k * 40)) << k;
        EXPECT_EQ(v.targetPlayer, int32_t(1 + k / 3)) << k;
        EXPECT_FLOAT_EQ(v.start.x, unit.x + 5.0f);
        EXPECT_FLOAT_EQ(v.start.y, unit.y - 5.0f);
        EXPECT_FLOAT_EQ(v.start.z, 47.0f);
        EXPECT_LT(v.modelIndex, 3);
    }
    // 2200 ms of waiting, then a slash every 350 ms: the third cuts (update 326 at 10 ms each).
    int update = 0;
    while (g_CookingTime.veggies.front()->modelIndex < 3 && update < 1000) {
        View_RunEffectSequence(69);
        ++update;
    }
    EXPECT_EQ(update, 326);
    EXPECT_EQ(g_CookingTime.state, 2);
    EXPECT_TRUE(g_CookingTime.veggies.front()->big);
    // Each player is healed once its third piece has landed.
    while (Active(69) && P(1).hp == 2)
        View_RunEffectSequence(69);
    EXPECT_EQ(g_CookingTime.state, 4);
    for (const auto& v : g_CookingTime.veggies)
        EXPECT_NE(v->targetPlayer, 1);
    RunToEnd(69, 100000);
    EXPECT_EQ(P(3).hp, 3);
}

TEST_F(HyperGifts, NoHurtPlayerMeansNoMeal)
{
    P(2).hp = 0; // down is not hurt
    StartMeal(0, true);
    EXPECT_FALSE(Active(69));
    EXPECT_EQ(P(0).motionKind, 2);
}

TEST_F(HyperGifts, ThePresentGivesItsCountOfSeededHyperCardsAndNothingForZero)
{
    P(0).hand.clear();
    P(0).cardPlayed = 1;
    StartPresent(0, 3);
    EXPECT_LT(RunToEnd(70, 100000), 100000);
    const std::vector<int32_t> first = HandIds(0);
    ASSERT_EQ(first.size(), 3u);
    for (int32_t id : first) {
        const SCardDef* def = Db_FindCard(id);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->cardClass, CARD_CLASS_HYPER);
        EXPECT_NE(id, 758);
    }
    EXPECT_EQ(P(0).cardPlayed, 0);
    // Another machine: other engine and plain generators, the same shared seed.
    P(0).hand.clear();
    g_Random.Seed(4321);
    std::srand(4321);
    StartPresent(0, 3);
    RunToEnd(70, 100000);
    EXPECT_EQ(HandIds(0), first);

    P(0).hand.clear();
    StartPresent(0, 0);
    ASSERT_TRUE(Active(70));
    RunToEnd(70, 100000);
    EXPECT_TRUE(P(0).hand.empty());
    EXPECT_EQ(P(0).motionKind, 2);
}

TEST_F(HyperGifts, AnEmptyCandidateListGivesCard116)
{
    const CardTable kept = g_CardDefs;
    for (auto& [id, card] : g_CardDefs)
        if (card.cardClass == CARD_CLASS_HYPER)
            card.cardClass = CARD_CLASS_HYPER + 100;
    P(0).hand.clear();
    g_WonderRover.user = 0;
    g_WonderRover.count = 3;
    View_GiveWonderRoverCards();
    g_CardDefs = kept;
    EXPECT_EQ(HandIds(0), (std::vector<int32_t>{116, 116, 116}));
}

TEST_F(HyperGifts, APeersCountBeyondAHandIsCut)
{
    StartPresent(0, 1 << 30);
    EXPECT_EQ(g_WonderRover.count, kWonderRoverMostCards);
    StartPresent(0, -(1 << 30));
    EXPECT_EQ(g_WonderRover.count, -kWonderRoverMostCards);
}

} // namespace
