/*
 * Keeps the list of neutral units and converts a unit to and from its fixed byte form, where
 * packing and unpacking must use the same offsets. Respawning restores HP and carried values from
 * the unit table and the chapter counter. Lookup goes by unit id, while the rest of the match
 * refers to a unit by its list index.
 */
#include "match/state/field_npc.h"

#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/byte_order.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/state/player_voices.h"

std::vector<SFieldNpc> g_FieldNpcs;
std::vector<int32_t> g_ActiveFieldNpcs;
int32_t g_SpecialNpcIndex = 0;

SFieldNpc& Match_InitFieldNpc(SFieldNpc& record)
{
    record = SFieldNpc();
    Shop_InitUnitGraphics(record.graphics);
    return record;
}

SPackedFieldNpc Match_PackFieldNpc(const SFieldNpc& npc)
{
    SPackedFieldNpc out{};
    Match_PutLe16(&out[0], npc.unitId);
    // One byte holds the HP, and unpacking reads it back as signed: -1 is stored as 255 and
    // returns as -1. Values outside -128 to 127 do not survive.
    out[2] = uint8_t(npc.hp);
    out[3] = npc.isBoss;
    Match_PutLe16(&out[4], npc.stars);
    Match_PutLe16(&out[6], npc.chips);
    Match_PutLe16(&out[8], npc.snow);
    Match_PutLe16(&out[10], npc.linkedPlayer);
    out[12] = npc.active;
    const SPackedUnitLook look = Match_PackUnitLook(npc.look);
    for (int i = 0; i < kPackedUnitLookBytes; ++i)
        out[size_t(14 + i)] = look[size_t(i)];
    return out;
}

bool Match_UnpackFieldNpc(const SPackedFieldNpc& bytes, SFieldNpc& npc)
{
    const int32_t unit = Match_GetLeU16(&bytes[0]);
    // Read as signed so that the stored 0xFFFF becomes -1, no linked player. The unit id is read
    // unsigned.
    const int32_t linked = Match_GetLeS16(&bytes[10]);
    // Unit 0 is let through because Match_InitPackedFieldNpc produces it for an empty record.
    if ((unit != 0 && !Db_FindUnit(unit)) || bytes[3] > 1 || bytes[12] > 1 ||
        (linked != -1 && !Match_IsValidPlayerIndex(linked))) {
        Eng_DebugLog("Refused a neutral unit record (unit %d, linked player %d).\n", unit, linked);
        return false;
    }
    npc.unitId = unit;
    npc.hp = int8_t(bytes[2]);
    npc.isBoss = bytes[3];
    npc.stars = Match_GetLeS16(&bytes[4]);
    npc.chips = Match_GetLeS16(&bytes[6]);
    npc.snow = Match_GetLeS16(&bytes[8]);
    npc.linkedPlayer = int16_t(linked);
    npc.active = bytes[12];
    SPackedUnitLook look{};
    for (int i = 0; i < kPackedUnitLookBytes; ++i)
        look[size_t(i)] = bytes[size_t(14 + i)];
    npc.look = Match_UnpackUnitLook(look);
    return true;
}

SPackedFieldNpc Match_InitPackedFieldNpc()
{
    SFieldNpc empty;
    empty.look = Match_InitUnitLook(0, 0, 0, 0, 0);
    return Match_PackFieldNpc(empty);
}

void Match_RespawnFieldNpc(SFieldNpc& npc)
{
    const SUnitDef* def = Db_FindUnit(npc.unitId);
    npc.hp = def ? def->maxHp : 0;
    const int32_t c = g_ChapterCounter;
    // The boss flag is tested first, so it also overrides the empty purse of unit 30002.
    if (npc.isBoss) {
        npc.stars = 10;
        npc.chips = 500;
        npc.snow = 10;
    } else if (npc.unitId == 30002) {
        npc.stars = npc.chips = npc.snow = 0;
    } else {
        // Integer division raises stars and snow by one every five chapters: chapter 12 gives 5
        // stars, 160 chips and 5 snow.
        npc.stars = c / 5 + 3;
        npc.chips = 5 * c + 100;
        npc.snow = c / 5 + 3;
    }
    if (npc.unitId == 10016) {
        const int a = Match_FindPlayerByUnit(20003, false, false);
        if (a >= 0)
            Snd_PlayPlayerVoice(g_Players[size_t(a)], 674, -1, nullptr, -1.0f, false);
        const int b = Match_FindPlayerByUnit(20008, false, false);
        if (b >= 0)
            Snd_PlayPlayerVoice(g_Players[size_t(b)], 975, -1, nullptr, -1.0f, false);
    }
}

int Match_FindFieldNpc(int32_t unitId)
{
    for (size_t i = 0; i < g_FieldNpcs.size(); ++i)
        if (g_FieldNpcs[i].unitId == unitId)
            return int(i);
    return -1;
}
