// The save file's own constants, in one place for the reader, the writer, the shop's owned lists
// and the data kit: the two keystreams, the fixed masks, the card check bytes and the unlock
// markers. They only keep casual edits out of user.dat; they are not a secret and not security.
#pragma once

#include <cstdint>

// Keystreams of 80 bytes; positions outside 0..79 give 0.
uint8_t Game_SaveKeystreamA(int position);
uint8_t Game_SaveKeystreamB(int position);

// Fixed one-byte masks XORed into the low byte of single fields.
namespace savekeys {
constexpr uint8_t kM1 = 0x5A; // UnlockMark1, UnlockMark2
constexpr uint8_t kM2 = 0x3C; // UnlockMark3, UnlockMark4
constexpr uint8_t kM3 = 0x96; // UnlockMark5, UnlockMark6
constexpr uint8_t kM4 = 0xC3; // UnlockMark7
constexpr uint8_t kM5 = 0x71; // Vorns
constexpr uint8_t kM6 = 0x2E; // ChallengeLevel, KnockoutPoints
constexpr uint8_t kM7 = 0xA5; // LegacyEvent5Progress
constexpr uint8_t kM8 = 0x4B; // ReservedCounter
constexpr uint8_t kM9 = 0xD2; // ResultsCounter
constexpr uint8_t kChallengeA = 0x6D; // daily challenge words 2, 4, 6, 8
constexpr uint8_t kChallengeB = 0xB9; // daily challenge words 3, 5, 7, 9, 10
// Owned dice skins and home marks: the count masks and the check-byte mask.
constexpr uint16_t kDiceCountMask = 0x5EA3;
constexpr uint16_t kHomeMarkCountMask = 0x2C71;
constexpr uint8_t kOwnedCheckByteMask = 0x9D;
// Seasonal event records: one mask per event id 1..9 (index 0 unused), and the wider mask of the
// 64-bit fields of event 1.
constexpr uint32_t kEventMasks[10] = {0,          0x0000005Bu, 0x0000003Du, 0x000000C6u, 0x000000A9u,
                                      0x00000017u, 0x0000008Eu, 0x000000F2u, 0x00000064u, 0x000000B5u};
constexpr uint32_t kEvent1WideMask = 0x0000A7C3u;
} // namespace savekeys

// Check bytes of card ids (owned-card and obtained-card entries) and of dice and home-mark ids.
uint8_t Game_GetOwnedCardCheckByte(int32_t cardId);
uint8_t Game_GetObtainedCardCheckByte(int32_t cardId);
uint8_t Game_GetDiceIdCheckByte(int32_t diceId);
uint8_t Game_GetHomeMarkIdCheckByte(int32_t homeMarkId);

// Unlock markers: an entry is unlocked (or granted) only when it holds its marker. Locked entries
// hold filler 0..127, which never equals a marker.
namespace savemark {
constexpr int8_t kColour = -3;       // ColourUnlocks
constexpr int8_t kSpecialA = -12;    // ColourUnlocks byte 17
constexpr int8_t kSpecialB = -13;    // ColourUnlocks byte 18
constexpr int8_t kHair = -1;         // HairColourUnlocks
constexpr int8_t kHat = -8;          // HatUnlocks
constexpr int8_t kPose = -6;         // PoseUnlocks
constexpr int8_t kExtra = -7;        // UnitExtraUnlocks
constexpr int8_t kField = -1;        // FieldUnlocks
constexpr int8_t kMark2 = -21;       // UnlockMark2
constexpr int8_t kMark4 = -22;       // UnlockMark4
constexpr int8_t kMark56 = -23;      // UnlockMark5, UnlockMark6
constexpr int8_t kMark7 = -24;       // UnlockMark7
constexpr int8_t kUnit107 = -11;     // UnlockMark8, UnlockMark9 and UnlockWord2
} // namespace savemark
