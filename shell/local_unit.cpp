/*
 * Holds the local player's unit and colour, and folds 20017 into 20018.
 */
#include "shell/local_unit.h"

int32_t g_LocalUnitId = 0;
int32_t g_LocalColourVariant = 0;

int32_t Game_LocalUnitIdOf(int32_t unitId)
{
    return unitId == 20017 ? 20018 : unitId;
}
