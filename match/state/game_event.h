// An in-match game event: a modal piece of the match (a choice on the board or of a hand card, a
// hyper card's show, a party item, a seasonal mode) that takes the match update over while it is
// on top of the event stack (match/state/game_event_stack.h). The events themselves are built on
// this base in ingame_events/; the match owns none of them.
#pragma once

#include <cstdint>

#include "shell/base/input_records.h"

class CQZAGameEvent {
public:
    // Inactive, stage -1, both times -1, kind 1, draw flag 0, no input.
    CQZAGameEvent() = default;

    // Stores the stage, sets the stage time to 0 and the first-tick flag; with resetTotal also the
    // total time to 0.
    virtual void SetStage(int32_t stage, bool resetTotal);
    // The event's own work of one tick.
    virtual void Update() = 0;
    virtual ~CQZAGameEvent() = default;
    virtual bool IsActive() const { return m_Active != 0; }
    virtual void Deactivate() { m_Active = 0; }
    // 1, or 2 for an event ticked once per displayed frame whatever the game speed.
    virtual int32_t GetKind() const { return m_Kind; }
    // 0 drawn with the board, before the heads-up display; 1 after it; 2 as 1, and the heads-up
    // display's hover and input stand still while the event is active.
    virtual int32_t GetDrawFlag() const { return m_DrawFlag; }
    // One step of an active event: Update, then the frame's time onto the timers (not the stage
    // time on the first tick of a stage), then the first-tick flag and the input block cleared.
    virtual void Tick();
    // This update's input. Kind 2 takes the pointer position, and a button only when it was just
    // pressed (so a press stays latched until the next tick); any other kind the whole record. No
    // record leaves the block as it is.
    virtual void SetInput(const SInputState* input);
    virtual void Draw() {}

    uint8_t m_Active = 0;
    int32_t m_Stage = -1;
    float m_TotalTime = -1.0f; // seconds
    float m_StageTime = -1.0f; // seconds
    uint8_t m_FirstTick = 0;
    SInputState m_Input;
    int32_t m_Kind = 1;
    int32_t m_DrawFlag = 0;
};
