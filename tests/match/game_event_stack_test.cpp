// The in-match event base and the event stack: which update ticks the top event (kind 1 every
// update, kind 2 once a displayed frame), the input it is given, the timers of a tick and of a
// new stage, events stacked on each other and taken off, and the two draw layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/state/game_event_stack.h"
#include "shell/base/frame_globals.h"

namespace {

// An event that records what it saw in each of its updates and what it drew.
class CRecordingEvent : public CQZAGameEvent {
public:
    explicit CRecordingEvent(int32_t kind = 1, int32_t drawFlag = 0, std::string name = "")
        : m_Name(std::move(name))
    {
        m_Kind = kind;
        m_DrawFlag = drawFlag;
        m_Active = 1;
    }
    void Update() override
    {
        ++updates;
        stageTimes.push_back(m_StageTime);
        lefts.push_back(m_Input.leftButton);
        pointers.push_back(m_Input.pointerX);
        if (updates == endAfter)
            Deactivate();
    }
    void Draw() override { drawn.push_back(m_Name); }

    int updates = 0;
    int endAfter = -1;
    std::vector<float> stageTimes;
    std::vector<int32_t> lefts;
    std::vector<int32_t> pointers;
    static std::vector<std::string> drawn;

private:
    std::string m_Name;
};
std::vector<std::string> CRecordingEvent::drawn;

constexpr float kFrameMs = 20.0f;
constexpr float kFrame = kFrameMs / 1000.0f;

class GameEventStack : public testing::Test {
protected:
    void SetUp() override
    {
        m_Saved = {g_FrameDeltaMs, g_UpdatesPerFrame, g_UpdateCounter};
        g_FrameDeltaMs = kFrameMs;
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
        g_GameEventStack.clear();
        CRecordingEvent::drawn.clear();
    }
    void TearDown() override
    {
        g_GameEventStack.clear();
        g_FrameDeltaMs = m_Saved.delta;
        g_UpdatesPerFrame = m_Saved.perFrame;
        g_UpdateCounter = m_Saved.counter;
    }
    // One step of the stack with the update counter moving on as the frame loop moves it.
    bool Step(const SInputState& input = SInputState())
    {
        const bool handled = Evt_RunEventStackStep(input);
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        return handled;
    }

private:
    struct {
        float delta;
        int perFrame;
        int counter;
    } m_Saved{};
};

TEST_F(GameEventStack, KindTwoTicksOnlyOnTheFirstUpdateOfAFrameAndEveryEventGetsItsInput)
{
    struct SRow {
        int32_t kind;
        int perFrame;
        int counter;
        bool ticked;
    };
    const SRow rows[] = {
        {1, 1, 0, true},  {1, 3, 1, true},  {1, 3, 2, true},  {2, 1, 7, true},   {2, 3, 0, true},
        {2, 3, 1, false}, {2, 3, 2, false}, {2, 3, 3, true},  {2, 3, 9998, false}, {2, 0, 5, true},
    };
    for (const SRow& r : rows) {
        CRecordingEvent e(r.kind);
        g_GameEventStack = {&e};
        g_UpdatesPerFrame = r.perFrame;
        g_UpdateCounter = r.counter;
        SInputState input;
        input.pointerX = 123;
        EXPECT_TRUE(Evt_RunEventStackStep(input));
        const std::string row = "kind " + std::to_string(r.kind) + ", " + std::to_string(r.perFrame) +
                                " per frame, update " + std::to_string(r.counter);
        EXPECT_EQ(e.updates, r.ticked ? 1 : 0) << row;
        // The input came before the tick: seen in the update, or still in the block.
        if (r.ticked)
            EXPECT_EQ(e.pointers, std::vector<int32_t>{123}) << row;
        else
            EXPECT_EQ(e.m_Input.pointerX, 123) << row;
    }
    g_GameEventStack.clear();
    EXPECT_FALSE(Evt_RunEventStackStep(SInputState())) << "an empty stack leaves the update to the rest";
}

TEST_F(GameEventStack, OnlyTheTopTicksAndTheEventBelowResumesWithItsTimersStopped)
{
    CRecordingEvent lower(1, 0, "lower"), upper(1, 1, "upper");
    lower.SetStage(0, true);
    Step(); // not on the stack yet
    g_GameEventStack = {&lower};
    Step();
    Step();
    ASSERT_EQ(lower.updates, 2);
    const float stageTime = lower.m_StageTime, totalTime = lower.m_TotalTime;
    EXPECT_FLOAT_EQ(stageTime, kFrame);

    upper.SetStage(0, true);
    upper.endAfter = 3;
    g_GameEventStack.push_back(&upper);
    for (int i = 0; i < 3; ++i) {
        Step();
        Evt_DrawEventLayer(0);
        Evt_DrawEventLayer(1);
    }
    EXPECT_EQ(upper.updates, 3);
    EXPECT_EQ(lower.updates, 2);
    EXPECT_EQ(lower.m_StageTime, stageTime);
    EXPECT_EQ(lower.m_TotalTime, totalTime);
    // Both were drawn while active; the upper one not after its last update.
    EXPECT_EQ(CRecordingEvent::drawn,
              (std::vector<std::string>{"lower", "upper", "lower", "upper", "lower"}));

    // The ended event is taken off in an update of its own, then the lower one goes on.
    EXPECT_TRUE(Step());
    EXPECT_EQ(g_GameEventStack, std::vector<CQZAGameEvent*>{&lower});
    EXPECT_EQ(lower.updates, 2);
    Step();
    EXPECT_EQ(lower.updates, 3);
    EXPECT_EQ(lower.stageTimes.back(), stageTime);
    EXPECT_FLOAT_EQ(lower.m_StageTime, stageTime + kFrame);
    EXPECT_FALSE(upper.IsActive());
    EXPECT_EQ(upper.m_Stage, 0) << "taking it off leaves the object as it was";
}

TEST_F(GameEventStack, AnEventPushedTwiceIsTakenOffTwice)
{
    CRecordingEvent e;
    g_GameEventStack = {&e, &e};
    Step();
    EXPECT_EQ(e.updates, 1);
    e.Deactivate();
    EXPECT_TRUE(Step());
    EXPECT_EQ(g_GameEventStack.size(), 1u);
    EXPECT_TRUE(Step());
    EXPECT_TRUE(g_GameEventStack.empty());
    EXPECT_EQ(e.updates, 1);
    EXPECT_FALSE(Step());
}

TEST_F(GameEventStack, TimersOfATickAndOfANewStage)
{
    // (total time before the stage, reset the total) -> total after the first and second tick.
    struct SRow {
        float totalBefore;
        bool resetTotal;
        float afterFirst;
        float afterSecond;
    };
    const SRow rows[] = {
        {5.0f, true, 0.0f, kFrame},                    // a reset total does not grow in the first tick
        {2.0f, false, 2.0f + kFrame, 2.0f + 2 * kFrame}, // a running total goes on growing
        {-1.0f, false, -1.0f, -1.0f + kFrame},         // never reset: not in the first tick
        {0.0f, false, 0.0f, kFrame},
    };
    for (const SRow& r : rows) {
        CRecordingEvent e;
        e.m_TotalTime = r.totalBefore;
        e.m_StageTime = 7.0f;
        e.SetStage(4, r.resetTotal);
        EXPECT_EQ(e.m_Stage, 4);
        EXPECT_EQ(e.m_FirstTick, 1);
        e.Tick();
        EXPECT_EQ(e.m_FirstTick, 0);
        EXPECT_EQ(e.m_StageTime, 0.0f) << "the stage time stands in the stage's first tick";
        EXPECT_FLOAT_EQ(e.m_TotalTime, r.afterFirst) << "total before " << r.totalBefore;
        e.Tick();
        EXPECT_FLOAT_EQ(e.m_StageTime, kFrame);
        EXPECT_FLOAT_EQ(e.m_TotalTime, r.afterSecond) << "total before " << r.totalBefore;
        EXPECT_EQ(e.stageTimes, (std::vector<float>{0.0f, 0.0f})) << "Update runs before the timers grow";
    }

    // The tick in which Update ends the event still adds its time; an inactive event's tick
    // changes nothing.
    CRecordingEvent e;
    e.SetStage(0, true);
    e.Tick();
    e.endAfter = 2;
    SInputState input;
    input.leftButton = INPUT_PRESSED;
    e.SetInput(&input);
    e.Tick();
    EXPECT_FALSE(e.IsActive());
    EXPECT_FLOAT_EQ(e.m_StageTime, kFrame);
    e.SetInput(&input);
    e.Tick();
    EXPECT_EQ(e.updates, 2);
    EXPECT_FLOAT_EQ(e.m_StageTime, kFrame);
    EXPECT_EQ(e.m_Input.leftButton, INPUT_PRESSED) << "an inactive event keeps its input";
}

TEST_F(GameEventStack, AKindTwoEventKeepsAPressFromTheUpdatesItIsNotTicked)
{
    // Three updates a frame: a press on the second update is seen by the tick of the next frame.
    g_UpdatesPerFrame = 3;
    CRecordingEvent slow(2), fast(1);
    SInputState input;
    input.pointerX = 10;
    input.leftButton = INPUT_RELEASED;
    for (CRecordingEvent* e : {&slow, &fast}) {
        g_UpdateCounter = 0;
        g_GameEventStack = {e};
        Step(input); // ticked
        input.leftButton = INPUT_PRESSED;
        input.pointerX = 20;
        Step(input);
        input.leftButton = INPUT_HELD;
        input.pointerX = 30;
        Step(input);
        input.leftButton = INPUT_HELD;
        input.pointerX = 40;
        Step(input); // ticked
        input.leftButton = INPUT_RELEASED;
    }
    EXPECT_EQ(slow.lefts, (std::vector<int32_t>{0, INPUT_PRESSED}));
    EXPECT_EQ(slow.pointers, (std::vector<int32_t>{10, 40}));
    EXPECT_EQ(fast.lefts, (std::vector<int32_t>{INPUT_RELEASED, INPUT_PRESSED, INPUT_HELD, INPUT_HELD}))
        << "any other kind takes the whole record";
    EXPECT_EQ(slow.m_Input.leftButton, 0) << "the tick clears the block";

    // No record leaves the block as it is.
    fast.m_Input.pointerX = 5;
    fast.SetInput(nullptr);
    EXPECT_EQ(fast.m_Input.pointerX, 5);
}

TEST_F(GameEventStack, TheTwoDrawLayersAndTheExclusiveEvent)
{
    CRecordingEvent board(1, 0, "board"), over(1, 1, "over"), exclusive(2, 2, "exclusive"), ended(1, 0, "ended");
    ended.Deactivate();
    g_GameEventStack = {&board, &exclusive, &ended, &over};
    Evt_DrawEventLayer(0);
    EXPECT_EQ(CRecordingEvent::drawn, (std::vector<std::string>{"board"}));
    CRecordingEvent::drawn.clear();
    Evt_DrawEventLayer(1);
    EXPECT_EQ(CRecordingEvent::drawn, (std::vector<std::string>{"exclusive", "over"}));

    EXPECT_FALSE(Evt_IsNoExclusiveEventActive());
    exclusive.Deactivate();
    EXPECT_TRUE(Evt_IsNoExclusiveEventActive()) << "an ended event on the stack does not count";
    EXPECT_FALSE(Evt_IsStackEmpty());
    g_GameEventStack.clear();
    EXPECT_TRUE(Evt_IsStackEmpty());
}

} // namespace
