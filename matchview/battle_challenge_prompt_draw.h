// The look of the battle-challenge prompt (match/battle_challenge_prompt.h): the target's portrait
// in its rotating medallion, its hit-point plate and the YES/NO buttons, which other prompts and
// screens draw too.
#pragma once

#include <cstdint>

void View_DrawBattleChallenge();
// The player's face in a rotating medallion centred on (x, y); nothing for an invalid player.
void View_DrawUnitPortrait(int player, int x, int y, int expression, int widthSize, int heightSize,
                           uint32_t faceColour, uint32_t frameColour);
// YES and NO, drawn only when the owner is the local human.
void View_DrawPromptButtons(const int* owner, const int* hovered, int dx, int dy);
