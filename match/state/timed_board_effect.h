// A short animation of the board's background that match events start. Kind 1 drives a level
// (the value of g_Board's scene channel 4) from -1 up to about 2.5, down below 0.5, up to about 3
// and back to 0; the match shows the training field's effect planes with half that level as alpha.
// Only field 16 shows it: elsewhere a started effect is dropped at its first update.
#pragma once

#include <cstdint>
#include <vector>

struct STimedBoardEffect {
    uint8_t active = 0;
    float time = 0.0f;  // animation steps since the start
    int32_t kind = 0;
};

constexpr int kTrainingFieldNumber = 16;

// The match's running effects; the match set-up empties the list.
extern std::vector<STimedBoardEffect> g_TimedBoardEffects;

// Starts kind 1 (other kinds are ignored), replacing a running one; nothing while board animations
// are off.
void Board_StartFieldEffect(int32_t kind);
// One logic update of every running effect.
void Board_UpdateTimedBoardEffects();
// The level the effect drives.
float& Board_TimedEffectLevel();
