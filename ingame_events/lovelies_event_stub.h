// Stand-in for the in-match event of the hyper card 764 (docs/stubs.md), until it is built: the
// object the match set-up puts in its slot, constructed as the base constructs an event (inactive;
// nothing starts it), and what the stage-light pass asks: whether the event runs and for whom. No
// event runs; tests set the record to draw the panel lights.
#pragma once

#include <cstdint>
#include <memory>

#include "match/state/game_event.h"

class CQZAGameEvent_LoveliesHyper : public CQZAGameEvent {
public:
    void Update() override {}
};

std::unique_ptr<CQZAGameEvent_LoveliesHyper> Evt_MakeLoveliesHyper();

struct SLoveliesHyperEventStub {
    uint8_t active = 0;
    int32_t player = -1;
};
extern SLoveliesHyperEventStub g_LoveliesHyperEvent;

// Whether the event runs (its slot of the match's event slots is taken and active).
bool Evt_IsLoveliesHyperEventActive();
// The player the event runs for, -1 when none.
int Evt_GetEventPlayerIndex();
