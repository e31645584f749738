// Stand-in for the unit graphics sets until they are built: a set only records what it was
// loaded for; no texture is loaded.
#pragma once

#include <cstdint>

#include "match/unit_look.h"

struct SUnitGraphics {
    uint8_t loaded = 0;
    int32_t unitId = 0;
    int32_t pose = 0;
    SUnitLook look;
};

// Clears a set: not loaded, nothing in it.
void Shop_InitUnitGraphics(SUnitGraphics& set);
void Db_LoadUnitGraphics(SUnitGraphics& set, int flag, int32_t unitId, int pose, const SUnitLook& look);
void Db_ReleaseUnitGraphics(SUnitGraphics& set);
