/*
 * Holds the neutral units' lists and clears a record before its graphics are initialised.
 */
#include "match/field_npc_stub.h"

std::vector<SFieldNpc> g_FieldNpcs;
std::vector<int32_t> g_ActiveFieldNpcs;
int32_t g_SpecialNpcIndex = 0;

SFieldNpc& Match_InitFieldNpc(SFieldNpc& record)
{
    record = SFieldNpc();
    Shop_InitUnitGraphics(record.graphics);
    return record;
}
