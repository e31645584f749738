// A computer-controlled defender's reply to an attack.
#pragma once

#include <cstdint>

// 0 defend, 1 evade, for the battle side that defends against attack total a.
int Rule_CpuChooseDefendOrEvade(int32_t a, int side);
