// The in-match game events as the match holds them: an event with its active test, kind and draw
// flag, the stack the match update gives the turn to, the match's ten event slots, and the two
// records the events leave for the match (the SolenneHyper flag, the snatcher's stars). The
// in-match events (ingame_events/) create the events and push them; the match owns none of them.
#pragma once

#include <cstdint>
#include <vector>

class CQZAGameEvent {
public:
    virtual ~CQZAGameEvent() = default;
    virtual bool IsActive() const { return false; }
    virtual int32_t GetKind() const { return 0; }
    // 0 drawn under the HUD by the match draw; 2 draws itself.
    virtual int32_t GetDrawFlag() const { return 0; }
    virtual void Tick() {}
};

constexpr int kGameEventSlots = 10;

// The in-match event stack (top last); the match owns nothing in it.
extern std::vector<CQZAGameEvent*> g_EventStack;
extern CQZAGameEvent* g_GameEventSlots[kGameEventSlots];
// Set when the SolenneHyper event begins for a local human with unit 20033.
extern uint8_t g_Unit20033HyperFlag;
// Stars a local human gained through the snatcher's passing effect; every knock-out clears it.
extern int32_t g_SnatcherStars;
