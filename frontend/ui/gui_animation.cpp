/*
 * Steps window animations by adding the global frame delta to an elapsed time and comparing that
 * with the duration. Start values are read from the target at construction, so an animation
 * waiting inside a delayed add still starts from the values of that earlier moment. Targets are
 * raw pointers that are used at each update and must outlive the animation.
 */
#include "frontend/ui/gui_animation.h"

#include <algorithm>

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/window.h"
#include "shell/base/frame_globals.h"

namespace {

void Channels(uint32_t argb, float out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = float((argb >> (24 - 8 * i)) & 0xFF) / 255.0f;
}

uint32_t Pack(const float channels[4])
{
    // Truncates rather than rounds, so 0.5 becomes 127. The clamp keeps accumulated float error
    // from spilling into a neighbouring channel.
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = std::clamp(int(channels[i] * 255.0f), 0, 255);
        out |= uint32_t(v) << (24 - 8 * i);
    }
    return out;
}

} // namespace

CQZAGUIAnimation::CQZAGUIAnimation(CQZAUIWindow* target, float durationMs)
    : m_Target(target), m_StartTime(g_FrameTickCount), m_Duration(durationMs)
{
}

void CQZAGUIAnimation::AdvanceTime()
{
    m_Elapsed += g_FrameDeltaMs;
}

CQZAGUIAnimationColor::CQZAGUIAnimationColor(CQZAUIWindow* target, float durationMs,
                                             uint32_t endColor)
    : CQZAGUIAnimation(target, durationMs), m_EndColor(endColor)
{
    Channels(target ? target->GetColor() : 0xFFFFFFFFu, m_Current);
    Channels(endColor, m_End);
    // Going from 1 to 0 in 500 ms gives -0.002 per ms, so a 16 ms frame takes off 0.032. The test
    // avoids dividing by a zero duration.
    for (int i = 0; i < 4; ++i)
        m_Change[i] = durationMs > 0.0f ? (m_End[i] - m_Current[i]) / durationMs : 0.0f;
}

int CQZAGUIAnimationColor::Update()
{
    if (IsFinished())
        return m_State;
    AdvanceTime();
    for (int i = 0; i < 4; ++i)
        m_Current[i] += m_Change[i] * g_FrameDeltaMs;
    if (m_Target)
        m_Target->SetColor(Pack(m_Current));
    if (IsDue()) {
        // Writes the exact end colour, since the summed steps can miss it slightly.
        if (m_Target)
            m_Target->SetColor(m_EndColor);
        Finish();
    }
    return m_State;
}

CQZAGUIAnimationMove::CQZAGUIAnimationMove(CQZAUIWindow* target, float durationMs, SGuiPoint end)
    : CQZAGUIAnimation(target, durationMs), m_EndX(float(end.x)), m_EndY(float(end.y))
{
    const SGuiPoint start = target ? target->GetPosition() : SGuiPoint{};
    m_StartX = float(start.x);
    m_StartY = float(start.y);
}

int CQZAGUIAnimationMove::Update()
{
    if (IsFinished())
        return m_State;
    AdvanceTime();
    // Tested before the division below, so a zero duration ends here and never divides.
    if (IsDue()) {
        if (m_Target)
            m_Target->SetPosition(int(m_EndX), int(m_EndY));
        Finish();
        return m_State;
    }
    const float t = m_Elapsed / m_Duration;
    if (m_Target)
        m_Target->SetPosition(int(m_StartX + (m_EndX - m_StartX) * t),
                              int(m_StartY + (m_EndY - m_StartY) * t));
    return m_State;
}

CQZAGUIAnimationDelayedAdd::CQZAGUIAnimationDelayedAdd(CQZAAnimatedTextBox* target, float delayMs,
                                                       std::unique_ptr<CQZAGUIAnimation> pending)
    : CQZAGUIAnimation(target, delayMs), m_Box(target), m_Pending(std::move(pending))
{
}

int CQZAGUIAnimationDelayedAdd::Update()
{
    if (IsFinished())
        return m_State;
    AdvanceTime();
    if (IsDue()) {
        // Ownership passes to the box; the finished state then keeps later updates from adding
        // again.
        if (m_Box && m_Pending)
            m_Box->AddAnimation(std::move(m_Pending));
        Finish();
    }
    return m_State;
}
