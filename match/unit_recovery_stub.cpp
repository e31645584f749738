#include "match/unit_recovery_stub.h"

#include <algorithm>

#include "database/unit_def.h"

// Weak, so that the match's own rule wins once it exists.
__attribute__((weak)) int32_t Match_GetUnitRecovery(int32_t unitId)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    return std::max(1, unit ? unit->recovery : 1);
}
