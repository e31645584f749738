// The match object pool: when objects handed over during a pass are first updated and drawn, the
// deletion of finished ones, and the clear of the match setup.
#include <memory>
#include <string>
#include <vector>

#include "match/state/match_object_pool.h"
#include "tests/matchview/view_test_support.h"

namespace {

// What the test objects did, in order: "u<name>", "d<name>", "~<name>".
std::vector<std::string> g_Events;

class Chunk : public CQZAGameObject_Movable {
public:
    explicit Chunk(std::string n, int life = 100) : name(std::move(n)), life(life) {}
    ~Chunk() override { g_Events.push_back("~" + name); }
    void Update() override
    {
        g_Events.push_back("u" + name);
        if (--life <= 0)
            SetDone();
    }
    void Draw() override { g_Events.push_back("d" + name); }
    std::string name;
    int life;
};

// An animatable that finishes after `life` updates and can throw chunks or clouds from its update.
class Burst : public CQZAGameObject_Animatable {
public:
    explicit Burst(std::string n, int life = 100) : name(std::move(n)), life(life) {}
    ~Burst() override { g_Events.push_back("~" + name); }
    void Update() override
    {
        g_Events.push_back("u" + name);
        for (int i = 0; i < chunks; ++i)
            View_AddMovableObject(std::make_unique<Chunk>(name + "c" + std::to_string(i)));
        if (cloud)
            View_AddAnimatableObject(std::make_unique<Burst>(name + "x"));
        chunks = 0;
        cloud = false;
        if (--life <= 0)
            finished = 1;
    }
    void Draw() override { g_Events.push_back("d" + name); }
    void Finish() { finished = 1; }
    std::string name;
    int life;
    int chunks = 0;
    bool cloud = false;
};

class MatchObjectPool : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        g_Events.clear();
    }
    std::vector<std::string> Pass()
    {
        g_Events.clear();
        View_UpdateMatchObjects();
        std::vector<std::string> e = g_Events;
        g_Events.clear();
        return e;
    }
    std::vector<std::string> Draw()
    {
        g_Events.clear();
        View_DrawMatchObjects();
        std::vector<std::string> e = g_Events;
        g_Events.clear();
        return e;
    }
    using List = std::vector<std::string>;
};

TEST_F(MatchObjectPool, ObjectsAddedInTheirOwnHalfAreDrawnNowAndMoveNextUpdate)
{
    auto hit = std::make_unique<Burst>("h");
    hit->chunks = 3;
    View_AddAnimatableObject(std::move(hit));
    EXPECT_EQ(Pass(), (List{"uh"}));
    // The chunks joined the movable list at the end of the pass: drawn this frame, not moved yet.
    EXPECT_EQ(Draw(), (List{"dh", "dhc0", "dhc1", "dhc2"}));
    EXPECT_EQ(Pass(), (List{"uh", "uhc0", "uhc1", "uhc2"}));
}

TEST_F(MatchObjectPool, AnAnimatableAddedDuringTheMovableHalfWaitsAWholeUpdate)
{
    class Thrower : public Chunk {
    public:
        using Chunk::Chunk;
        void Update() override
        {
            Chunk::Update();
            if (!thrown)
                View_AddAnimatableObject(std::make_unique<Burst>("late"));
            thrown = true;
        }
        bool thrown = false;
    };
    View_AddMovableObject(std::make_unique<Thrower>("t"));
    EXPECT_EQ(Pass(), (List{"ut"}));
    // Parked until the end of the next animatable half: not drawn, not updated in it.
    EXPECT_EQ(Draw(), (List{"dt"}));
    EXPECT_EQ(Pass(), (List{"ut"}));
    EXPECT_EQ(Draw(), (List{"dlate", "dt"}));
    EXPECT_EQ(Pass(), (List{"ulate", "ut"}));
}

TEST_F(MatchObjectPool, FinishedObjectsAreDeletedAndNeverDrawnAgain)
{
    // A cloud that finishes in the update that adds a chunk.
    auto cloud = std::make_unique<Burst>("s", 1);
    cloud->chunks = 1;
    View_AddAnimatableObject(std::move(cloud));
    View_AddMovableObject(std::make_unique<Chunk>("m", 1));
    EXPECT_EQ(Pass(), (List{"us", "~s", "um", "~m"}));
    EXPECT_EQ(Draw(), (List{"dsc0"}));
    // Already finished when handed over outside a pass: updated once, then deleted.
    auto done = std::make_unique<Burst>("f");
    done->Finish();
    View_AddAnimatableObject(std::move(done));
    EXPECT_EQ(Pass(), (List{"uf", "~f", "usc0"}));
    EXPECT_EQ(Draw(), (List{"dsc0"}));
}

TEST_F(MatchObjectPool, TheMatchSetupDeletesEverythingWithoutUpdating)
{
    View_AddMovableObject(std::make_unique<Chunk>("a"));
    View_AddAnimatableObject(std::make_unique<Burst>("b"));
    g_MatchObjectPool.updating = 1;
    View_AddMovableObject(std::make_unique<Chunk>("p"));
    g_Events.clear();
    View_ClearMatchObjects();
    // Animatable pending and live, then movable pending and live.
    EXPECT_EQ(g_Events, (List{"~b", "~p", "~a"}));
    EXPECT_EQ(g_MatchObjectPool.updating, 0);
    EXPECT_TRUE(View_GetMovableObjects().empty());
    EXPECT_TRUE(Draw().empty());
}

} // namespace
