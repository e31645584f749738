#include "rules/battle_flow.h"

#include "rules/battle_state.h"

void Rule_UpdateBattle()
{
    if (!g_Battle.active)
        return;
    g_Battle.active = 0;
}
