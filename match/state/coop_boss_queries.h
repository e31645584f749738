// What the match asks the co-op bosses' services (seasonal/) about the bosses of the controller's
// record (match/state/coop_boss_controller.h): whether a record's boss index names a boss, the
// player records of the bosses and the boss's own card. The start-up installs the services'
// answers (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no
// boss: no index names one, no record is one and the card is the first type's (2500).
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/field_npc.h"

struct SCoopBossQueries {
    bool (*isBossIndex)(int32_t bossIndex) = nullptr;
    std::vector<int32_t> (*listBossPlayers)() = nullptr;
    int32_t (*bossCard)() = nullptr;
    void (*refreshActionAreas)() = nullptr;
    void (*addNeutralUnits)(std::vector<SFieldNpc>& list) = nullptr;
};

void Match_SetCoopBossQueries(const SCoopBossQueries& queries);
bool Match_IsCoopBossIndex(int32_t bossIndex);
// Outside the co-op mode none.
std::vector<int32_t> Match_ListCoopBossPlayers();
int32_t Match_GetCoopBossCard();
// The danger areas of the bosses' announced actions drawn again (after a card moved units).
void Match_RefreshCoopBossActionAreas();
// The boss type's own neutral units, while a co-op board's neutral units are built.
void Match_AddCoopNeutralUnits(std::vector<SFieldNpc>& list);
