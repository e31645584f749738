// Pickup sprites, star confetti and floating message popups: their motion, lifetimes, credits and
// what the popups draw, on the match test's four players.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "match/state/player_resources.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/star_confetti.h"
#include "shell/base/frame_globals.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/match/match_test_support.h"
#include "tests/support/null_graphics.h"

namespace {

// Spawns pickups, confetti and popups into the view's global lists, updates them by hand and
// checks what is left in the lists and what the players were credited. A pickup bursts for 50
// updates, then either homes on its player's corner and raises the shown amount or falls off the
// screen without credit. Popups age by updates or by milliseconds and are drawn by mode. Because
// the lists and the update counters are global, they are reset both before and after a test.
class MatchGains : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // The expected numbers below depend on this size: the corner at (1180, 640), the right
        // edge at 1280 and the popup scale of 1.2.
        fetest::SetScreen(1280, 720);
        g_UpdatesPerFrame = 1;
        g_UpdateIndex = 0;
        // An earlier test's sequences may leave pickups flying (a match's start clears them).
        View_ClearPickupSprites();
        View_ClearMessagePopups();
        View_ClearStarConfetti();
    }
    void TearDown() override
    {
        View_ClearPickupSprites();
        View_ClearMessagePopups();
        View_ClearStarConfetti();
        // The millisecond test raises these two, and left as they are they would change how popups
        // age in later tests.
        g_UpdatesPerFrame = 1;
        g_UpdateIndex = 0;
        MatchTest::TearDown();
    }
};

// Updates until the list is empty; the number of updates it took (limit + 1 when it never was).
int UpdateUntilGone(int limit)
{
    // The update comes before the check, so a list that is empty from the start gives 1 and not 0.
    for (int n = 1; n <= limit; ++n) {
        View_UpdatePickupSprites();
        if (g_PickupSprites.empty())
            return n;
    }
    return limit + 1;
}

TEST_F(MatchGains, AStarForSlotThreeBurstsThenHomesOnTheBottomRightCorner)
{
    // One star is owned and none shown, so the arrival has exactly one star to add.
    P(3).stars = 1;
    P(3).shownStars = 0;
    View_SpawnPickupSprite(kPickupToCorner, 3, 640.0f, 360.0f, 0);
    for (int n = 0; n < 49; ++n)
        View_UpdatePickupSprites();
    ASSERT_EQ(g_PickupSprites.size(), 1u) << "still bursting";
    const SPickupSprite burst = g_PickupSprites[0];
    // 0.95 to the 48th is about 0.085, which puts the limit near 1.07, down from 12.5.
    EXPECT_LT(burst.speed, 12.5f * std::pow(0.95f, 48.0f)) << "slowed by 5% an update";

    float lastDistance = 0.0f;
    for (int n = 0; n < 2000 && !g_PickupSprites.empty(); ++n) {
        // A copy is needed because the update may remove the sprite, and a reference into the list
        // would then dangle.
        const SPickupSprite s = g_PickupSprites[0];
        // Measured before the update, so the value kept is the distance from which the last update
        // made the sprite arrive.
        lastDistance = std::hypot(1180.0f - s.x, 640.0f - s.y);
        View_UpdatePickupSprites();
    }
    EXPECT_TRUE(g_PickupSprites.empty());
    EXPECT_LT(lastDistance, 70.0f) << "it arrived at (1180, 640)";
    EXPECT_EQ(P(3).shownStars, 1);
}

TEST_F(MatchGains, CreditsByItemType)
{
    struct SCase {
        int itemType;
        int stars, chips, snow; // shown afterwards
    } cases[] = {{0, 1, 0, 0}, {3, 0, 10, 0}, {9, 0, 0, 0}, {-1, 0, 0, 0}};
    // Type 0 adds one star and type 3 ten chips. Types 9 and -1 add nothing, yet their sprites
    // must still arrive and leave the list.
    for (const SCase& c : cases) {
        // Both balances are set above what a sprite can add, and the shown values restart at 0 so
        // that credits do not pile up from row to row.
        P(0).stars = 5;
        P(0).shownStars = 0;
        P(0).chipsCarried = 50;
        P(0).chipsShown = 0;
        View_SpawnPickupSprite(kPickupToCorner, 0, 640.0f, 360.0f, c.itemType);
        EXPECT_LE(UpdateUntilGone(3000), 3000) << "type " << c.itemType << " flies and arrives";
        EXPECT_EQ(P(0).shownStars, c.stars) << c.itemType;
        EXPECT_EQ(P(0).chipsShown, c.chips) << c.itemType;
    }
}

TEST_F(MatchGains, StarsTheMatchAddsArriveAndCountUpTheShownStars)
{
    Match_AddStars(1, 100, 1, -1, false, false);
    EXPECT_EQ(P(1).shownStars, 40) << "the first 40 at once";
    // 40 shown at once plus 60 sprites worth one star each make the 100.
    EXPECT_EQ(g_PickupSprites.size(), 60u);
    EXPECT_LE(UpdateUntilGone(2000), 2000);
    EXPECT_EQ(P(1).shownStars, 100) << "the particles arrive";
}

