// Stand-in for the in-match event of the hyper card 764 (docs/stubs.md), until the in-match events
// are built: the stage-light pass asks whether it runs and for whom. No event runs; tests set the
// record to draw the panel lights.
#pragma once

#include <cstdint>

struct SLoveliesHyperEventStub {
    uint8_t active = 0;
    int32_t player = -1;
};
extern SLoveliesHyperEventStub g_LoveliesHyperEvent;

// Whether the event runs (its slot of the match's event slots is taken and active).
bool Evt_IsLoveliesHyperEventActive();
// The player the event runs for, -1 when none.
int Evt_GetEventPlayerIndex();
