// How much a computer player likes to stop on a panel of each base kind (the unit table carries
// no weights of its own, so every unit shares this table).
#pragma once

#include <cstdint>

int32_t Rule_CpuPanelKindWeight(int32_t unitId, int32_t baseKind);
