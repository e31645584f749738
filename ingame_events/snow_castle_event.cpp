/*
 * Keeps the pieces of each round in a map of castles and carries them between machines.
 * WriteCastles flattens the castles into the snapshot block, ReadCastles rebuilds them through
 * AddPiece, and StateHash reduces them to one number for comparison. Writing and hashing sort
 * temporary pointer lists with the same SnowCastle_StacksBefore order that SortCastle applies in
 * place, so neither changes the stored order.
 */
#include "ingame_events/snow_castle_event.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "ingame_events/snow_castle_graphics.h"
#include "shell/base/display_state.h"

CQZAGameEvent_SnowCastle::CQZAGameEvent_SnowCastle()
{
    m_Kind = 2;
    m_DrawFlag = 2;
    // With no screen size yet the layout is left alone, since a zero size would collapse its
    // points.
    if (g_ResolutionWidth > 0 && g_ResolutionHeight > 0)
        SnowCastle_SetLayout(g_ResolutionWidth, g_ResolutionHeight);
}

void CQZAGameEvent_SnowCastle::SortCastle(uint8_t round)
{
    // find is used because operator[] would create an empty castle, and StateHash counts even
    // empty ones. The stable sort keeps pieces that compare equal in the order they were added.
    auto it = castles_.find(round);
    if (it == castles_.end())
        return;
    std::stable_sort(it->second.begin(), it->second.end(),
                     [](const std::unique_ptr<CSnowCastlePiece>& a,
                        const std::unique_ptr<CSnowCastlePiece>& b) {
                         return SnowCastle_StacksBefore(*a, *b);
                     });
}

CSnowCastlePiece& CQZAGameEvent_SnowCastle::AddPiece(uint8_t round,
                                                     std::unique_ptr<CSnowCastlePiece> piece)
{
    // Creates the castle on its first piece. The returned reference outlives growth of the vector,
    // because the piece itself stays on the heap; the pointer passed in must not be null.
    Castle& castle = castles_[round];
    castle.push_back(std::move(piece));
    return *castle.back();
}

void CQZAGameEvent_SnowCastle::WriteCastles(uint8_t* block) const
{
    // Zeroing first gives every round that is not written a count of 0. In round 4 byte 0 says 4,
    // but only castles 1 to 3 follow.
    std::fill(block, block + kSnowCastleBlockBytes, uint8_t(0));
    block[0] = round_;
    const int rounds = std::min<int>(round_, kSnowCastleBlockRounds);
    for (int k = 1; k <= rounds; ++k) {
        uint8_t* at = block + 2 + kSnowCastleRoundBytes * size_t(k - 1);
        std::vector<const CSnowCastlePiece*> sorted;
        if (auto it = castles_.find(uint8_t(k)); it != castles_.end())
            for (const auto& piece : it->second)
                sorted.push_back(piece.get());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const CSnowCastlePiece* a, const CSnowCastlePiece* b) {
                             return SnowCastle_StacksBefore(*a, *b);
                         });
        // Beyond 150 pieces, those last in stacking order are dropped. The count is stored low
        // byte first.
        const int count = std::min<int>(int(sorted.size()), kSnowCastleMaxPiecesPerRound);
        at[0] = uint8_t(count & 0xFF);
        at[1] = uint8_t(count >> 8);
        for (int p = 0; p < count; ++p)
            SnowCastle_EncodeRecord(sorted[size_t(p)]->WriteRecord(0),
                                    at + 2 + kSnowCastleRecordBytes * size_t(p));
    }
}

bool CQZAGameEvent_SnowCastle::ReadCastles(const uint8_t* block)
{
    const int n = block[0];
    // The check precedes any change, so a refused block leaves the object as it was. Round 4 is
    // accepted although the block holds three castles.
    if (n > 4) {
        Eng_DebugLog("snow castles: the snapshot's block names round %d; taken as damaged\n", n);
        return false;
    }
    round_ = uint8_t(n);
    const int rounds = std::min(n, kSnowCastleBlockRounds);
    for (int k = 1; k <= rounds; ++k) {
        const uint8_t* at = block + 2 + kSnowCastleRoundBytes * size_t(k - 1);
        // The count is read as signed: bytes FF FF give -1, which clamps to 0. The clamp also
        // keeps the record loop inside this round's room.
        const int raw = int16_t(uint16_t(at[0] | (at[1] << 8)));
        const int count = std::clamp(raw, 0, kSnowCastleMaxPiecesPerRound);
        if (count != raw)
            Eng_DebugLog("snow castles: round %d's piece count %d clamped to %d\n", k, raw, count);
        for (int p = 0; p < count; ++p) {
            auto piece = std::make_unique<CSnowCastlePiece>();
            piece->FromRecord(SnowCastle_DecodeRecord(at + 2 + kSnowCastleRecordBytes * size_t(p)));
            piece->Settle();
            Eng_DebugLog("Snow castle: round %d from the snapshot, player %d piece %d, order %d\n", k,
                         int(piece->owner), int(piece->type), int(piece->order));
            // Pieces are appended to what the castle already holds, so reading expects an object
            // without castles.
            AddPiece(uint8_t(k), std::move(piece));
        }
    }
    return true;
}

uint64_t CQZAGameEvent_SnowCastle::StateHash() const
{
    // This is 64-bit FNV-1a. Each value is fed as eight bytes, lowest first, so the result does
    // not depend on the machine's byte order.
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](int64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (uint64_t(v) >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    add(round_);
    for (const auto& [round, castle] : castles_) {
        if (round == 0)
            continue; // the intro castle is drawn, not played
        std::vector<const CSnowCastlePiece*> sorted;
        for (const auto& piece : castle)
            sorted.push_back(piece.get());
        std::stable_sort(sorted.begin(), sorted.end(), [](const CSnowCastlePiece* a, const CSnowCastlePiece* b) {
            return SnowCastle_StacksBefore(*a, *b);
        });
        // Round and piece count go in before the pieces, so the same pieces split differently
        // between rounds feed different input. The map yields rounds in ascending order.
        add(round);
        add(int64_t(sorted.size()));
        for (const CSnowCastlePiece* p : sorted)
            for (int64_t v : {int64_t(p->type), int64_t(p->owner), int64_t(p->order), int64_t(p->rotationIndex)})
                add(v);
    }
    return hash;
}

std::unique_ptr<CQZAGameEvent_SnowCastle> Evt_MakeSnowCastle()
{
    return std::make_unique<CQZAGameEvent_SnowCastle>();
}
