// The game-mode button: the face it loads with, the flip's midpoint and end, the flip without
// animation, who may flip it, the breath while hovered and the way back to rest.
#include "frontend/game_mode_button.h"
#include "shell/game_globals.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/state/match_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "sound/sound_requests.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

// Each test starts with the pointer on a loaded button in a local room that has not started, in
// the standard mode, with 10 ms per update. The tests change only what they are about.
class GameModeButton : public fetest::NullScreenTest {
protected:
    // The order matters: the base SetUp starts the device that the icon textures need, and the
    // icons and the game mode are in place before Load picks a face from them.
    void SetUp() override
    {
        fetest::NullScreenTest::SetUp();
        g_GameModeIcons[0] = Texture(128, 128);
        g_GameModeIcons[1] = Texture(128, 128);
        g_LocalRoomFlag = 1;
        g_OnlineSession = false;
        g_IsMatchHost = 0;
        g_RoomStartFlag = 0;
        g_GameMode = GameModeStandard;
        g_FrameDeltaMs = 10.0f;
        b.Load();
        b.SetPosition(300, 200);
        Point(true);
        fetest::RecordSoundEffects();
    }
    // These globals outlive the fixture, so the hook and the flags set here must not reach the
    // next test. The icons are only cleared, because the base TearDown releases the texture list.
    void TearDown() override
    {
        g_SoundRequestHook = nullptr;
        g_GameModeIcons[0] = g_GameModeIcons[1] = nullptr;
        g_LocalRoomFlag = 0;
        g_OnlineSession = false;
        fetest::NullScreenTest::TearDown();
    }
    // The far point is 290 left of the button's position and 190 above it, well clear of a
    // 128-pixel face drawn at 0.7.
    static void Point(bool over)
    {
        g_PointerX = over ? 300 : 10;
        g_PointerY = over ? 200 : 10;
    }
    void Step(int leftButton = INPUT_UP)
    {
        SInputState input;
        input.leftButton = leftButton;
        b.Update(input);
    }

    CQZAGameModeButton b;
    // Refers to the one list the hook fills, which is shared by all tests; RecordSoundEffects
    // empties it in SetUp.
    static inline std::vector<int>& s_Sounds = fetest::RecordedSoundEffects();
};

TEST_F(GameModeButton, LoadsTheFaceOfTheGameMode)
{
    // Mode 1 is in the list to show that a mode other than GameModeCoopBoss falls back to face 0.
    for (const auto& [mode, face] : {std::pair<int32_t, int>{GameModeStandard, 0}, {GameModeCoopBoss, 1}, {1, 0}}) {
        g_GameMode = mode;
        CQZAGameModeButton button;
        button.Load();
        EXPECT_EQ(face, button.GetFace()) << mode;
        EXPECT_EQ(g_GameModeIcons[face], button.GetTexture()) << mode;
        EXPECT_FLOAT_EQ(0.7f, button.GetScaleX());
        EXPECT_FLOAT_EQ(64.0f, button.GetPivotX());
    }
}

// At 10 ms an update the click's update starts the flip at 0 ms; the update that begins at t ms
// shows the face of v = t / 100 - 0.7.
TEST_F(GameModeButton, AClickFlipsTheFaceAtSeventyAndEndsTheFlipAfterTwoHundred)
{
    Step(INPUT_PRESSED);
    EXPECT_TRUE(b.IsFlipping());
    EXPECT_EQ((std::vector<int>{1}), s_Sounds);
    // Taking the click here makes the later false meaningful: the press during the flip left no
    // new click behind.
    EXPECT_TRUE(b.ConsumeClick());
    // The width is |v| x 0.7. At 60 ms v is -0.1, giving 0.07; at 70 ms it is 0 and the face
    // changes while it has no width; at 190 ms v is 1.2, so 0.84 overshoots the resting 0.7.
    const struct {
        int t;
        int face;
        float scaleX;
    } cases[] = {{0, 0, 0.49f}, {60, 0, 0.07f}, {70, 1, 0.0f}, {100, 1, 0.21f}, {190, 1, 0.84f}};
    int t = 0;
    for (const auto& c : cases) {
        // t is the time at which the next update begins. This loop stops short of the case's time,
        // so the single Step after it is the update being checked.
        for (; t < c.t; t += 10)
            Step(INPUT_HELD);
        Step(INPUT_HELD);
        t += 10;
        EXPECT_EQ(c.face, b.GetFace()) << c.t;
        EXPECT_EQ(g_GameModeIcons[c.face], b.GetTexture()) << c.t;
        EXPECT_NEAR(c.scaleX, b.GetScaleX(), 1e-4f) << c.t;
    }
    EXPECT_TRUE(b.IsFlipping()) << "the time has reached 200 ms";
    Step(INPUT_PRESSED); // a click during the flip is not taken
    EXPECT_FALSE(b.IsFlipping());
    EXPECT_EQ((std::vector<int>{1}), s_Sounds);
    EXPECT_FALSE(b.ConsumeClick());
    EXPECT_EQ(1, b.GetFace());
}

