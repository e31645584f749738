#include "profile/results_prepare_stub.h"

int32_t g_PreparedResultsPlayer = -1;

void Results_PrepareMatchResults(int32_t localPlayer)
{
    g_PreparedResultsPlayer = localPlayer;
}
