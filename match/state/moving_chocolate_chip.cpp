/*
 * Flies a collected chip to its player and credits its value to the shown chips on arrival.
 */
#include "match/state/moving_chocolate_chip.h"

#include "board/board_view.h"
#include "match/state/player_objects.h"
#include "match/state/player_resources.h"
#include "sound/effect_table.h"

namespace {

constexpr int kItemGetSound = 49;
constexpr uint32_t kChipGainColour = 0xFFE99156;  // alpha 255, red 233, green 145, blue 86

} // namespace

// The movable side starts at the copied chip's position, so the flight begins where the chip lay.
CQZAGameObject_MovingChocolateChip::CQZAGameObject_MovingChocolateChip(
    const CQZAGameObject_ChocolateChip& chip, int32_t playerIndex, const SVector3& target,
    float speed, float acceleration)
    : CQZAGameObject_ChocolateChip(chip),
      CQZAGameObject_Movable(chip.GetPosition(), target, speed, acceleration),
      playerIndex(playerIndex)
{
}

void CQZAGameObject_MovingChocolateChip::Update()
{
    // Speed grows before the step: with speed 2 and acceleration 0.5 the first step is 2.5.
    speed += acceleration;
    Board_StepTowards(position, target, speed);
    if (!Board_IsWithin(position, target, 2.0f))
        return;
    // The done state is not tested here, so Update must not run again after arrival, or the value
    // could be counted twice.
    Match_CountUpShownChips(playerIndex, value);
    Snd_PlayEffect(kItemGetSound);
    Match_ShowPlayerGainText(playerIndex, value, kChipGainColour);
    Board_SpawnEffectParticle(8, 0, -1, target, 0.0f, 0.4f, 0.4f, 0.0f, -1);
    SetDone();
}
