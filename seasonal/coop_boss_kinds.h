// The four co-op bosses: each brings its action table by tier and the hooks of its own (the
// chicken's roost, the ball's protection, the bomb's big partner, the beast's hype and rampage).
#pragma once

#include <memory>

#include "seasonal/coop_boss.h"

class CCoopBoss_Chicken : public CCoopBoss {
public:
    using CCoopBoss::CCoopBoss;
    void BuildActionTable() override;
    void OnNewRound(int32_t round) override;
    void OnBattleStart() override;
    int32_t RoostCode() const { return level == 3 ? 32 : 31; }
};

class CCoopBoss_GyroBall : public CCoopBoss {
public:
    using CCoopBoss::CCoopBoss;
    void BuildActionTable() override;
    void OnNewRound(int32_t round) override;
    void OnBattleStart() override;
};

class CCoopBoss_Bombo : public CCoopBoss {
public:
    using CCoopBoss::CCoopBoss;
    void BuildActionTable() override;
    void OnBattleStart() override;
};

class CCoopBoss_ZIB : public CCoopBoss {
public:
    using CCoopBoss::CCoopBoss;
    void BuildActionTable() override;
    void OnBattleStart() override;
    void CheckSpecialAction() override;
};

// The boss of a type (0 chicken, 1 ball, 2 bomb, 3 beast; any other a chicken) at the level.
std::unique_ptr<CCoopBoss> Season_MakeCoopBossOfType(int32_t bossType, int32_t level);
