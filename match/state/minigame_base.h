// A minigame as the match holds and runs it: what the match update calls while one runs (its
// input, update, draw, abort) and the state every minigame keeps. The in-match events
// (ingame_events/) build the four minigames on it; the match state holds them (match_state.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/render_states.h"
#include "engine/random.h"

struct SInputState;

class CMinigame_Base {
public:
    CMinigame_Base();
    virtual void DrawBackground() {}
    virtual void DrawForeground() {}
    virtual void SetTimer(int32_t milliseconds) { m_Timer = milliseconds; }
    virtual CPoint GetPosition() const { return CPoint(); }
    virtual void Finish() {}
    virtual ~CMinigame_Base() = default;
    virtual void Setup() {}
    virtual bool IsRunning() const { return false; }
    virtual void Abort() {}
    virtual bool IsFinished() const { return false; }
    virtual void HandleInput(SInputState&) {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Draw() {}

    CRect m_Layout[3];       // each (0, 0)-(511, 255)
    int32_t m_Timer = 0;
    int32_t m_Counters[4] = {};
    std::vector<int32_t> m_Items;
    struct SPart {
        int32_t state = 0;
    } m_Part;
    SRandomGenerator m_Random;
};
