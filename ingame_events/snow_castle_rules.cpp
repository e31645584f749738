/*
 * Turns the piece types into shuffled pools and a deal, the owners of placed pieces into scores
 * and winners, and deals, scores and clock seconds into bytes and back. No state is kept between
 * calls: random draws come in through `next`, and the clock's base is passed by reference. The
 * writers and readers share fixed byte offsets, so a layout change has to be made in both halves
 * of a pair. The readers bring received values into range, so callers can use them without
 * checking again.
 */
#include "ingame_events/snow_castle_rules.h"

#include <algorithm>

#include "ingame_events/snow_castle_pieces.h"

void SnowCastle_FillPiecePool(int pool, std::vector<int>& out)
{
    out.clear();
    for (int t = 0; t < kSnowCastlePieceTypes; ++t)
        if (SnowCastle_GetPieceCategory(t) == pool)
            out.push_back(t);
}

namespace {

// Walks from the back and swaps entry i-1 with a drawn one among the first i, so three entries
// take two draws, next(3) and next(2). A list of none or one draws nothing.
void Shuffle(std::vector<int>& v, const std::function<int(int)>& next)
{
    for (size_t i = v.size(); i > 1; --i) {
        const int r = next(int(i));
        // The clamp keeps a draw outside 0..i-1 from indexing past the part still being shuffled.
        std::swap(v[i - 1], v[size_t(std::clamp(r, 0, int(i) - 1))]);
    }
}

int16_t Get16(const uint8_t* p)
{
    // Low byte first, then read as signed: the bytes FF FF give -1, which is why the readers clamp
    // at zero.
    return int16_t(uint16_t(p[0] | (p[1] << 8)));
}

// Keeps the low 16 bits, so a value above 32767 does not survive the trip: 70000 would come back
// as 4464.
void Put16(uint8_t* p, int v)
{
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t((v >> 8) & 0xFF);
}

} // namespace

SnowCastleDeal SnowCastle_DealPieces(int playerCount, const std::function<int(int)>& next)
{
    SnowCastleDeal deal{};
    // Columns at or beyond playerCount keep this -1, meaning no piece.
    for (auto& row : deal)
        row.fill(-1);
    std::vector<int> pools[2];
    for (int p = 0; p < 2; ++p) {
        SnowCastle_FillPiecePool(p, pools[p]);
        Shuffle(pools[p], next);
    }
    playerCount = std::clamp(playerCount, 0, 4);
    for (int i = 0; i < playerCount; ++i)
        for (int j = 0; j < 6; ++j) {
            std::vector<int>& pool = pools[j < 4 ? 0 : 1];
            if (pool.empty()) {
                SnowCastle_FillPiecePool(j < 4 ? 0 : 1, pool);
                Shuffle(pool, next);
            }
            deal[size_t(j)][size_t(i)] = int8_t(pool.front());
            pool.erase(pool.begin());
        }
    return deal;
}

int SnowCastle_GetPrice(int round)
{
    // Round 3 costs 15 per piece; round 1, and also 0 or a negative round, costs 5.
    return std::max(5, 5 * round);
}

std::array<int, 4> SnowCastle_CountScores(const std::vector<int>& ownerNumbers)
{
    std::array<int, 4> scores{};
    for (int n : ownerNumbers)
        if (n >= 0 && n < 4)
            ++scores[size_t(n)];
    return scores;
}

std::vector<int> SnowCastle_FindWinners(const std::array<int, 4>& scores, int playerCount)
{
    playerCount = std::clamp(playerCount, 0, 4);
    // Starting from 0 means that a round without any score has no winner, while ties all win: {3,
    // 5, 5, 0} with four players gives 1 and 2.
    int best = 0;
    for (int i = 0; i < playerCount; ++i)
        best = std::max(best, scores[size_t(i)]);
    std::vector<int> winners;
    if (best > 0)
        for (int i = 0; i < playerCount; ++i)
            if (scores[size_t(i)] == best)
                winners.push_back(i);
    return winners;
}

void SnowCastle_WriteDeal(const SnowCastleDeal& deal, uint8_t* payload)
{
    // Fills 24 bytes, four players per piece row: piece 2 of player 3 goes to byte 11, and an
    // empty -1 goes out as 0xFF.
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 4; ++i)
            payload[4 * j + i] = uint8_t(deal[size_t(j)][size_t(i)]);
}

SnowCastleDeal SnowCastle_ReadDeal(const uint8_t* payload)
{
    SnowCastleDeal deal{};
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 4; ++i) {
            const int8_t t = int8_t(payload[4 * j + i]);
            deal[size_t(j)][size_t(i)] = SnowCastle_GetPieceCategory(t) < 0 ? int8_t(14) : t;
        }
    return deal;
}

void SnowCastle_WriteScores(const SSnowCastleScores& s, uint8_t* payload)
{
    for (int i = 0; i < 4; ++i) {
        // Sixteen bytes in all: the four scores take bytes 0..7 and the four snow counts bytes
        // 8..15.
        Put16(payload + 2 * i, s.scores[size_t(i)]);
        Put16(payload + 8 + 2 * i, s.snowAtStart[size_t(i)]);
    }
}

SSnowCastleScores SnowCastle_ReadScores(const uint8_t* payload)
{
    SSnowCastleScores s;
    for (int i = 0; i < 4; ++i) {
        s.scores[size_t(i)] = std::max(0, int(Get16(payload + 2 * i)));
        s.snowAtStart[size_t(i)] = std::clamp(int(Get16(payload + 8 + 2 * i)), 0, 9999);
    }
    return s;
}

int SnowCastle_ReadClockSeconds(const uint8_t* payload)
{
    return std::clamp(int(Get16(payload)), 0, 45);
}

int SnowCastle_AdjustClock(int left, int r, float& base)
{
    // With 20 seconds left and a host value of 15, base drops by 5 and 15 is returned; with 10
    // left, base rises by 5. With 17 left the gap is 2, so both stay as they are.
    if (left >= r + 3) {
        base -= float(left - r);
        return r;
    }
    if (left <= r - 3) {
        base += float(r - left);
        return std::min(r, 45);
    }
    return left;
}
