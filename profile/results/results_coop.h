// The co-op results: amounts scaled by the co-op boss's difficulty and the match's length, and the
// role experience the co-op step of the results grants point by point.
#pragma once

#include <cstdint>

// a unchanged outside co-op; else trunc(a x D x C): D 0.75, 1.0, 1.25, 1.5 for difficulty 0..3
// (1.0 for any other), C 1.2 after a win, else min(chapters, 30) / 30.
int32_t Results_ScaleCoopAmount(int32_t a, int32_t gameMode, int32_t difficulty, bool won, int32_t chapters);
// The same with the match's own values (mode, the co-op boss's level, the local side's win, the
// chapter counter).
int32_t Results_ScaleCoopAmount(int32_t a);
// One update of the co-op step (sub-state 855): a point granted on every even update from 50 on,
// all that is left on a click, which ends the step (true).
bool Results_UpdateCoopStep(bool click);
