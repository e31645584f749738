// The computer players' panel weights by unit, and the destination of a move that they decide.
#include <gtest/gtest.h>

#include "board/panel.h"
#include "engine/random.h"
#include "match/state/route_records.h"
#include "rules/cpu_panel_weights.h"
#include "rules/cpu_turn_choices.h"
#include "tests/match/match_test_support.h"

namespace {

TEST(CpuPanelWeights, EachKindOfUnitHasItsOwnWeightsAndTheRestShareOne)
{
    struct SCase {
        int32_t unit;
        int32_t kind;
        int32_t weight;
    };
    const SCase cases[] = {
        // Units of none of the kinds: the shared table.
        {100, PanelBonus, 20},        {100, PanelEncounter, -2},  {100, PanelDrop2, -20},
        {10024, PanelEncounter2, -2}, {20011, PanelHeal, 8},      {100, PanelIce, 0},
        // Fighters: attack 2 and more.
        {104, PanelEncounter2, 16},   {10015, PanelBoss, 0},      {30001, PanelHeal2, 4},
        {112, PanelBonus, 20},
        // Fragile units: 3 HP and fewer.
        {111, PanelEncounter, -14},   {30002, PanelBossBattle, -24}, {10020, PanelHeal, 16},
        {20018, PanelDrop, -24},      {20017, PanelDraw, 12},
        // Card keepers: a hand of four.
        {109, PanelDraw, 20},         {20030, PanelDraw2, 20},    {20015, PanelHeal, 8},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Rule_CpuPanelKindWeight(c.unit, c.kind), c.weight) << "unit " << c.unit << ", kind " << c.kind;
    }
}

class CpuDestination : public matchtest::MatchTest {
protected:
    static constexpr int kEncounter = 7;
    static constexpr int kHeal = 18;

    void SetUp() override
    {
        MatchTest::SetUp();
        g_Board.panels[kEncounter].SetBaseKind(PanelEncounter);
        g_Board.panels[kHeal].SetBaseKind(PanelHeal);
        g_PanelRouteRecords.assign(g_Board.panels.size(), SPanelRouteRecord());
        for (int n : {kEncounter, kHeal}) {
            g_PanelRouteRecords[size_t(n)].isDestination = 1;
            g_PanelRouteRecords[size_t(n)].arrivalSteps = {0};
        }
        P(1).controllerKind = kControllerLocalCpu;
        P(1).panel = 0;
    }
    void TearDown() override
    {
        g_PanelRouteRecords.clear();
        MatchTest::TearDown();
    }
    // The destinations unit u takes over twenty moves.
    std::vector<int32_t> Destinations(int32_t unit)
    {
        P(1).unitId = unit;
        std::vector<int32_t> chosen;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            g_Random.Seed(seed);
            Rule_ChooseCpuDestination(1);
            EXPECT_EQ(P(1).cpuDestination.size(), 1u);
            chosen.push_back(P(1).cpuDestination.empty() ? -1 : P(1).cpuDestination.front().panel);
        }
        return chosen;
    }
};

TEST_F(CpuDestination, AFighterHeadsForTheEncounterWhereOthersHeal)
{
    // 16 against 4 for a fighter, -2 against 8 (or -14 against 16) for the others: no draw of
    // -5..5 on each side turns either round.
    EXPECT_EQ(Destinations(104), std::vector<int32_t>(20, kEncounter));
    EXPECT_EQ(Destinations(100), std::vector<int32_t>(20, kHeal));
    EXPECT_EQ(Destinations(111), std::vector<int32_t>(20, kHeal));
}

} // namespace
