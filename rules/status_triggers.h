// Status effects and held cards that act by themselves at fixed moments: a player's turn start and
// end, star gains and losses, stars events, panel cards and attacks a shield stops.
#pragma once

#include <cstdint>

void Rule_ResolveTurnStartStatuses(int player);
// True when something happened (the end of the turn then waits).
bool Rule_ApplyEndTurnDamage(int player);
bool Rule_ApplyEndTurnHealCards(int player);
// For the player of the running star-gain (star-loss) sequence, right after it gained (lost) the
// amount.
void Rule_ApplyStarGainBonusStatus(int player, int32_t amount);
void Rule_ApplyLeaderStarLossStatus(int player, int32_t amount);
// True when the player holds no status 158; with consume the refund is paid instead of the card.
bool Rule_ApplyCardStarRefundStatus(int player, int32_t cardId, bool consume);
// The kind of a star event (5 gain, 6 loss) after status 130 of the player.
int32_t Rule_FlipStarEventByStatus(int32_t kind, int player, int32_t statusId);
// A shield (status 122) stops an attack: one stack and, without status 146, 1 HP.
void Rule_ConsumeStatusWithHpCost(int32_t statusId, int player);
