// The per-player record: construction, ownership when records move, and its plain operations.
#include <gtest/gtest.h>

#include "board/panel_objects.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_records.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// A carried object that counts how often objects of its kind are destroyed.
struct CCountedObject : CQZAGameObject_Movable {
    // The count is static, so it outlives a test and also rises when other tests here destroy such
    // objects. A test that reads it has to set it to 0 first.
    static int destroyed;
    ~CCountedObject() override { ++destroyed; }
    void Update() override {}
    void Draw() override {}
};
int CCountedObject::destroyed = 0;

class PlayerRecord : public matchtest::MatchTest {};

// The record is a local one, not one of the match's seats, so the values come from the reset
// alone. The -1 in homePanel and teamId means none, while the two container sizes must already be
// in place because later code indexes them.
TEST_F(PlayerRecord, AFreshSeatIsKnockedOutUntilTheSetupGivesItHp)
{
    CInGamePlayer r;
    Game_ResetPlayerRecord(r);
    EXPECT_TRUE(Match_IsKnockedOut(r));
    EXPECT_EQ(r.normaType, 11);
    EXPECT_EQ(r.homePanel, -1);
    EXPECT_EQ(r.teamId, -1);
    EXPECT_EQ(r.seatState, 1);
    EXPECT_EQ(r.unitGraphics.size(), 2u);
    EXPECT_EQ(r.petTrail.size(), 15u);
    for (int32_t bias : r.dieBias)
        EXPECT_EQ(bias, 3);
}

// Ownership must pass on whenever a record moves. The counter shows both possible errors: a value
// above 0 too early means a moved-from record still deleted its object, and a value above 1 at the
// end means two records owned it.
TEST_F(PlayerRecord, MovingRecordsKeepOwnedObjectsAndDeleteEachOnce)
{
    CCountedObject::destroyed = 0;
    {
        // The inner scope destroys the vector before the last check, so that check also covers the
        // records' destructors.
        std::vector<CInGamePlayer> players(1);
        players[0].carriedObjects.push_back(std::make_unique<CCountedObject>());
        players[0].candies.push_back(std::make_unique<SCandyIcon>());
        for (int i = 0; i < 40; ++i) // vector growth moves the first record many times
            players.emplace_back();
        EXPECT_EQ(players[0].carriedObjects.size(), 1u);
        EXPECT_EQ(players[0].candies.size(), 1u);
        EXPECT_EQ(CCountedObject::destroyed, 0);
        // Erasing the first of 41 records assigns the second over it. The old carried object has
        // to die in that assignment, which takes the count from 0 to 1 before the vector itself
        // goes away.
        players.erase(players.begin()); // later records move down by move-assignment
        EXPECT_EQ(CCountedObject::destroyed, 1);
    }
    EXPECT_EQ(CCountedObject::destroyed, 1);
}

// Without the effect, poses 7 and 2 read back as they were set. With effect 3000 on the unit,
// setting pose 2 reads back as 8. The pose is set again after the effect is added, so the test
// relies on the setter and getter together. Clearing gives -1, which stands for no override.
TEST_F(PlayerRecord, PoseOverrideRaisesTransformedForms)
{
    P(0).unitId = 20016;
    Match_SetPlayerPoseOverride(P(0), 7);
    EXPECT_EQ(Match_GetPlayerPoseOverride(P(0)), 7);
    Match_SetPlayerPoseOverride(P(0), 2);
    EXPECT_EQ(Match_GetPlayerPoseOverride(P(0)), 2);
    P(0).statusEffects.push_back(Effect(3000));
    Match_SetPlayerPoseOverride(P(0), 2);
    EXPECT_EQ(Match_GetPlayerPoseOverride(P(0)), 8);
    Match_ClearPlayerPoseOverride(P(0));
    EXPECT_EQ(Match_GetPlayerPoseOverride(P(0)), -1);
}

