// The circling card icons and the Research preview of the battle (its random usable card, which
// the co-op decks limit: tests/profile/random_usable_card_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random.h"
#include "match/presentation/presentation_calls.h"
#include "rules/card_use_rules.h"
#include "rules/orbit_icons.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

class OrbitAndPreview : public matchtest::MatchTest {};

TEST_F(OrbitAndPreview, IconsFollowTheWantedCountsAndCircleTheUnit)
{
    g_UpdatesPerFrame = 1;
    P(0).boardPos = Board_Vector(100.0f, 50.0f, 0.0f);
    P(0).statusEffects = {Effect(1103, 99, 2), Effect(151)};
    Rule_UpdateOrbitIcons();
    ASSERT_EQ(Rule_CountOrbitIcons(0, 1103), 2);
    EXPECT_EQ(P(0).orbitIcons.size(), 2u) << "151 shows no icon";
    const SOrbitIcon& a = P(0).orbitIcons[0];
    const SOrbitIcon& b = P(0).orbitIcons[1];
    EXPECT_NEAR(std::fabs(a.angle - b.angle), 3.14159265f, 0.05f) << "spread evenly";
    EXPECT_NEAR(std::hypot(a.x - 100.0f, a.y - 50.0f), 30.0f, 1e-3);
    P(0).statusEffects = {Effect(1103, 99, 1)};
    Rule_UpdateOrbitIcons();
    EXPECT_EQ(Rule_CountOrbitIcons(0, 1103), 1);
    EXPECT_EQ(Rule_CountOrbitIcons(9, 1103), 0);

    // A change draws one speed and one rotation per icon from g_Random; the last icon going
    // draws the speed alone.
    P(0).statusEffects.clear();
    SMersenneTwister expected = g_Random;
    expected.Next();
    Rule_UpdateOrbitIcons();
    EXPECT_TRUE(P(0).orbitIcons.empty());
    EXPECT_EQ(g_Random.Next(), expected.Next());
}

TEST_F(OrbitAndPreview, ResearchShowsTheNextCards)
{
    // The cards of the last preview the rules asked the presentation to show.
    auto shown = [] {
        const std::vector<SPresentationCall> calls = Match_ListPresentationCalls(EPresentationCall::DeckPreview);
        return calls.empty() ? std::vector<int32_t>{-1} : calls.back().ints;
    };
    g_DrawPile = {150, 1, 152};
    P(0).unitId = 100;
    P(0).statusEffects = {Effect(1003, 99, 5)};
    Rule_ShowResearchPreview(0);
    EXPECT_EQ(P(0).statusEffects[0].stacks, 4) << "n below the stacks uses one";
    EXPECT_EQ(shown(), (std::vector<int32_t>{150, Db_FindUnit(100)->hyperCard, 152}))
        << "at most the pile; the placeholder shows the hyper card";
    Rule_ShowResearchPreview(-1);
    EXPECT_EQ(P(0).statusEffects[0].stacks, 4);
    P(0).statusEffects.clear();
    Rule_ShowResearchPreview(0);
    EXPECT_EQ(shown(), std::vector<int32_t>{}) << "no Research, no cards";
}

} // namespace
