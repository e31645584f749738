/*
 * Records in a set what it was asked to load; the functions are weak, so strong definitions with
 * the same signatures replace them at link time.
 */
#include "database/unit_graphics_stub.h"

__attribute__((weak)) void Shop_InitUnitGraphics(SUnitGraphics& set)
{
    set = SUnitGraphics();
}

__attribute__((weak)) void Db_LoadUnitGraphics(SUnitGraphics& set, int, int32_t unitId, int pose, const SUnitLook& look)
{
    set.loaded = 1;
    set.unitId = unitId;
    set.pose = pose;
    set.look = look;
}

__attribute__((weak)) void Db_ReleaseUnitGraphics(SUnitGraphics& set)
{
    set.loaded = 0;
}