TEST_F(GameModeButton, WithoutTheAnimationAClickSwitchesAtOnce)
{
    b.SetAnimatedFlip(0);
    // One update takes the click and shows the other face, with no flip left to run.
    Step(INPUT_PRESSED);
    EXPECT_FALSE(b.IsFlipping());
    EXPECT_EQ(1, b.GetFace());
    EXPECT_EQ(g_GameModeIcons[1], b.GetTexture());
    EXPECT_FLOAT_EQ(0.7f, b.GetScaleX()) << "no breath without the animation";
}

TEST_F(GameModeButton, OnlyALocalRoomOrTheHostOfAnOnlineRoomBeforeTheStartMayFlip)
{
    // The host flag counts only in an online session, and the start flag blocks only there: the
    // last row is a local room and reacts despite both the session and the start flag.
    const struct {
        uint8_t local, online, host, starting;
        bool reacts;
    } cases[] = {{1, 0, 0, 0, true},  {0, 1, 1, 0, true},  {0, 1, 0, 0, false},
                 {0, 1, 1, 1, false}, {0, 0, 1, 0, false}, {1, 1, 0, 1, true}};
    for (const auto& c : cases) {
        g_LocalRoomFlag = c.local;
        g_OnlineSession = c.online != 0;
        g_IsMatchHost = c.host;
        g_RoomStartFlag = c.starting;
        // Load also puts the clock back, so the three updates of each case end at 30 ms.
        b.Load();
        s_Sounds.clear();
        Step(INPUT_UP);
        // The first update shows the breath at 0 ms, still 0.7; the second, at 10 ms, gives about
        // 0.6969.
        Step(INPUT_UP); // the breath starts at 0.7
        EXPECT_EQ(c.reacts, b.GetScaleX() < 0.7f) << "the breath; case " << int(c.local) << int(c.online)
                                                   << int(c.host) << int(c.starting);
        Step(INPUT_PRESSED);
        EXPECT_EQ(c.reacts, b.IsFlipping());
        EXPECT_EQ(c.reacts, !s_Sounds.empty());
        EXPECT_FLOAT_EQ(30.0f, b.GetTimeSinceLoad()) << "the clock runs in every case";
    }
}

TEST_F(GameModeButton, HoverBreathesAndLeavingReturnsToRestInHundredthSteps)
{
    for (int k = 0; k < 50; ++k)
        Step();
    // 490 ms into the 2 s breath: 0.7 - |sin(0.245 x 2 pi)| x 0.1.
    EXPECT_NEAR(0.6f, b.GetScaleX(), 0.001f);
    Point(false);
    Step();
    EXPECT_NEAR(0.61f, b.GetScaleX(), 1e-4f);
    EXPECT_FLOAT_EQ(0.0f, b.GetAnimationTime());
    // Ten updates off the button, the one above included, climb from 0.6 to 0.7 up to rounding.
    // The three after them must not climb past it.
    for (int k = 0; k < 9; ++k)
        Step();
    EXPECT_NEAR(0.7f, b.GetScaleX(), 1e-4f);
    for (int k = 0; k < 3; ++k)
        Step();
    EXPECT_FLOAT_EQ(0.7f, b.GetScaleX()) << "settled at the base scale";
}

} // namespace
