/*
 * Runs timed background effects that move one shared level through a rise, a fall, a second rise
 * and a final fall. Starting an effect resets the level and queues an entry, and each update
 * advances the entry's time and level until the level falls below 0. Level changes and time use
 * the same step factor, so a faster animation keeps its shape.
 */
#include "match/state/timed_board_effect.h"

#include <algorithm>

#include "board/field_info.h"
#include "engine/random.h"
#include "match/state/match_globals.h"
#include "shell/game_utils.h"

std::vector<STimedBoardEffect> g_TimedBoardEffects;

float& Board_TimedEffectLevel()
{
    return g_Board.sceneChannels[4].value;
}

void Board_StartFieldEffect(int32_t kind)
{
    if (kind != 1 || Text_GetAnimationSpeedFactor() <= 0.0f)
        return;
    Board_TimedEffectLevel() = -1.0f;
    // Only one kind 1 entry may exist, since two would both push the same level.
    g_TimedBoardEffects.erase(std::remove_if(g_TimedBoardEffects.begin(), g_TimedBoardEffects.end(),
                                             [](const STimedBoardEffect& e) { return e.kind == 1; }),
                              g_TimedBoardEffects.end());
    STimedBoardEffect effect;
    effect.active = 1;
    effect.time = 0.0f;
    effect.kind = kind;
    g_TimedBoardEffects.push_back(effect);
}

void Board_UpdateTimedBoardEffects()
{
    float s = Text_GetFrameStepFactor() * Text_GetAnimationSpeedFactor();
    float& level = Board_TimedEffectLevel();
    // The index advances only at the end of the body: after an erase the next entry already sits
    // at i.
    for (size_t i = 0; i < g_TimedBoardEffects.size();) {
        STimedBoardEffect& e = g_TimedBoardEffects[i];
        if (e.kind == 1) {
            if (g_MatchFieldNumber != kTrainingFieldNumber) {
                g_TimedBoardEffects.erase(g_TimedBoardEffects.begin() + long(i));
                continue;
            }
            float& t = e.time;
            if (t < 150.0f) {
                level += Eng_RandomFloat(0.08f, 0.16f) * s;
                // Reaching the target level jumps the clock to the phase's end. At step factor 1
                // the climb from -1 to 2.5 takes at most 44 updates, well before 150. The empty
                // branches hold the level.
                if (level >= 2.5f)
                    t = 150.0f;
            } else if (t < 200.0f) {
            } else if (t < 400.0f) {
                level -= Eng_RandomFloat(0.02f, 0.05f) * s;
                // Jumping to 450 rather than 400 skips the hold at the low level, so the second
                // rise follows at once.
                if (level < 0.5f)
                    t = 450.0f;
            } else if (t < 450.0f) {
            } else if (t < 700.0f) {
                level += Eng_RandomFloat(0.04f, 0.08f) * s;
                if (level >= 3.0f)
                    t = 700.0f;
            } else if (t < 750.0f) {
            } else {
                level -= Eng_RandomFloat(0.02f, 0.03f) * s;
                if (level < 0.0f) {
                    // Set to exactly 0 so the level does not stay slightly negative once nothing
                    // drives it.
                    level = 0.0f;
                    g_TimedBoardEffects.erase(g_TimedBoardEffects.begin() + long(i));
                    continue;
                }
            }
        }
        e.time += s;
        ++i;
    }
}
