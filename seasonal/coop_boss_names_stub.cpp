/*
 * Looks up a boss's name in a fixed four-entry table, checking the type before indexing.
 */
#include "seasonal/coop_boss_names_stub.h"

__attribute__((weak)) std::string Season_GetCoopBossTypeName(int32_t bossType)
{
    static const char* const kNames[4] = {"The Dread Golem", "The Tide Serpent", "The Hollow King", "The Storm Roc"};
    return bossType >= 0 && bossType < 4 ? kNames[bossType] : std::string();
}
