/*
 * Installs or removes the automatic panel pick, which rereads the round limit at each call.
 */
#include "room/lobby_script_snowball.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "ingame_events/snowball_fight_event.h"

namespace {

int s_Rounds = 0;

} // namespace

void LobbyScript_SetSnowballRounds(int rounds)
{
    s_Rounds = std::max(rounds, 0);
    // A negative count was clamped to 0, so it removes the hook as well.
    Evt_SetSnowballAutoPick(s_Rounds > 0 ? &LobbyScript_PickSnowballPanel : nullptr);
}

int32_t LobbyScript_PickSnowballPanel(int32_t round, int32_t role, const std::vector<int32_t>& candidates)
{
    if (s_Rounds <= 0 || role != 2 || candidates.empty())
        return -1;
    const auto [lowest, highest] = std::minmax_element(candidates.begin(), candidates.end());
    // With a limit of 2 and candidates 3, 5, 8, round 1 picks 8 and round 2 picks 3.
    const int32_t panel = round < s_Rounds ? *highest : *lowest;
    Eng_DebugLog("Lobby script: snowball round %d, the person steps to panel %d\n", int(round), int(panel));
    return panel;
}
