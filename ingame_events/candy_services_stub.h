// Stand-ins of the in-match events' candy services, until the in-match events are built
// (docs/stubs.md).
#pragma once

#include <cstdint>

// The start of a chapter: in the candy mode, at chapter 1 and every chapter divisible by 3, the
// hand-out (player event 39, player -1) is queued.
void Evt_QueueCandyHandout(int32_t chapter);
// After an exchange: a give lowers the trick chance by 1 (not below 0), a trick raises it by 1
// (not above 100); no answer changes nothing.
void Evt_AdaptTrickChance(int32_t answer);

