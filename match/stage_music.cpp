/*
 * Picks the music track for a unit and, from the players' status lists, the one holder whose track
 * is played together with the stage lights.
 */
#include "match/stage_music.h"

#include <cstddef>

#include "database/unit_def.h"
#include "match/presentation/match_stage_lights_view.h"
#include "match/state/match_globals.h"
#include "sound/music_player.h"

namespace {

constexpr int32_t kStageStatus = 764;

} // namespace

int View_GetStageMusicTrack(int32_t unitId)
{
    if (unitId == 20034)
        return 65;
    // A unit without a definition falls through to 66.
    const SUnitDef* def = Db_FindUnit(unitId);
    return def && def->baseUnitId == 107 ? 67 : 66;
}

bool View_RestartStageLightsForHolders()
{
    int holder = -1;
    int32_t fewest = 0;
    for (size_t n = 0; n < g_Players.size(); ++n)
        for (const SStatusEffect& e : g_Players[n].statusEffects)
            if (e.cardId == kStageStatus) {
                if (holder < 0 || e.turns < fewest) {
                    holder = int(n);
                    fewest = e.turns;
                }
                // Only a player's first matching entry counts; the search goes on with the next
                // player.
                break;
            }
    if (holder < 0)
        return false;
    Snd_PlayMusic(View_GetStageMusicTrack(g_Players[size_t(holder)].unitId), false);
    Match_StageLightsView().StartStageLights();
    return true;
}
