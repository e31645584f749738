// The state-free rules of a snow-castle round: the piece pools and the deal, the price, the tally
// of scores and winners, and the message codecs of the deal (54), scores (59) and clock (63).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Pool 0: the castle tiles 0..59, 62, 63; pool 1: the decorations 66..108, 111..114; unshuffled.
void SnowCastle_FillPiecePool(int pool, std::vector<int>& out);

// deal[j][i]: piece j (0..3 tiles, 4..5 decorations) of player number i. Each pool is shuffled with
// the draws of `next` (a value 0..n-1 for a bound n) and refilled when it runs empty.
using SnowCastleDeal = std::array<std::array<int8_t, 4>, 6>;
SnowCastleDeal SnowCastle_DealPieces(int playerCount, const std::function<int(int)>& next);

// Snow per piece in a round: max(5, 5 x round).
int SnowCastle_GetPrice(int round);

// Scores by player number from the owners' player numbers of every placed piece (-1: no valid
// owner, not counted); the winners are the player numbers with the highest score above 0.
std::array<int, 4> SnowCastle_CountScores(const std::vector<int>& ownerNumbers);
std::vector<int> SnowCastle_FindWinners(const std::array<int, 4>& scores, int playerCount);

// The payloads after the tag. A host's values are checked on reading: deal types without a
// category become 14, snow is clamped to 0..9999 and seconds to 0..45.
void SnowCastle_WriteDeal(const SnowCastleDeal& deal, uint8_t* payload);
SnowCastleDeal SnowCastle_ReadDeal(const uint8_t* payload);
struct SSnowCastleScores {
    std::array<int, 4> scores{};
    std::array<int, 4> snowAtStart{};
};
void SnowCastle_WriteScores(const SSnowCastleScores& s, uint8_t* payload);
SSnowCastleScores SnowCastle_ReadScores(const uint8_t* payload);
int SnowCastle_ReadClockSeconds(const uint8_t* payload);

// A client's build clock against the host's seconds: a drift of 3 or more snaps to the host's value
// (moving `base` by the difference); within two seconds nothing changes. Returns the seconds left.
int SnowCastle_AdjustClock(int left, int hostSeconds, float& base);
