// What the match reads of the co-op bosses' controller (seasonal/): whether a record's boss index
// names a boss, the player records of the bosses, the boss's own card and its type (0 chicken, 1
// ball, 2 bombo, 3 beast). The start-up installs the controller's answers
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no boss: no
// index names one, no record is one, the type is 0 and the card is that type's (2500).
#pragma once

#include <cstdint>
#include <vector>

struct SCoopBossQueries {
    bool (*isBossIndex)(int32_t bossIndex) = nullptr;
    std::vector<int32_t> (*listBossPlayers)() = nullptr;
    int32_t (*bossCard)() = nullptr;
    int32_t (*bossType)() = nullptr;
};

void Match_SetCoopBossQueries(const SCoopBossQueries& queries);
bool Match_IsCoopBossIndex(int32_t bossIndex);
// Outside the co-op mode none.
std::vector<int32_t> Match_ListCoopBossPlayers();
int32_t Match_GetCoopBossCard();
int32_t Match_GetCoopBossType();
