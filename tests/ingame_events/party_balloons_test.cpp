// The balloons and the rain cloud over a unit, headless: each use gives its player its own object
// on the player's record, the balloons' colours are the same on every machine, both follow the
// unit 60 above it, the balloons leave after 30 s and are gone 3 s later, the cloud's drops start
// one after another and fall again from the cloud once 100 below it, and the cloud is gone at 30 s.
#include <gtest/gtest.h>

#include "ingame_events/party_balloons.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_objects.h"
#include "shell/base/frame_globals.h"

namespace {

class PartyBalloons : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_FrameDeltaMs = 16.0f;
        g_UpdatesPerFrame = 1;
        g_ChapterCounter = 3;
        g_Players.clear();
        g_Players.resize(4);
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].playerIndex = i;
            g_Players[size_t(i)].boardPos = Board_Vector(32.0f * float(i), -16.0f, 0.0f);
            g_Players[size_t(i)].stars = 10 + i;
        }
        Evt_ResetBalloonTimers();
        Evt_ResetCloudTimers();
    }
    void TearDown() override { g_Players.clear(); }
    static SPartyItemRecord Record(uint8_t player, int16_t definition)
    {
        SPartyItemRecord r;
        r.player = r.target = player;
        r.definition = definition;
        return r;
    }
    template <typename T>
    T* Carried(int player)
    {
        for (auto& o : g_Players[size_t(player)].carriedObjects)
            if (auto* t = dynamic_cast<T*>(o.get()))
                return t;
        return nullptr;
    }
    // Frames of the player records, as the match runs them.
    void Frames(int n)
    {
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < 4; ++i)
                Match_UpdatePlayerObjects(i);
    }
};

TEST_F(PartyBalloons, EachUseGivesItsPlayerABunchThatFollowsThenLeaves)
{
    Evt_ApplyBalloonRecord(Record(1, 11030));
    Evt_ApplyBalloonRecord(Record(2, 11031));
    CBalloon* one = Carried<CBalloon>(1);
    CBalloon* two = Carried<CBalloon>(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->m_Player, 1);
    EXPECT_EQ(two->m_Player, 2);
    EXPECT_EQ(Carried<CBalloon>(0), nullptr);
    EXPECT_EQ(one->GetTag(), 5) << "drawn with the unit layer's objects";
    EXPECT_TRUE(Evt_IsBalloonUp(1));
    EXPECT_FALSE(Evt_IsBalloonUp(0));
    // The same colours and heights from the same chapter, player and stars, as on another machine.
    CBalloon again;
    again.Init(1, 0);
    ASSERT_EQ(again.m_Balloons.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(again.m_Balloons[k].image, one->m_Balloons[k].image);
        EXPECT_EQ(again.m_Balloons[k].offset.z, one->m_Balloons[k].offset.z);
        EXPECT_NEAR(one->m_Balloons[k].offset.x, 20.0f * float(k) - 20.0f, 10.0f);
    }
    // Following 60 above the unit for 30 s (the unit moves meanwhile).
    g_Players[1].boardPos = Board_Vector(100.0f, 40.0f, 0.0f);
    Frames(29 * 1000 / 16);
    EXPECT_EQ(one->m_State, CBalloon::Following);
    EXPECT_NEAR(one->Position().x, 100.0f, 1.0f);
    EXPECT_NEAR(one->Position().z, 60.0f, 1.0f);
    Frames(1500 / 16);
    EXPECT_EQ(one->m_State, CBalloon::Leaving);
    const float z = one->Position().z;
    Frames(1500 / 16);
    EXPECT_GT(one->Position().z, z + 8.0f) << "rising away";
    EXPECT_LT(one->m_Colour[0], 0.6f) << "fading";
    Frames(2000 / 16);
    EXPECT_EQ(Carried<CBalloon>(1), nullptr) << "finished and dropped by the player's record";
    EXPECT_EQ(Carried<CBalloon>(2), nullptr);
}

TEST_F(PartyBalloons, TheCloudsDropsStartOneAfterAnotherAndFallAgainFromTheCloud)
{
    Evt_ApplyCloudRecord(Record(3, 11040));
    CCloud* cloud = Carried<CCloud>(3);
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(Evt_IsCloudUp(3));
    ASSERT_EQ(cloud->m_Parts.size(), size_t(CCloud::kDrops + 1));
    const CCloud::SPart& first = cloud->m_Parts.front();
    const CCloud::SPart& last = cloud->m_Parts[CCloud::kDrops - 1];
    const CCloud::SPart& body = cloud->m_Parts.back();
    EXPECT_EQ(body.isDrop, 0);
    EXPECT_GT(body.scale.x, 0.0f) << "the cloud itself is drawn at the plane's size";
    EXPECT_EQ(cloud->m_Colour[0], 0.0f);
    const float firstZ = first.offset.z, lastZ = last.offset.z;
    Frames(1);
    EXPECT_LT(first.offset.z, firstZ) << "the first drop falls at once";
    Frames(8900 / 16);
    EXPECT_EQ(last.offset.z, lastZ) << "the last waits 9 s";
    EXPECT_GT(last.delay, 0.0f);
    Frames(200 / 16);
    EXPECT_LT(last.offset.z, lastZ);
    EXPECT_NEAR(cloud->m_Colour[0], 0.9f, 0.02f) << "fading in over ten seconds";
    // A drop falls 35 a second from about 12 below the cloud: it has started again by now, above
    // -100, and it swells and shrinks on the way.
    bool restarted = false;
    for (int n = 0; n < 4000 / 16; ++n) {
        const float before = first.offset.z;
        Frames(1);
        restarted = restarted || first.offset.z > before;
        EXPECT_GT(first.offset.z, -101.0f);
    }
    EXPECT_TRUE(restarted);
    EXPECT_LE(first.scale.y, first.scale.x * 0.5f + 1e-5f);
    EXPECT_NEAR(cloud->Wobble().x, 1.0f, 0.051f);
    Frames(16200 / 16);
    ASSERT_GT(cloud->Elapsed(), 29.0f);
    EXPECT_LT(cloud->m_Colour[0], 0.9f) << "fading out in its last second";
    Frames(1200 / 16);
    EXPECT_EQ(Carried<CCloud>(3), nullptr) << "gone at 30 s";
    EXPECT_TRUE(Evt_IsCloudUp(3)) << "the picker's timer outlasts it";
}

} // namespace
