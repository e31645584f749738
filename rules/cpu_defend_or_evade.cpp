#include "rules/cpu_defend_or_evade.h"

int Rule_CpuChooseDefendOrEvade(int32_t, int) { return 0; }
