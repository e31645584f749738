// The recovery value of a unit in the current match, until the match's rules provide it
// (docs/stubs.md): the unit table's value, at least 1.
#pragma once

#include <cstdint>

int32_t Match_GetUnitRecovery(int32_t unitId);
