// The unit record, the unit table and its build procedure.
#include "database/unit_def.h"

#include <algorithm>

#include "database/unit_table_rows.h"
#include "sound/voice_tables.h"

// Lives in the same file as the voice hook below, so it is constructed before that hook is
// installed.
UnitTable g_UnitDefs;

namespace {

bool VoiceUnitKey(int unit, std::string& key)
{
    const SUnitDef* def = Db_FindUnit(unit);
    if (!def)
        return false;
    key = def->key;
    return true;
}

// The voices name a unit's packs and texts by the unit's key, wherever the unit table is part of
// the program.
[[maybe_unused]] const bool s_VoiceKeysConnected = [] {
    // Runs while the program's statics are being initialised. VoiceUnitKey reads the table only
    // when it is called, so it does not matter that the table is still empty here.
    Snd_SetVoiceUnitKeySource(VoiceUnitKey);
    return true;
}();

} // namespace

SUnitDef SUnitDef::Blank()
{
    // Starts from the default record and resets only the fields whose defaults are not already
    // empty or 0. A field added to the record with another default must be reset here too.
    SUnitDef blank;
    blank.bodyFolder.clear();
    blank.hairFolder.clear();
    blank.hatFolder.clear();
    blank.faceFolder.clear();
    blank.alphaMaskFolder.clear();
    blank.cpuNormaStyle = 0;
    for (auto& row : blank.dieBias) {
        for (int32_t& value : row) {
            value = 0;
        }
    }
    blank.handLimit = 0;
    blank.recovery = 0;
    return blank;
}

bool Db_InsertUnit(int32_t unitId, const SUnitDef& record)
{
    return g_UnitDefs.emplace(unitId, record).second;
}

const SUnitDef* Db_FindUnit(int32_t unitId)
{
    const UnitTableEntry* entry = Db_FindUnitEntry(unitId);
    return entry ? &entry->second : nullptr;
}

const UnitTableEntry* Db_FindUnitEntry(int32_t unitId)
{
    auto it = g_UnitDefs.find(unitId);
    // The address points into a map node: inserting other units leaves it valid, but
    // Db_BuildUnitTable clears the table and invalidates it.
    return it == g_UnitDefs.end() ? nullptr : &*it;
}

bool Db_HasUnit(int32_t unitId)
{
    return g_UnitDefs.count(unitId) != 0;
}

SUnitDef& Db_IndexUnit(int32_t unitId)
{
    auto it = g_UnitDefs.find(unitId);
    if (it == g_UnitDefs.end()) {
        // After this the id counts as present: Db_HasUnit returns true for it and Db_InsertUnit no
        // longer replaces the blank record.
        it = g_UnitDefs.emplace(unitId, SUnitDef::Blank()).first;
    }
    return it->second;
}

bool Db_UnitHasTrait(int32_t unitId, int32_t trait)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    // Trait 0 or 12 gives false even if the list holds that number.
    if (!unit || unit->traits.empty() || trait < 1 || trait > 11) {
        return false;
    }
    return std::find(unit->traits.begin(), unit->traits.end(), trait) != unit->traits.end();
}

void Db_BuildUnitTable()
{
    g_UnitDefs.clear();
    Db_BuildPlayableUnits();
    Db_BuildNeutralAndBossUnits();
}
