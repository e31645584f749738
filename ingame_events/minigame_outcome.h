// What a minigame's outcome does to the match (the rule CMinigame_Base::ApplyOutcome calls; the
// start-up installs it): the fourteen outcome types, their popup over the player's portrait and
// the player's voice line.
#pragma once

#include <cstdint>

class CMinigame_Base;

// Outcome types: 0 the spring event's encounter, 1 stars (6, 12, 18 by level), 2 heals 2, 3 and 4
// statuses 1102 and 1103, 5 a field unit's encounter on the panel, 6 loses a hand card, 7 a win,
// 8 a bomb on the panel, 9 a warp, 10 takes 2 damage, 11 the hyper card, 12 and 13 statuses 1104
// and 1105. Returns the final class: 2 when a healing healed nothing or an outcome had nothing to
// act on (no card in hand, no panel for the bomb or the warp, no hyper card); those show popup 7
// (a healing that healed nothing its own popup with 0).
int32_t Evt_ApplyMinigameOutcome(CMinigame_Base& game, int32_t type, int32_t outcomeClass);
