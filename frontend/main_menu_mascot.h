// The main menu's mascot mode: while the community switch of the alternative look is on, the
// window takes its alternative title and icon and the profile figure gives way to the mascot,
// unit 107, which plays a short sequence on every visit: a gauge fills with the player's progress
// towards the current stage's goal; when it is met the mascot leaps, star confetti bursts and it
// comes back in a new colour variant, which is thereby unlocked; a click goes on to the next
// stage. Four stages, one per colour variant 9, 13, 14 and 16.
//
// The sequence moves once per drawn frame, timed by the frame tick. Its steps run from the menu's
// update (Menu_AdvanceMascotSequence on every update that draws a frame), so the marks it writes
// and the statistic it adds to do not depend on the frame being drawn; the draw only draws.
#pragma once

#include <cstdint>

#include "frontend/menu_character.h"

class CTexture;
struct SInputState;

enum EMascotState : int32_t {
    MASCOT_START = 0,
    MASCOT_MEASURE = 1,
    MASCOT_WAIT = 2,
    MASCOT_POUR = 3,
    MASCOT_JUDGE = 4,
    MASCOT_SHORT = 5,
    MASCOT_LEAP = 6,
    MASCOT_REVEAL = 7,
    MASCOT_REST = 8,
};

constexpr int kMascotFigures = 5;
constexpr int32_t kMascotUnit = 107;
// The colour variant of each mascot figure.
constexpr int32_t kMascotColours[kMascotFigures] = {0, 9, 13, 14, 16};

struct SMascotSequence {
    int32_t figure = -1;     // index into g_MascotFigures; -1 while the mode is off
    uint64_t startTick = 0;  // ms, when the state began
    int32_t state = MASCOT_START;
    double value = 0.0;      // what is left to pour into the gauge
    double speed = 0.0;      // poured per frame
    double fill = 0.0;       // the gauge's fill in pixels
    uint8_t active = 0;      // set up on this entry
    float leapAngle = 0.0f;  // radians
    float spinAngle = 0.0f;  // radians
    int32_t stage = 0;       // 1..5, 0 not set up
};

extern SMascotSequence g_MascotSequence;
extern CMenuCharacter g_MascotFigures[kMascotFigures];
extern CTexture* g_MascotSheet;      // system/result_system while set up
extern uint8_t g_MascotLookApplied;  // the window carries the alternative title and icon

// Whether the menu is in the mascot mode (the cached switch).
bool Menu_IsMascotModeOn();
// Entry: the record back to its start; then the set-up (the switch is on) or the undo.
void Menu_ResetMascotSequence();
void Menu_SetUpMascotLook();
void Menu_UndoMascotLook();
// Leaving: the sheet and the figures released, the confetti cleared when a stage was set up.
void Menu_ReleaseMascotLook();
// One frame of the sequence: its timers, pours, judgements, the marks and statistic of a
// success and the click that goes on; `slideIn` is the menu's slide-in counter.
void Menu_AdvanceMascotSequence(SInputState& input, int32_t slideIn);
// Draws the mascot in the profile figure's place: (x, y) the figure's anchor and centre, `e` its
// breathing.
void Menu_DrawMascotSequence(int x, int y, int e);
// The gauge's measured value for a stage (0..200) from the save's marks and the statistic.
int32_t Menu_MeasureMascotStage(int32_t stage);
