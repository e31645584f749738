/*
 * Defines the one shared roll record, inactive until a roll fills it.
 */
#include "match/state/dice_roll_record.h"

SDiceRoll g_DiceRoll;
