// The co-op results: amounts scaled by the co-op boss's difficulty and the match's length, and the
// role experience the co-op step of the results grants point by point, with the role's level line
// and the notices of the unlock rows the new levels reach.
#pragma once

#include <cstdint>

#include "text/text_object.h"

// a unchanged outside co-op; else trunc(a x D x C): D 0.75, 1.0, 1.25, 1.5 for difficulty 0..3
// (1.0 for any other), C 1.2 after a win, else min(chapters, 30) / 30.
int32_t Results_ScaleCoopAmount(int32_t a, int32_t gameMode, int32_t difficulty, bool won, int32_t chapters);
// The same with the match's own values (mode, the co-op boss's level, the local side's win, the
// chapter counter).
int32_t Results_ScaleCoopAmount(int32_t a);

// The role's level and experience texts of the results ("Level 3", "Exp 250/390").
extern STextObject g_ResultsCoopLevelText;
extern STextObject g_ResultsCoopExperienceText;
// Co-op only: grants the amount to the role (one point, or the whole amount point by point) and
// queues a notice for every unlock row reached; one level-up sound per call while `sound`.
void Results_GrantCoopExperience(int32_t amount, int32_t role, bool sound);
void Results_BuildCoopTexts(int32_t role);
// One update of the co-op step (sub-state 855): a point granted on every even update from 50 on,
// all that is left on a click (without sound), which ends the step (true).
bool Results_UpdateCoopStep(bool click);
// A won co-op battle's reward dice: its notice (the player's unit tossing it) joins the results'
// queue.
void Results_QueueCoopDiceNotice(int32_t diceId);
