// Stand-in for the co-op boss controller, until the co-op bosses are built (docs/stubs.md): the
// boss type the result picture is chosen by.
#pragma once

#include <cstdint>

struct CCoopBossController {
    int32_t bossType = 0; // 0 chicken, 1 ball, 2 bombo, 3 beast
};

extern CCoopBossController g_CoopBossController;
