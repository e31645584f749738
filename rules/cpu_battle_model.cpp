#include "rules/cpu_battle_model.h"

void Rule_CpuBuildEstimate(SBattleCombatant& out, int p, int, bool) { out = SBattleCombatant(); out.participant = p; }
double Rule_CpuRateBattle(int, int, bool) { return 0.0; }
int32_t Rule_ChooseCpuBattleCard(int, const SBattleCombatant&, const SBattleCombatant&, bool) { return 99; }
