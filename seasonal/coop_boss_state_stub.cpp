#include "seasonal/coop_boss_state_stub.h"

#include "seasonal/coop_boss_controller_stub.h"

bool Season_SendCoopBossState(uint64_t)
{
    // The stand-in's controller has no bosses, so there is nothing to send.
    return g_CoopBossController.bossPlayers.empty();
}

void Season_ReceiveCoopBossState() {}
