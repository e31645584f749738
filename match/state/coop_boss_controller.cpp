/*
 * Defines the one shared record, which starts without bosses or plan.
 */
#include "match/state/coop_boss_controller.h"

CCoopBossController g_CoopBossController;
