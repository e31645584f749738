// Animations of a window over time, in milliseconds of the main loop's frame time: a colour fade,
// a straight move, and a delay that hands a further animation to an animated text box when it
// ends. Each lands exactly on its end value; a duration of 0 or less ends at the first update.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/ui/frame.h"

class CQZAUIWindow;
class CQZAAnimatedTextBox;

enum EGuiAnimationState : int32_t {
    GUI_ANIMATION_RUNNING = 1,
    GUI_ANIMATION_FINISHED = 2,
};

class CQZAGUIAnimation {
public:
    CQZAGUIAnimation(CQZAUIWindow* target, float durationMs);
    virtual ~CQZAGUIAnimation() = default;
    CQZAGUIAnimation(const CQZAGUIAnimation&) = delete;
    CQZAGUIAnimation& operator=(const CQZAGUIAnimation&) = delete;

    virtual bool IsFinished() const { return m_State == GUI_ANIMATION_FINISHED; }
    // One step; returns the state.
    virtual int Update() = 0;
    virtual void AdvanceTime();
    virtual void Finish() { m_State = GUI_ANIMATION_FINISHED; }

    uint64_t GetStartTime() const { return m_StartTime; }
    float GetDuration() const { return m_Duration; }
    float GetElapsed() const { return m_Elapsed; }
    int GetState() const { return m_State; }

protected:
    // Elapsed has reached the duration.
    bool IsDue() const { return m_Elapsed >= m_Duration; }

    CQZAUIWindow* m_Target;
    uint64_t m_StartTime;
    float m_Duration;
    float m_Elapsed = 0.0f;
    int m_State = GUI_ANIMATION_RUNNING;
};

// Fades the target's colour (each channel in a straight line) to the end colour.
class CQZAGUIAnimationColor : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationColor(CQZAUIWindow* target, float durationMs, uint32_t endColor);
    int Update() override;

private:
    float m_Current[4]; // a, r, g, b in 0..1
    float m_End[4];
    float m_Change[4]; // per millisecond
    uint32_t m_EndColor;
};

// Moves the target's top-left corner to the end point.
class CQZAGUIAnimationMove : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationMove(CQZAUIWindow* target, float durationMs, SGuiPoint end);
    int Update() override;

private:
    float m_StartX, m_StartY;
    float m_EndX, m_EndY;
};

// After the delay, hands the pending animation to the text box.
class CQZAGUIAnimationDelayedAdd : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationDelayedAdd(CQZAAnimatedTextBox* target, float delayMs,
                               std::unique_ptr<CQZAGUIAnimation> pending);
    int Update() override;

private:
    CQZAAnimatedTextBox* m_Box;
    std::unique_ptr<CQZAGUIAnimation> m_Pending;
};