// The trail holds 15 points and is used as a ring. After 15 writes the next slot is again the
// oldest, so the pet stands on the point with x 100 while the unit's newest point has x 114.
TEST_F(PlayerRecord, ThePetTrailsFourteenPointsBehind)
{
    Match_SetPlayerPet(P(0), 40);
    for (int i = 0; i < 15; ++i)
        Match_AddPetTrailPoint(P(0), Board_Vector(float(100 + i), float(-i), 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(P(0).petPos.x, 100.0f) << "on the point written first";
    // The points were added with z 0, so the 3 comes from the last argument of the call.
    EXPECT_FLOAT_EQ(P(0).petPos.z, 3.0f);
    // Choosing another pet starts a new trail: the write index returns to 0 and old points are
    // wiped, so the new pet does not run along the path of the previous one.
    Match_SetPlayerPet(P(0), 41);
    EXPECT_EQ(P(0).trailWrite, 0u);
    EXPECT_FLOAT_EQ(P(0).petTrail[14].x, 0.0f);
}

// Two gains of 3 at one spot become a single "+6" instead of two overlapping texts. The distance
// limit is strict: below 10 they merge, at 10 they do not.
TEST_F(PlayerRecord, GainTextsMergeNearTheUnit)
{
    Match_ShowPlayerGainText(1, 3, 0xFFFFFF);
    Match_ShowPlayerGainText(1, 3, 0xFFFFFF);
    ASSERT_EQ(P(1).floatingTexts.size(), 1u);
    EXPECT_EQ(P(1).floatingTexts[0]->GetText(), "+6");
    P(1).boardPos = Board_Vector(10.0f, 0.0f, 0.0f); // exactly 10 away: a text of its own
    Match_ShowPlayerGainText(1, 2, 0xFFFFFF);
    EXPECT_EQ(P(1).floatingTexts.size(), 2u);
}

TEST_F(PlayerRecord, IdleTimerCapsAddedTimeAndCountsDown)
{
    // With a frame of 1000 ms, one Update adds exactly one second, which makes the countdown below
    // easy to follow.
    g_FrameDeltaMs = 1000.0f;
    CInGamePlayer& p = P(1);
    p.controllerKind = 1;
    Match_StartPlayerIdleTimer(p, 60);
    // 60 + 50 would be 110, but the total is held at 99.
    p.idleTimer.AddTime(50.0f);
    EXPECT_FLOAT_EQ(p.idleTimer.total, 99.0f);
    EXPECT_EQ(p.idleTimer.secondsLeft, 99);
    p.idleTimer.Update(); // 0 s elapsed so far
    p.idleTimer.Update(); // 1 s
    EXPECT_EQ(p.idleTimer.secondsLeft, 98);
    p.idleTimer.Stop();
    EXPECT_FALSE(p.idleTimer.IsShown());
    P(2).controllerKind = 3;
    // Starting the timer is refused by controller kind: kind 1 above gets a countdown, kind 3 does
    // not.
    Match_StartPlayerIdleTimer(P(2), 60);
    EXPECT_FALSE(P(2).idleTimer.IsRunning()) << "no countdown for a computer player";
}

// The fields are filled while the mode is not co-op, and the accessors must hide them. After the
// switch the same calls return the stored values, so the fallbacks of -1, 0 and false come from
// the mode check and the fields themselves stay untouched.
TEST_F(PlayerRecord, CoopValuesReadTheirFallbacksOutsideTheCoopMode)
{
    P(2).teamId = 1;
    P(2).coopRole = 3;
    P(2).coopLevel = 4;
    P(2).useRoleHyper = 1;
    EXPECT_EQ(Match_GetPlayerTeam(P(2)), -1);
    EXPECT_EQ(Match_GetCoopRole(2), -1);
    EXPECT_EQ(Match_GetCoopLevel(P(2)), 0);
    EXPECT_FALSE(Match_UsesCoopRoleHyper(2));
    g_GameMode = GameModeCoopBoss;
    EXPECT_EQ(Match_GetPlayerTeam(P(2)), 1);
    EXPECT_EQ(Match_GetCoopRole(2), 3);
    EXPECT_EQ(Match_GetCoopLevel(P(2)), 4);
    EXPECT_TRUE(Match_UsesCoopRoleHyper(2));
}

// The standard score is 12 + 30 + 6000 = 6042, with snow and castles left out. In the snow castle
// mode it is 40 + 20 + 3000 = 3060, where the 12 stars no longer count.
TEST_F(PlayerRecord, RankingScoreAndUnitCard)
{
    P(0).stars = 12;
    P(0).wins = 3;
    P(0).level = 2;
    P(0).snow = 40;
    P(0).castles = 1;
    EXPECT_EQ(Match_GetRankingScore(P(0)), 12 + 30 + 6000);
    g_GameMode = GameModeSnowCastle;
    EXPECT_EQ(Match_GetRankingScore(P(0)), 40 + 20 + 3000);

    P(1).unitId = 20020;
    const int32_t plain = Match_GetPlayerUnitCard(P(1));
    EXPECT_NE(plain, 0);
    // The effect changes the card without a change of unitId, so the card has to be looked up from
    // both.
    P(1).statusEffects.push_back(Effect(3001));
    EXPECT_EQ(Match_GetPlayerUnitCard(P(1)), 2014);
    P(2).unitId = 55555;
    EXPECT_EQ(Match_GetPlayerUnitCard(P(2)), 0) << "a unit without a record";
}

// The base step is 0.025, and a held card 1031 adds 0.01 up to two cards: one gives 0.035, four
// give 0.045. Unit 20030 gets no bonus even with four.
TEST_F(PlayerRecord, StepAdvanceCountsHeldCard1031UpToTwo)
{
    const struct {
        int32_t unit;
        int cards;
        float step;
    } cases[] = {{100, 0, 0.025f}, {100, 1, 0.035f}, {100, 4, 0.045f}, {20030, 4, 0.025f}};
    for (const auto& c : cases) {
        CInGamePlayer& p = P(3);
        p.unitId = c.unit;
        p.hand.assign(size_t(c.cards), SHandCard{1031, 0, 1});
        // The cases share player 3, so without this reset the progress of one case would be added
        // to the next.
        Match_ResetMoveProgress(p);
        Match_AdvanceStep(p, 1.0f);
        EXPECT_NEAR(p.moveProgress, c.step, 1e-6) << c.unit << " with " << c.cards;
    }
}

TEST_F(PlayerRecord, CarriedObjectsFollowTheUnitAndLeaveWhenDone)
{
    auto object = std::make_unique<CCountedObject>();
    // Ownership goes to the record in the attach call. This pointer stays usable until the update
    // that removes the object and must not be followed after it.
    CCountedObject* raw = object.get();
    Match_AttachPlayerObject(0, std::move(object));
    P(0).boardPos = Board_Vector(5.0f, 6.0f, 30.0f);
    Match_UpdatePlayerObjects(0);
    EXPECT_FLOAT_EQ(raw->GetTarget().z, 10.0f);
    // SetDone just marks the object; the next update takes it out of the list and destroys it.
    raw->SetDone();
    Match_UpdatePlayerObjects(0);
    EXPECT_TRUE(P(0).carriedObjects.empty());
}

} // namespace
