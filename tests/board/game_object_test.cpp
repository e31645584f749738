/*
 * Tests who owns the components of a game object and how a movable object steps towards its
 * target. Thing runs its update and graphics components directly, so a changed counter proves that
 * a component ran. Copies are made through Clone, and g_LiveCounters shows whether a component was
 * leaked or freed too early. The tests that use that counter set it to zero first, because it
 * outlives each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/game_object.h"

namespace {

// A component that counts its live instances and carries a value, so copies can be told apart.
int g_LiveCounters = 0;

class CountingUpdate : public CQZAUpdateComponent {
public:
    explicit CountingUpdate(int v) : value(v) { ++g_LiveCounters; }
    // Clone copies through this constructor. Without the increment here, the destructor of each
    // copy would push the count below the number of live instances.
    CountingUpdate(const CountingUpdate& o) : CQZAUpdateComponent(o), value(o.value) { ++g_LiveCounters; }
    ~CountingUpdate() override { --g_LiveCounters; }
    std::unique_ptr<CQZAComponent> Clone() const override { return std::make_unique<CountingUpdate>(*this); }
    void Update(CQZAGameObject&) override { ++value; }
    int value;
};

class OtherUpdate : public CQZAUpdateComponent {
public:
    std::unique_ptr<CQZAComponent> Clone() const override { return std::make_unique<OtherUpdate>(*this); }
    void Update(CQZAGameObject&) override {}
};

class CountingDraw : public CQZAGraphicsComponent {
public:
    std::unique_ptr<CQZAComponent> Clone() const override { return std::make_unique<CountingDraw>(*this); }
    void Draw(CQZAGameObject&) override { ++draws; }
    int draws = 0;
};

class Thing : public CQZAGameObject {
public:
    using CQZAGameObject::CQZAGameObject;
    void Update() override { RunUpdateComponent(); }
    void Draw() override { RunGraphicsComponent(); }
};

class Mover : public CQZAGameObject_Movable {
public:
    using CQZAGameObject_Movable::CQZAGameObject_Movable;
    void Update() override { Step(); }
    void Draw() override {}
    SVector3 Position() { return GetTransform().position; }
};

TEST(GameObject, WithoutComponentsBothKeysAreTheNoComponentKey)
{
    Thing a(Board_Vector(1, 2, 3));
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(a.GetUpdateComponentType(), Board_NoComponentKey());
    EXPECT_EQ(a.GetGraphicsComponentType(), Board_NoComponentKey());
    Thing copy(a);
    EXPECT_EQ(copy.ComponentCount(), 0u);
    copy.Update(); // nothing to run
}

TEST(GameObject, CopyClonesComponentsSoChangingOneLeavesTheOther)
{
    g_LiveCounters = 0;
    {
        Thing a(Board_Vector(0, 0, 0), std::make_unique<CountingUpdate>(7),
                std::make_unique<CountingDraw>());
        Thing b(a);
        // One counter in each object: the copy has its own instance and does not share the
        // pointer.
        EXPECT_EQ(g_LiveCounters, 2);
        b.Update();
        EXPECT_EQ(b.GetComponent<CountingUpdate>()->value, 8);
        EXPECT_EQ(a.GetComponent<CountingUpdate>()->value, 7);
        EXPECT_NE(a.GetComponent<CountingDraw>(), b.GetComponent<CountingDraw>());
        b.Draw();
        EXPECT_EQ(b.GetComponent<CountingDraw>()->draws, 1);
        EXPECT_EQ(a.GetComponent<CountingDraw>()->draws, 0);
    }
    // Both objects have left the inner scope, so each must have freed its own component.
    EXPECT_EQ(g_LiveCounters, 0);
}

TEST(GameObject, AssignmentReplacesComponentsButKeepsTheTargetsActiveFlag)
{
    g_LiveCounters = 0;
    Thing empty(Board_Vector(5, 5, 5));
    empty.Deactivate();
    Thing full(Board_Vector(0, 0, 0), std::make_unique<CountingUpdate>(1), nullptr);
    // The source is inactive and has no components. The target loses its counter, bringing the
    // count from 1 to 0, and takes the position 5, but stays active.
    full = empty;
    EXPECT_EQ(g_LiveCounters, 0);
    EXPECT_EQ(full.ComponentCount(), 0u);
    EXPECT_EQ(full.GetUpdateComponentType(), Board_NoComponentKey());
    EXPECT_TRUE(full.IsActive());
    EXPECT_FLOAT_EQ(full.GetPosition().x, 5.0f);
}

TEST(GameObject, SettingAComponentOfAStoredTypeKeepsTheOldOne)
{
    g_LiveCounters = 0;
    Thing a(Board_Vector(0, 0, 0), std::make_unique<CountingUpdate>(1), nullptr);
    a.SetUpdateComponent(std::make_unique<CountingUpdate>(99));
    // The rejected component with value 99 is destroyed at once, so only the first one is alive.
    EXPECT_EQ(g_LiveCounters, 1);
    EXPECT_EQ(a.GetComponent<CountingUpdate>()->value, 1);
    // Another type becomes the update component; the first stays owned but no longer runs.
    a.SetUpdateComponent(std::make_unique<OtherUpdate>());
    a.Update();
    EXPECT_EQ(a.GetComponent<CountingUpdate>()->value, 1);
    EXPECT_EQ(a.ComponentCount(), 2u);
}

TEST(Movable, HasArrivedIsStrictAtTheTolerance)
{
    // The x offset is exactly the tolerance of 2, which does not count as arrived.
    Mover m(Board_Vector(12, 10, 10), Board_Vector(10, 10, 10), 0, 0);
    EXPECT_FALSE(m.HasArrived(2.0f));
    // The offsets are 1.99 on each axis, about 3.45 in a straight line. Arrival at tolerance 2
    // therefore means that each axis is tested by itself, not the distance.
    Mover n(Board_Vector(11.99f, 8.01f, 11.99f), Board_Vector(10, 10, 10), 0, 0);
    EXPECT_TRUE(n.HasArrived(2.0f));
}

TEST(Movable, StepOvershootsAndTurnsBack)
{
    Mover m(Board_Vector(0, 0, 0), Board_Vector(1, 0, 0), 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(m.GetDistance(), 1.0f);
    EXPECT_EQ(m.GetTag(), 2);
    // The speed grows before the move: 1 + 0.5 = 1.5, which carries x from 0 past the target at 1.
    // The next step uses 2 and goes from 1.5 back to -0.5.
    m.Step();
    EXPECT_FLOAT_EQ(m.Position().x, 1.5f);
    m.Step(); // speed 2, back towards the target
    EXPECT_FLOAT_EQ(m.Position().x, -0.5f);
}

TEST(Movable, AtItsTargetItDoesNotMove)
{
    Mover m(Board_Vector(3, 3, 3), Board_Vector(3, 3, 3), 1.0f, 0.0f);
    // The way to the target has length zero here. Dividing by it to get a direction would give
    // NaN, which the check of y would show.
    m.Step();
    EXPECT_FLOAT_EQ(m.Position().x, 3.0f);
    EXPECT_FALSE(std::isnan(m.Position().y));
}

} // namespace
