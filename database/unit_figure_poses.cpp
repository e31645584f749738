/*
 * Folds pose 8 of a six-frame unit to 2; negative poses pass unchanged.
 */
#include "database/unit_figure_poses.h"

#include "database/sprite_names.h"

int32_t Db_GetLayerPose(int32_t unitId, int32_t pose)
{
    return (Db_GetUnitFrameCount(unitId) == 6 && pose >= 6) ? pose - 6 : pose;
}
