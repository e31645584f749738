// The field's decorations (stars with trails and bubbles, flyers, petals) are only drawn: a match
// with its field's animation moved after every update, as a shown match moves it, plays the same
// as the match played without a window, which leaves it still.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/field_flyers.h"
#include "board/field_info.h"
#include "board/field_particles.h"
#include "engine/random.h"
#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 5000000;

uint32_t NextMatchDraw()
{
    SMersenneTwister peek = g_Random;
    return peek.Next();
}

TEST(DecorationMatches, MovingTheDecorationChangesNothingOfTheMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    struct SRun {
        int field;
        int kind; // the field's decoration
    };
    const SRun runs[] = {{19, 2}, {21, 4}, {26, 5}};
    for (const SRun& r : runs) {
        ASSERT_EQ(g_FieldList[size_t(r.field)].decorationKind, r.kind) << r.field;
        const testsupport::SCpuMatchResult still = testsupport::RunCpuMatch(r.field, 3, kUpdateLimit);
        ASSERT_GE(still.winner, 0) << r.field;
        const uint32_t stillDraw = NextMatchDraw();

        testsupport::StartCpuMatch(r.field, 3);
        size_t most = 0;
        while (testsupport::CurrentCpuMatch().updates < kUpdateLimit && testsupport::UpdateCpuMatch()) {
            Board_UpdateFieldAnimation(g_MatchFieldNumber);
            most = std::max({most, g_FieldStars.size() + g_FieldTrailSpheres.size(), g_FieldFlyers.size(),
                             g_FieldPetals.size()});
        }
        EXPECT_GT(most, 0u) << "field " << r.field << ": the decoration was there";
        EXPECT_EQ(testsupport::CurrentCpuMatch().updates, still.updates) << "field " << r.field;
        EXPECT_EQ(Match_ComputeStateHash(), still.hash) << "field " << r.field;
        EXPECT_EQ(NextMatchDraw(), stillDraw) << "field " << r.field;
    }
}

} // namespace
