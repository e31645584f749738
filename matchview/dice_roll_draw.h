// The dice overlay on the screen (rules/dice_roll.h runs it): the band of the roll's kind with its
// scrolling caption, the roller's face, the total once revealed, the dice in the roller's skin, the
// click prompt of a local roller and the number a revival needs. It draws from g_DiceRoll and
// changes nothing of it.
#pragma once

void Rule_DrawDiceRoll();
