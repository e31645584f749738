/*
 * Reloads the profile unit's voices when flagged or forced, clearing queued voices before the
 * load. Either way the flag ends up clear, and withoutUnit passes an empty unit list.
 */
#include "shell/profile_voices.h"

#include <cstdint>
#include <vector>

#include "shell/save_data.h"
#include "sound/character_voices.h"

bool g_ProfileVoicesReload = false;

int Game_ReloadProfileUnitVoices(bool withoutUnit, bool force)
{
    if (!g_ProfileVoicesReload && !force)
        return 0;
    Snd_ClearVoiceQueue();
    Snd_CancelQueuedVoices(-1);
    std::vector<int32_t> units;
    if (!withoutUnit)
        units.push_back(g_ProfileUnitId);
    Snd_LoadVoicesForUnits(true, units); // every other character at its start-up depth
    g_ProfileVoicesReload = false;
    return 1;
}
