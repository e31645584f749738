// Stand-in for the co-op boss actions until the co-op bosses are built (docs/stubs.md): the table
// of action codes with their cards, the actions' names, whether a boss may act, its danger areas,
// the camera on the boss, and the few actions the scripted bosses carry out.
#pragma once

#include <cstdint>
#include <string>

#include "rules/card_effect_roll.h"

// One action code: the card the boss uses (0 none), the player event queued instead (0 none) and
// the card shown and named for it.
struct SCoopActionSlot {
    int32_t cardId = 0;
    int32_t eventKind = 0;
    int32_t shownCard = 0;
};

// The code's slot; {0, 0, 0} for a code the table does not hold.
SCoopActionSlot Season_GetCoopBossActionSlot(int32_t action);
// The card id of the action's card entry (0 without a card or for an unknown code).
int32_t Season_GetCoopBossActionCard(int32_t action);
// The action's display name: codes 1, 2, 3 and 6 their field events' names, every other code its
// shown card's name; empty for an unknown code or while the texts are not loaded.
std::string Season_GetCoopBossActionName(int32_t action);
// The boss's name by boss type 0 .. 3 (units 10026 .. 10029); empty for any other type.
std::string Season_GetCoopBossTypeName(int32_t bossType);
// The unit of a boss type (10026 .. 10029; 10026 for any other type).
int32_t Season_GetCoopBossUnitId(int32_t bossType);

// False when the boss's player is knocked out or the boss is not one; true for action 92 and for
// an action without a shown card; otherwise false while the boss holds status 2618 or 2634 (that
// one status removed when `consume` is set), else true.
bool Season_CanCoopBossAct(int32_t bossIndex, int32_t action, bool consume);

// The camera on the boss's raised unit (zoom 0.6, speed 0.01) with motion 8 for 400 on it, or the
// board overview (zoom 2, speed 0.02) for a boss without a valid player.
void Season_FocusCoopBoss(int32_t bossIndex);
// Highlight group 6 on the panels an area action will hit (actions 24, 26, 30 within 1 of the
// boss; 55, 56, 65, 66 within 2; 46 within 3); nothing for any other action.
void Season_MarkCoopBossActionArea(int32_t bossIndex, int32_t action);
// For the area actions: groups 6, 7, 8 and the group (own index + 2) of every other player of the
// boss's team cleared.
void Season_ClearCoopBossActionArea(int32_t bossIndex, int32_t action);

// Carries the action out for the boss on the target with the agreed parameter block. The scripted
// bosses know: plain card actions (the card used on a targetable target), the actions that queue
// a player event (their slot's kind), 14 (nothing), 17 and 26 (pecks), 35 (a repair), 41 (the trap
// drop of kind 73 with card 207), 62 (the boss strike of kind 71); any other code ends in the
// boss's shrug (motion 2, sound 19), logged.
void Season_ExecuteCoopBossAction(int32_t bossIndex, int32_t action, int32_t target,
                                  const uint8_t (&params)[kPackedCardEffectRollBytes]);
