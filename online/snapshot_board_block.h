// The board block of the full-state snapshot (1042 bytes): the field-wide effects, the running
// board events, the neutral units, the draw pile, the chapter counter, the match's flags and
// counters and the message sequence.
//
//   0 count of field-wide effects (at most 20), 2: 20 packed effects
//   122 count of board events (at most 10), 123: 10 x (event id, turns left)
//   143 count of neutral units (at most 20), 144: 20 packed neutral units
//   624 count of draw-pile cards (at most 200), 626: 200 card ids
//   1026 chapter counter, 1028/1029 the boss-appeared flags, 1030 the match start's picked
//   player, 1032 the lost-stars total, 1034 the extra chapter-bonus stars, 1036 the third board
//   event setting, 1038 the message sequence, 1040 the neutral-unit encounter flag, 1041 the
//   candy count word (candy mode only)
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kBoardBlockBytes = 1042;

// Fills a block (initial values first) from the running match.
void Net_PackBoardBlock(uint8_t* block);
// The block's lists and values into the match. Refused whole (false, nothing changed, logged): a
// count above its list's room. Left out, each logged: a field-wide effect whose card or source is
// unknown, a board event outside 1..20 or with negative turns, a draw-pile card that is not in the
// card table (card 1 stands for a hyper card). A neutral unit beyond those of this match, or one
// that does not unpack, keeps its values.
bool Net_ApplyBoardBlock(const uint8_t* block);
// The initial values of a block: empty packed effects and neutral units, zero elsewhere.
void Net_InitBoardBlock(uint8_t* block);
