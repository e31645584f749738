/*
 * Extends a list of neutral units according to the controller's boss type. Each unit built here is
 * either awake, with health and starting resources, or idle with zeros. The standard neutrals must
 * already be in the list, since waking looks for them there.
 */
#include "seasonal/coop_neutral_units.h"

#include <cstdint>

#include "database/unit_def.h"
#include "seasonal/coop_boss_controller.h"

namespace {

struct SCompanion {
    int32_t unitId;
    SUnitLook look;
};

// An unknown unit id gives 0 hp even when awake, because the maximum comes from the definition.
// The initialiser runs first, so the values set after it are the ones that stay.
SFieldNpc MakeUnit(int32_t unitId, const SUnitLook& look, bool awake)
{
    SFieldNpc npc;
    Match_InitFieldNpc(npc);
    npc.unitId = unitId;
    const SUnitDef* def = Db_FindUnit(unitId);
    npc.hp = awake && def ? def->maxHp : 0;
    npc.stars = awake ? 3 : 0;
    npc.chips = awake ? 100 : 0;
    npc.snow = awake ? 3 : 0;
    npc.linkedPlayer = -1;
    npc.active = awake ? 1 : 0;
    npc.look = look;
    return npc;
}

// The boss's own kind among the standard neutrals: woken when the list has it, else added.
void WakeOrAdd(std::vector<SFieldNpc>& list, int32_t unitId)
{
    // Only the first match is woken, and its other fields stay as they were.
    for (SFieldNpc& npc : list)
        if (npc.unitId == unitId) {
            npc.active = 1;
            return;
        }
    list.push_back(MakeUnit(unitId, SUnitLook{}, true));
}

} // namespace

void Season_AddCoopNeutralUnits(std::vector<SFieldNpc>& list)
{
    const SUnitLook none{0, -1, -1, 0, 0};
    switch (g_CoopBossController.bossType) {
    case 0:
        WakeOrAdd(list, 10000);
        for (const SCompanion& c : {SCompanion{10006, {0, -1, 6, 0, 0}}, SCompanion{10007, {0, -1, 10, 0, 0}},
                                    SCompanion{10008, {15, -1, 3, 0, 0}}})
            list.push_back(MakeUnit(c.unitId, c.look, true));
        break;
    case 1:
        WakeOrAdd(list, 10001);
        for (const SCompanion& c : {SCompanion{10009, {1, -1, 2, 0, 0}}, SCompanion{10010, {11, -1, 10, 0, 0}},
                                    SCompanion{10011, {3, -1, 6, 0, 0}}})
            list.push_back(MakeUnit(c.unitId, c.look, true));
        break;
    case 2:
        for (const SCompanion& c : {SCompanion{10012, {1, -1, 10, 0, 0}}, SCompanion{10013, {11, -1, 9, 0, 0}},
                                    SCompanion{10014, {3, -1, 6, 0, 0}}})
            list.push_back(MakeUnit(c.unitId, c.look, true));
        break;
    default:
        // Any other type wakes the whole list and adds no companions.
        for (SFieldNpc& npc : list)
            npc.active = 1;
        break;
    }
    // Added after the switch, so the default case cannot wake it.
    list.push_back(MakeUnit(10016, none, false));
}
