// The lobby script's snowball fighter (--lobby-script ...:snowball=R): while the copy's person
// plays a snowball fight by itself, it steps, when defending in a round before R, to the highest of
// its candidate panels, away from the lowest, where a side's attackers playing by themselves aim;
// from round R on it steps to the lowest. Attacking, it leaves the aim to the area selection. So
// two people with this step miss each other for R rounds and then one is hit.
#pragma once

#include <cstdint>
#include <vector>

// The rounds in which the copy's person dodges (0: the step is off).
void LobbyScript_SetSnowballRounds(int rounds);
// The step's pick for a round, a role (1 attacking, 2 defending) and the candidates; -1 for the
// area selection's own.
int32_t LobbyScript_PickSnowballPanel(int32_t round, int32_t role, const std::vector<int32_t>& candidates);