TEST_F(MatchGains, AFallingSpriteBouncesOffTheEdgesAndNeverCredits)
{
    P(1).stars = 3;
    P(1).shownStars = 0;
    View_SpawnPickupSprite(kPickupFall, 1, 200.0f, 300.0f, 0);
    // At -3 radians the cosine is about -0.99 and the sine about -0.14, so the sprite goes almost
    // straight left from x = 200.
    g_PickupSprites[0].heading = -3.0f; // up and to the left: it leaves the screen in the burst
    bool bounced = false;
    for (int n = 0; n < 3000 && !g_PickupSprites.empty(); ++n) {
        View_UpdatePickupSprites();
        // The update may have removed the last sprite, so the list is tested again before element
        // 0 is read.
        if (!g_PickupSprites.empty()) {
            const SPickupSprite& s = g_PickupSprites[0];
            // The burst is allowed to carry the sprite off the screen. The edges hold it only from
            // age 50 on.
            if (s.age >= 50) {
                EXPECT_GE(s.x, 0.0f);
                EXPECT_LE(s.x, 1280.0f);
            }
            // The sprite was sent left, so a positive sideways speed after the burst can only come
            // from a bounce.
            bounced = bounced || (s.age >= 50 && s.fallX > 0.0f);
        }
    }
    EXPECT_TRUE(g_PickupSprites.empty()) << "gone below the screen";
    EXPECT_TRUE(bounced);
    EXPECT_EQ(P(1).shownStars, 0);
}

TEST_F(MatchGains, SpritesRemovedInOnePassLeaveTheOthersUpdated)
{
    P(0).stars = P(1).stars = 5;
    // (100, 80) is player 0's corner, the mirror image of (1180, 640) on a 1280 x 720 screen.
    for (int i = 0; i < 3; ++i)
        View_SpawnPickupSprite(kPickupToCorner, 0, 100.0f, 80.0f, 0);
    View_SpawnPickupSprite(kPickupFall, 1, 640.0f, 360.0f, 0);
    for (SPickupSprite& s : g_PickupSprites)
        s.age = 60; // past the burst; the first three sit on their target
    // The fourth sprite follows three removals in the same pass. A loop that stepped on after an
    // erase would skip it and leave its age at 60.
    View_UpdatePickupSprites();
    ASSERT_EQ(g_PickupSprites.size(), 1u);
    EXPECT_EQ(g_PickupSprites[0].motion, kPickupFall);
    EXPECT_EQ(g_PickupSprites[0].age, 61) << "the sprite after the removed ones is updated in the same pass";
    EXPECT_EQ(P(0).shownStars, 3);
}

TEST_F(MatchGains, ConfettiStepsTwicePerUpdateAndASpawnReplacesIt)
{
    View_SpawnStarConfetti(40);
    EXPECT_EQ(g_StarConfetti.size(), 40u);
    for (const SStarConfetti& c : g_StarConfetti) {
        EXPECT_TRUE(c.picture >= 0 && c.picture < 5);
        EXPECT_TRUE(c.z >= 300.0f && c.z < 1300.0f && c.vz <= -1.0f && c.vz > -2.0f);
    }
    SStarConfetti& c = g_StarConfetti[0];
    // The spawned values are random, so the piece is reset to known ones. Two steps in one update
    // turn vx = 1 into x = 2 and vz = -1.5 into z = -3, and the yaw grows by 0.02 a step.
    c = SStarConfetti();
    c.vx = 1.0f;
    c.vz = -1.5f;
    View_UpdateStarConfetti();
    EXPECT_FLOAT_EQ(c.x, 2.0f);
    EXPECT_FLOAT_EQ(c.y, 0.0f);
    EXPECT_FLOAT_EQ(c.z, -3.0f);
    EXPECT_FLOAT_EQ(c.yaw, 0.04f);
    // Since a spawn replaces the old pieces, asking for 0 empties the list.
    View_SpawnStarConfetti(0);
    EXPECT_TRUE(g_StarConfetti.empty());
}

SVector3 At(float x, float y, float z = 0.0f)
{
    return Board_Vector(x, y, z);
}

TEST_F(MatchGains, APopupOfLifetime200GoesInUpdate201AndRisesToRestAt60)
{
    View_AddMessagePopup(0, -1, 2, At(0, 0), 1, 200, false);
    float peak = 0.0f;
    for (int n = 1; n <= 200; ++n) {
        View_UpdateMessagePopups();
        // The assertion stops the test if the popup goes early, which also protects the read of
        // element 0 below.
        ASSERT_EQ(g_MessagePopups.size(), 1u) << "update " << n;
        peak = std::max(peak, g_MessagePopups[0].height);
    }
    // The popup overshoots to about 123 and then sinks back to its resting height of 60.
    EXPECT_NEAR(peak, 123.0f, 0.5f);
    EXPECT_FLOAT_EQ(g_MessagePopups[0].height, 60.0f);
    View_UpdateMessagePopups();
    EXPECT_TRUE(g_MessagePopups.empty());
}

