#include "match/state/game_event.h"

#include "shell/base/frame_globals.h"

void CQZAGameEvent::SetStage(int32_t stage, bool resetTotal)
{
    m_Stage = stage;
    m_StageTime = 0.0f;
    m_FirstTick = 1;
    if (resetTotal)
        m_TotalTime = 0.0f;
}

void CQZAGameEvent::Tick()
{
    if (!IsActive())
        return;
    Update();
    // The whole frame's time on every tick: at a game speed of several updates a frame an event of
    // kind 1 runs that many times faster.
    const float d = g_FrameDeltaMs / 1000.0f;
    if (!m_FirstTick) {
        m_StageTime += d;
        m_TotalTime += d;
    } else if (m_TotalTime > 0.0f) {
        m_TotalTime += d;
    }
    m_FirstTick = 0;
    m_Input = SInputState();
}

void CQZAGameEvent::SetInput(const SInputState* input)
{
    if (!input)
        return;
    if (GetKind() != 2) {
        m_Input = *input;
        return;
    }
    m_Input.pointerX = input->pointerX;
    m_Input.pointerY = input->pointerY;
    if (input->leftButton == INPUT_PRESSED)
        m_Input.leftButton = INPUT_PRESSED;
    if (input->rightButton == INPUT_PRESSED)
        m_Input.rightButton = INPUT_PRESSED;
}
