// The 354-byte player block of the full-state snapshot: one player record's board state, hand,
// deck, status effects, used kind-5 cards, hit points and turn values. What differs between
// machines (the controller kind, the Steam id, the name, the graphics) does not travel.
//
//   0 panel, 2 level, 4 stars, 6 wins, 7 boss defeats, 8 home panel, 10 goal kind,
//   11 hand count (at most 20), 12: 20 packed hand cards, 92: the 10-card deck,
//   112 status-effect count (at most 20), 114: 20 packed effects,
//   234 count of used kind-5 cards (at most 35), 236: 35 card ids,
//   306 co-op boss index, 307..317 card played, turn lost, battle knock-out, knock-out mark,
//   chain count, slide count, hit points, revival need, auto-play, pending goal, the member who
//   took the seat over; 318 cards used, 320 goal tally, 322 active look, 323 turn action used,
//   324 never at its own home, 325 maximum hit points, 326 home slot, 327 turn slot,
//   328 steps left, 330/332 chips banked and carried, 334 snow (-1 outside the snow mode),
//   336 castles (-1 outside the snow mode), 338 favourite candy, 339 candy count (-1 outside the
//   candy mode), 340: 4 candy kinds, 344 gave a present, 346 length of the crossover event's
//   list of players met, 348: 4 flags (1: seat i's player is listed), 352 marked panel
#pragma once

#include <cstddef>
#include <cstdint>

class CInGamePlayer;

constexpr std::size_t kPlayerBlockBytes = 354;

// Initial values: empty packed status effects, zero elsewhere.
void Net_InitPlayerBlock(uint8_t* block);
void Net_PackPlayerBlock(uint8_t* block, const CInGamePlayer& player);
// What refuses the block for record `player` of a match of `records` records, or null when it may
// be applied: a list count above its room, a panel or home panel that is not a real panel of the
// board, a home slot outside 0..3, a turn slot outside 0..3 (a seat) or beyond the records (an
// extra record), negative hit points or steps, chips banked or carried outside 0..9999.
// Changes nothing.
const char* Net_FindPlayerBlockFault(const uint8_t* block, int player, std::size_t records);
// The block into record `player` (an existing record). Refused whole (false, the record
// unchanged, logged once) for a fault above. Repaired, logged: a level above 5 (5), hit points
// above the maximum (the maximum), a marked panel or co-op boss index that names nothing (-1), a
// take-over member that is no member of the session (-1). Left out, logged: hand, deck and kind-5
// cards the card table does not hold, status effects of unknown cards or sources.
bool Net_ApplyPlayerBlock(const uint8_t* block, int player);
