#include "seasonal/coop_boss_controller_stub.h"

CCoopBossController g_CoopBossController;