TEST_F(MatchGains, MillisecondLifetimesAgeOncePerFrame)
{
    g_FrameDeltaMs = 10.0f;
    for (int perFrame : {1, 3}) {
        // The last argument makes the 100 a lifetime in milliseconds, so at 10 ms a frame it lasts
        // 10 frames.
        View_AddMessagePopup(1, 5, 0, At(0, 0), 2, 100, true);
        g_UpdatesPerFrame = perFrame;
        int frames = 0;
        while (!g_MessagePopups.empty() && frames < 50) {
            // The global index itself is the loop counter, because the popups use it to age once a
            // frame. Ageing in all three updates would end the popup in about 4 frames instead of
            // 10.
            for (g_UpdateIndex = 0; g_UpdateIndex < perFrame && !g_MessagePopups.empty(); ++g_UpdateIndex)
                View_UpdateMessagePopups();
            ++frames;
        }
        EXPECT_EQ(frames, 10) << perFrame << " updates a frame: 100 ms of frames whatever the speed";
    }
}

TEST_F(MatchGains, PopupsOnOneSpotFanOutAlongTheDiagonal)
{
    View_AddMessagePopup(5, -1, 0, At(100, 200, 0), 1, 200, false);
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.x, 110.0f) << "moved by (+10, +10, +30)";
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.z, 30.0f);
    // A second popup on the same spot pushes the first one way and itself the other: from (110,
    // 210) they go to (86, 234) and (134, 186).
    View_AddMessagePopup(1, 3, 0, At(100, 200, 0), 1, 200, false);
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.x, 110.0f - 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[0].position.y, 210.0f + 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[1].position.x, 110.0f + 24.0f);
    EXPECT_FLOAT_EQ(g_MessagePopups[1].position.y, 210.0f - 24.0f);
    View_AddMessagePopup(2, -1, 0, At(100, 200, 0), 1, 200, false);
    EXPECT_FLOAT_EQ(g_MessagePopups[2].position.x, 110.0f) << "the first two no longer match the spot";
    View_AddMessagePopup(2, -1, 0, At(100, 200, 0), 2, 200, false);
    EXPECT_FLOAT_EQ(g_MessagePopups[3].position.x, 100.0f) << "screen popups are not moved";

    // Valid pictures run from 0 to 27, so these are the nearest values outside on both sides.
    for (int bad : {-1, 28})
        View_AddMessagePopup(bad, -1, 0, At(0, 0), 1, 200, false);
    EXPECT_EQ(g_MessagePopups.size(), 4u) << "pictures out of range are refused";
}

TEST_F(MatchGains, ScreenPopupsDrawThePictureAboveTheirDigits)
{
    ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
    // Giving every slot its own texture lets the draw log show which picture or digit a quad used.
    for (CTexture*& t : g_MessagePopupTextures)
        t = CTexture::CreateRenderTarget(256, 256, true);
    for (CTexture*& t : g_MessagePopupDigits)
        t = CTexture::CreateRenderTarget(64, 64, true);
    struct SCase {
        int value, mode;
        // One quad for the picture plus one for each digit: -1 has no digits, 0 still shows one
        // and 120 shows three. The mode 3 popup draws nothing here.
        size_t quads;
    } cases[] = {{-1, 2, 1}, {0, 2, 2}, {120, 2, 4}, {7, 3, 0}};
    for (const SCase& c : cases) {
        // The popup of the previous row would otherwise be drawn again and add its quads to the
        // count.
        View_ClearMessagePopups();
        View_AddMessagePopup(4, c.value, 0, At(400, 300), c.mode, 200, false);
        D3D9_StartDrawLog(g_Device);
        View_DrawMessagePopups(c.mode);
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        const auto quads = fetest::Quads(log);
        ASSERT_EQ(quads.size(), c.quads) << c.value;
        if (c.value == 120) {
            const float s = 1.2f; // min(1280 / 800, 720 / 600)
            EXPECT_EQ(quads[0].texture, fetest::Device(g_MessagePopupTextures[4]));
            // The picture is 128 s wide and centred on the popup: 400 - 64 x 1.2 = 323.2.
            EXPECT_NEAR(quads[0].Left(), 400.0f - 64.0f * s, 0.6f);
            EXPECT_NEAR(quads[0].Top(), 300.0f + 30.0f * s - 64.0f * s, 0.6f);
            // 1, 2, 0 from the left: the units digit rightmost, 24 s apart.
            EXPECT_EQ(quads[1].texture, fetest::Device(g_MessagePopupDigits[0]));
            EXPECT_NEAR((quads[1].Left() + quads[1].Right()) / 2.0f, 400.0f + 24.0f * s, 0.6f);
            EXPECT_EQ(quads[3].texture, fetest::Device(g_MessagePopupDigits[1]));
            EXPECT_NEAR((quads[3].Left() + quads[3].Right()) / 2.0f, 400.0f - 24.0f * s, 0.6f);
        }
    }
    // The slots are global and do not clear themselves, so without this they would point at
    // textures released just below.
    for (CTexture*& t : g_MessagePopupTextures)
        t = nullptr;
    for (CTexture*& t : g_MessagePopupDigits)
        t = nullptr;
    Eng_ReleaseRenderTargets();
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
}

} // namespace
