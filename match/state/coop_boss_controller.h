// The co-op boss controller's record: the chosen boss type, level and variant, the chapter plan,
// the player indices of its bosses and what they announced. The match set-up, the chapter start,
// the winner check and the rules read and write it; the co-op bosses' services
// (seasonal/coop_boss_controller.h) run on it.
#pragma once

#include <cstdint>
#include <vector>

struct CCoopBossController {
    int32_t bossType = 0; // 0 chicken, 1 ball, 2 bombo, 3 beast
    int32_t bossLevel = 1;
    int32_t bossVariant = 0;
    std::vector<int32_t> chapterPlan;
    uint8_t planned = 0;
    uint8_t roundFlag = 0;            // the bosses' start-of-chapter processing is done
    std::vector<int32_t> bossPlayers; // player index of each boss, by boss index
    std::vector<uint8_t> bossDefeated; // by boss index
    std::vector<int32_t> pendingTargets;
    int32_t knockedOutTeamMembers = 0; // read by a co-op result achievement
    int32_t score = 0;
    std::vector<int32_t> announcedCards; // shown cards of the actions announced for coming turns
    int32_t rewardDice = -1;          // the dice a victory grants, -1 none
    int32_t rampageCount = 0;         // the beast's rampages in this match
    uint8_t bossHurtOutsideBattle = 0; // a boss damaged a player outside a battle
};

extern CCoopBossController g_CoopBossController;
