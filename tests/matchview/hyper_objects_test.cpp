// The hyper objects: the present box's hearts and its finished flag, snow that has faded, and the
// arc flight and circling of the healing meal's vegetables.
#include <algorithm>
#include <cmath>

#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/hyper_objects.h"
#include "shell/base/frame_globals.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// Updates single objects by hand, without an effect sequence around them, and compares the number
// of steps and the end values with ones worked out from their speeds. The present goes through
// rising, waiting, opening and releasing hearts, and only Open moves it on from waiting. The
// vegetable uses one step function for both its phases, and View_StartArcFlight switches it from
// circling to flying. The board fixture supplies the player position it flies to.
class HyperObjects : public EffectBoard {
protected:
    void SetUp() override
    {
        EffectBoard::SetUp();
        g_FrameDeltaMs = 10.0f;
    }
};

TEST_F(HyperObjects, APresentOfCountMinusTwoLetsOutSixHeartsAndFinishesWhenTheLastHasFaded)
{
    CBasicSprite box;
    box.SetPosition(400.0f, 300.0f);
    CWonderRoverPresent present(box, -2);
    EXPECT_EQ(present.heartsLeft, 6);
    // Rising: grow reaches 1 after 100 updates, rise -2 after 80; then ready and waiting.
    int updates = 0;
    while (!present.IsReady() && updates < 1000) {
        present.Update();
        ++updates;
    }
    EXPECT_GE(updates, 100);
    EXPECT_LE(updates, 101);
    EXPECT_EQ(present.state, CWonderRoverPresent::kWaiting);
    // Screen y grows downwards, so a y below 220 means the box has risen by more than 80.
    EXPECT_LT(present.Sprite()->GetY(), 300.0f - 80.0f) << "rose faster and faster";
    present.Open();
    // The lid slides aside for ten updates and tips from the tenth on, 0.5 degrees an update.
    int opening = 0;
    while (present.state == CWonderRoverPresent::kOpening && opening < 1000) {
        present.Update();
        ++opening;
    }
    // Tipping covers updates 10 to 99, which is 90 steps of 0.5 degrees and gives the 45 degrees
    // checked at the end.
    EXPECT_EQ(opening, 99);
    int released = 0, lastRelease = -1, finishedAt = -1;
    for (int u = 0; u < 5000 && !present.IsFinished(); ++u) {
        const int before = present.heartsLeft;
        present.Update();
        // A release is seen as a drop in heartsLeft and counts once per update, so six releases
        // from six hearts means no two left in the same update.
        if (present.heartsLeft < before) {
            ++released;
            lastRelease = u;
        }
        if (present.IsFinished()) {
            finishedAt = u;
        } else if (present.heartsLeft == 0 && present.state == CWonderRoverPresent::kHearts) {
            // heartsLeft reaches 0 when the last heart is let out, long before it has faded.
            // Finishing on that count alone would cut the heart off, so the list must be empty
            // too.
            EXPECT_FALSE(present.hearts.empty()) << "not finished while a heart still shows, update " << u;
        }
    }
    EXPECT_EQ(released, 6);
    ASSERT_GE(finishedAt, 0);
    EXPECT_TRUE(present.hearts.empty());
    // The last heart fades by one step an update from 255.
    EXPECT_GE(finishedAt - lastRelease, 255);
    EXPECT_LE(finishedAt - lastRelease, 257);
    EXPECT_FLOAT_EQ(present.lidAngle, 45.0f);
}

TEST_F(HyperObjects, FadedSnowStaysInvisibleUntilItsOwnerDropsIt)
{
    CBasicSprite s;
    CChristsmasherSnowdust dust(s);
    CChristsmasherSnowflake flake(s);
    for (int u = 0; u < 900; ++u) {
        dust.Update();
        flake.Update();
    }
    EXPECT_EQ(dust.alpha, 0);
    EXPECT_EQ(flake.alpha, 0);
    // The top byte of the colour is its alpha, so this checks that the fade reached the sprite and
    // not only the object's own field.
    EXPECT_EQ(dust.Sprite()->GetColor() >> 24, 0u);
    EXPECT_NEAR(dust.Sprite()->GetScaleX(), 2.0f, 0.11f);
    EXPECT_NEAR(flake.Sprite()->GetScaleX(), 1.0f, 0.051f);
}

TEST_F(HyperObjects, AVegetableCirclesItsStartThenFliesInAnArcToItsPlayer)
{
    const SVector3 start = View_Point(10.0f, 20.0f, 47.0f);
    SFlyingItem item;
    View_InitFlyingItem(item, 2, start, 90.0f, 3);
    EXPECT_EQ(item.radius, 10);
    EXPECT_FLOAT_EQ(item.duration, 200.0f);
    View_StepArcFlight(item);
    EXPECT_NEAR(item.position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(item.position.y, 30.0f, 1e-4f) << "cos and sin of 90 degrees times radius 10";
    // The radius widens from 10 and must stop at 50, while the item keeps circling because no
    // flight has been started.
    for (int i = 0; i < 800; ++i)
        View_StepArcFlight(item);
    EXPECT_EQ(item.radius, 50);
    EXPECT_GE(item.angle, 0.0f);
    EXPECT_LT(item.angle, 360.0f) << "wraps";

    SVector3 unit = View_Point(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Match_ComputePlayerUnitPos(3, unit));
    // The flight begins wherever the circling has brought the item, so the distances are measured
    // from this copy and not from start.
    const SVector3 from = item.position;
    View_StartArcFlight(item);
    EXPECT_FLOAT_EQ(item.target.z, 47.0f);
    EXPECT_FLOAT_EQ(item.dx, unit.x - from.x);
    float top = 0.0f;
    int steps = 0;
    while (!item.done && steps < 1000) {
        View_StepArcFlight(item);
        top = std::max(top, item.position.z);
        ++steps;
    }
    // t grows by 0.01, 0.02, ...: 200 x 201 / 2 x 0.01 = 201 >= 200 at step 200.
    EXPECT_EQ(steps, 200);
    // t x (1 - t) is at most 1/4, so a rise of 75 corresponds to an arc height of 300.
    EXPECT_NEAR(top, from.z + 75.0f, 0.1f) << "a quarter of the arc height at the middle";
    // The last step takes t to 201 of 200 and the position is not pulled back, so the item lands
    // 1/200 of the way past its target: with dx = 100 it stops at 100.5.
    EXPECT_NEAR(item.position.x, from.x + item.dx * 201.0f / 200.0f, 1e-2f);
    EXPECT_NEAR(item.position.y, from.y + item.dy * 201.0f / 200.0f, 1e-2f);
    const SVector3 landed = item.position;
    View_StepArcFlight(item);
    EXPECT_FLOAT_EQ(item.position.x, landed.x) << "a done item stays";
}

} // namespace
