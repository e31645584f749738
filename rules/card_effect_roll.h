// The random choices of one played card or sprung trap: drawn once on the machine that controls
// the acting player, sent to the others in 404 bytes, and read by the card effects.
#pragma once

#include <array>
#include <cstdint>

constexpr int kCardEffectRollValues = 200;
constexpr int kPackedCardEffectRollBytes = 404;
using SPackedCardEffectRoll = std::array<uint8_t, kPackedCardEffectRollBytes>;

struct SCardEffectRoll {
    int16_t actingPlayer = -1; // the card's user, or the owner of a sprung trap
    int16_t otherPlayer = -1;  // the target, the player who sprang a trap, or -1
    int16_t values[kCardEffectRollValues] = {};
};

// Little-endian: acting player, other player, then the 200 values.
SPackedCardEffectRoll Rule_PackCardEffectRoll(const SCardEffectRoll& roll);
SCardEffectRoll Rule_UnpackCardEffectRoll(const SPackedCardEffectRoll& bytes);
SCardEffectRoll Rule_UnpackCardEffectRoll(const uint8_t* bytes); // 404 bytes

// For a roll received from a peer: the players and every value the card reads must be in range
// (players, hand positions, real panels, permutations where the card deals or reorders cards).
// A refused roll is logged and must not be applied.
bool Rule_ValidateCardEffectRoll(int32_t cardId, const SCardEffectRoll& roll);
