// Stand-ins of the in-match events' candy services and the heart party item's hand-off, until the
// in-match events are built (docs/stubs.md).
#pragma once

#include <cstdint>

// The start of a chapter: in the candy mode, at chapter 1 and every chapter divisible by 3, the
// hand-out (player event 39, player -1) is queued.
void Evt_QueueCandyHandout(int32_t chapter);
// After an exchange: a give lowers the trick chance by 1 (not below 0), a trick raises it by 1
// (not above 100); no answer changes nothing.
void Evt_AdaptTrickChance(int32_t answer);

// The heart party item's hand-off: the local player, the chosen target, the item value - 12 and
// the value. When both players are valid the heart item's event starts with them (the stand-in
// only counts the starts; no party item exists yet).
struct SHeartItemHandoff {
    int32_t user = -1;
    int32_t target = -1;
    int32_t offsetValue = 0;
    int32_t value = 0;
};
extern SHeartItemHandoff g_HeartItemHandoff;
extern int32_t g_HeartItemEventStarts;
void Evt_HandOffHeartItem(int32_t user, int32_t target, int32_t value);
