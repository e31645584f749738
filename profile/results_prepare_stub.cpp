#include "profile/results_prepare_stub.h"

#include "database/roster.h"
#include "shell/base/save_keys.h"
#include "shell/save_data.h"

int32_t g_PreparedResultsPlayer = -1;

void Results_PrepareMatchResults(int32_t localPlayer)
{
    g_PreparedResultsPlayer = localPlayer;
    // The hidden reward of the results: nine knock-outs by unit 20005 in hat 8 (the save's
    // counter) unlock its hair colour 8.
    const int r = Text_GetUnitRosterIndex(20005);
    if (g_SaveData.KnockoutCount >= 9 && r >= 0 && r < kUnitSaveIndexCount)
        g_SaveData.HairColourUnlocks[r][8] = savemark::kHair;
}
