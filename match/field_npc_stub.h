// Stand-in for the neutral-unit table of the match until the match is built: the record and the
// lists that the match set-up fills.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_graphics.h"
#include "match/unit_look.h"

struct SFieldNpc {
    int32_t unitId = 0;
    SUnitGraphics graphics;
    int32_t hp = 0;
    int32_t bossFlag = 0;
    int32_t values[3] = {0, 0, 0};
    int16_t owner = -1; // player index, -1 none
    uint8_t active = 1;
    SUnitLook look;
};

SFieldNpc& Match_InitFieldNpc(SFieldNpc& record);

extern std::vector<SFieldNpc> g_FieldNpcs;
// Indices of the entries that take part in the match.
extern std::vector<int32_t> g_ActiveFieldNpcs;
// Index of the last entry (the special neutral).
extern int32_t g_SpecialNpcIndex;
