// The Research preview after another player's draw: in co-op a teammate's Research is shown too,
// so the preview follows the pile's new top whoever drew; in other modes it follows the local
// player's own Research only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/state/player_resources.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

struct SCase {
    std::string what;
    int32_t mode;
    int32_t localStacks, teammateStacks; // 0: no Research; player 1 is the teammate in co-op
    std::vector<int32_t> shown;          // {-1}: the preview was not asked for
};

class ResearchPreviewRefresh : public matchtest::MatchTest {};

TEST_F(ResearchPreviewRefresh, FollowsThePilesTopAfterAnotherPlayersDraw)
{
    const std::vector<SCase> cases = {
        {"a teammate's Research alone", GameModeCoopBoss, 0, 3, {152, 153}},
        {"the local Research runs out, the teammate's stays", GameModeCoopBoss, 1, 3, {152, 153}},
        {"the larger of the two", GameModeCoopBoss, 4, 2, {152, 153, 154}},
        {"no Research on the team", GameModeCoopBoss, 0, 0, {-1}},
        {"an opponent's Research is not shown", GameModeStandard, 0, 3, {-1}},
        {"the local Research, as ever", GameModeStandard, 3, 5, {152, 153}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Match_ClearPresentationCalls();
        g_GameMode = c.mode;
        for (int i = 0; i < 4; ++i) {
            P(i).teamId = i < 2 ? 0 : 1;
            P(i).statusEffects.clear();
            P(i).hand.clear();
        }
        if (c.localStacks > 0)
            P(0).statusEffects = {Effect(1003, 99, c.localStacks)};
        if (c.teammateStacks > 0)
            P(1).statusEffects = {Effect(1003, 99, c.teammateStacks)};
        // Player 3 (of the other team) has Research the local player never sees.
        P(3).statusEffects = {Effect(1003, 99, 9)};
        g_DrawPile = {151, 152, 153, 154, 155};
        g_DiscardPile.clear();
        ASSERT_EQ(Match_DrawFromPile(1, false).cardId, 151);
        const std::vector<SPresentationCall> calls = Match_ListPresentationCalls(EPresentationCall::DeckPreview);
        EXPECT_EQ(calls.empty() ? std::vector<int32_t>{-1} : calls.back().ints, c.shown);
    }
    g_GameMode = GameModeStandard;
}

} // namespace
