// Stand-in for the seasonal event registry until the seasonal events are built: an event is found
// only when one was put in with Season_SetStubEvent (tests do so).
#pragma once

#include <cstdint>

class CQZAEvent {
public:
    virtual ~CQZAEvent() = default;
};

class CQZAEvent_Summer2019 : public CQZAEvent {
public:
    // Bit 2 of the event's reward-flag word: the reward for full progress was granted.
    bool HasOutfitReward() const { return (m_RewardFlags & 4) != 0; }
    uint32_t m_RewardFlags = 0;
};

// The event registered under the id; none for id 0 and for ids without an event.
CQZAEvent* Season_GetEventById(int32_t eventId);

// Registers (or, given none, removes) the event of an id; the caller keeps ownership.
void Season_SetStubEvent(int32_t eventId, CQZAEvent* event);
