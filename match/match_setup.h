// The match setup: turns what the room left (players, units, decks, field, game mode, rules) into
// a running match on the first update of the match scene, ending at phase 100.
#pragma once

#include <cstdint>
#include <vector>

void Match_SetupNewMatch();

// The draw pile of the match: the four decks (mode 5: with cards 1111 and 1110 put into two
// slots of a copy), 8 hyper placeholders and in mode 1 six cards 1100, in the room's card order.
std::vector<int32_t> Match_BuildDrawPile();
// Mode 5: the two slots of a deck that take cards 1111 and 1110, drawn by a generator seeded with
// the product of the unit's HP and attack (the same on every peer).
void Match_PickSnowCastleSlots(int32_t unitId, int& first, int& second);
// Puts every record on its home (a co-op boss on the boss panel) and an out-of-place record on
// the last real panel.
void Match_PlacePlayersOnHomes();
