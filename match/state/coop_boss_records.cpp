/*
 * Appends computer-controlled records to the player list while a match's data already exists. The
 * general function keeps the knock-out lists of all records as long as the player list and loads
 * the new unit's graphics; the boss function calls it and then fills in the boss's own values.
 */
#include "match/state/coop_boss_records.h"

#include "database/unit_def.h"
#include "database/unit_graphics.h"
#include "engine/graphics/surface.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"

void Match_AppendPlayerRecord(int32_t unitId, int panel, int playerIndex, const SUnitLook& look)
{
    // Each record holds one entry per player: going from four to five records, the old lists grow
    // by one here and the new record gets five zeros below.
    for (CInGamePlayer& p : g_Players) {
        p.koAgainst.push_back(0);
        p.koAgainstTrait.push_back(0);
    }
    CInGamePlayer record;
    Game_ResetPlayerRecord(record);
    Game_SetCpuPlayerName(unitId, record.encodedName);
    Game_MakePlayerNameText(record.nameText, record.encodedName, 1.0f);
    Game_MakeSmallPlayerNameText(record.nameTextSmall, record.encodedName, 1.0f);
    record.controllerKind = g_OnlineSession && !g_IsMatchHost ? kControllerRemoteCpu : kControllerLocalCpu;
    record.unitId = unitId;
    record.panel = record.nextPanel = panel;
    record.looks[0] = look;
    record.normaType = 11;
    record.stepsLeft = 0;
    const int32_t before = int32_t(g_Players.size());
    record.turnSlot = before;
    // An explicit index may differ from the place in the list, while turnSlot is always that
    // place.
    record.playerIndex = playerIndex == -1 ? before : playerIndex;
    const SUnitDef* def = Db_FindUnit(unitId);
    record.maxHp = def ? def->maxHp : 0;
    record.koAgainst.assign(size_t(before + 1), 0);
    record.koAgainstTrait.assign(size_t(before + 1), 0);
    g_Players.push_back(std::move(record));
    // Taken only after the push, which may move all records in memory; pointers or references to
    // players held from before the call must be fetched again.
    CInGamePlayer& added = g_Players.back();
    Db_LoadUnitGraphics(added.unitGraphics[0], true, added.unitId, true, added.looks[0]);
    for (size_t i = 0; i < g_Players.size(); ++i)
        Eng_EnsureIndexedRenderTarget(int(i), false);
}

void Match_AddCoopBossPlayer(const SCoopBossSpec& spec)
{
    Match_AppendPlayerRecord(spec.unitId, spec.panel, spec.playerIndex, spec.look);
    // The new record is the last one, so nothing may be appended between the call and this line.
    CInGamePlayer& boss = g_Players.back();
    // Negative hit points or stars become 0. The hit points come from the spec, while maxHp stays
    // the unit's own.
    boss.hp = spec.hp < 0 ? 0 : spec.hp;
    boss.stars = boss.shownStars = spec.stars < 0 ? 0 : spec.stars;
    boss.teamId = spec.teamId;
    boss.statusEffects = spec.statusEffects;
    boss.coopRole = spec.coopRole;
}
