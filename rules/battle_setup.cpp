#include "rules/battle_setup.h"

#include "rules/battle_state.h"

void Rule_StartBattle(int a, int d, uint8_t, uint8_t, int, int)
{
    if (a == d)
        return;
    // Being built: the battle ends as soon as it starts.
}

void Rule_GetBattleSidePosition(int side, float& x, float& y)
{
    x = 0.0f;
    y = 0.0f;
    (void)side;
}
