// The game-setup block (298 bytes): every player's unit, looks, deck and co-op choices as the host
// starts the match, and the match's field and events. Room packet 20 carries it with the draw
// pile's card order and the neutral-unit variant.
//
//   block: 0 u8 game mode, 2 four 70-byte player entries, 282 i16 field, 284 3 x i16 field events,
//          290 u8 the field was drawn at random, 292 3 x i16 the events as chosen in the room
//   entry: 0 u8 exists (0 ends the list), 2 i16 unit, 4 10 x i16 deck, 24 and 34 the two looks
//          packed, 44 u8 dice, 45 u8 home mark, 46 i8 team (-1 none), 47 i8 co-op role, 48 i16 co-op level,
//          50 5 x i16 ability counters, 60 u8 role hyper, 61 u8 favourite candy, 62 i16 pet,
//          64 i16 display position, 66 i16 home slot
//   packet 20's payload: 0 the block, 298 the card order (56 bytes), 354 i16 neutral-unit variant
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "database/unit_look.h"

constexpr std::size_t kGameSetupBytes = 298;
constexpr std::size_t kGameSetupEntryBytes = 70;
constexpr std::size_t kGameSetupPayloadBytes = 356;
constexpr std::size_t kDrawPileOrderBytes = 56;
// The card a deck holds in place of one the card table does not know.
constexpr int32_t kFallbackDeckCard = 150;

struct SGameSetupEntry {
    uint8_t exists = 0;
    int32_t unitId = 0;
    int32_t deck[10] = {};
    SUnitLook looks[2];
    int32_t diceSkin = 0;
    int32_t homeMark = 0;
    int32_t team = 0;
    int32_t coopRole = 0;     // -1..4 (255 on the wire is -1)
    int32_t coopLevel = 0;
    int32_t counters[5] = {};
    uint8_t roleHyper = 0;
    int32_t favouriteCandy = -1; // -1..3 (255 on the wire is -1)
    int32_t petId = -1;
    int32_t displayPosition = 0;
    int32_t homeSlot = 0;

    bool operator==(const SGameSetupEntry&) const = default;
};

struct SGameSetup {
    uint8_t gameMode = 0;
    SGameSetupEntry players[4];
    int32_t field = 0;
    int32_t events[3] = {};
    uint8_t randomField = 0;
    int32_t roomEvents[3] = {};

    bool operator==(const SGameSetup&) const = default;
};

struct SGameSetupPacket {
    SGameSetup setup;
    std::array<uint8_t, kDrawPileOrderBytes> drawPileOrder{};
    int32_t npcVariant = 0;

    bool operator==(const SGameSetupPacket&) const = default;
};

using SGameSetupBlock = std::array<uint8_t, kGameSetupBytes>;
using SGameSetupPayload = std::array<uint8_t, kGameSetupPayloadBytes>;

SGameSetupBlock Net_WriteGameSetup(const SGameSetup& s);
bool Net_ReadGameSetup(const uint8_t* data, std::size_t size, SGameSetup& out);
SGameSetupPayload Net_WriteGameSetupPacket(const SGameSetupPacket& p);
bool Net_ReadGameSetupPacket(const uint8_t* data, std::size_t size, SGameSetupPacket& out);

// One 70-byte entry alone (a member's own setup, room packet 21), and the entry of a player record.
using SGameSetupEntryBytes = std::array<uint8_t, kGameSetupEntryBytes>;
SGameSetupEntryBytes Net_WriteGameSetupEntry(const SGameSetupEntry& e);
bool Net_ReadGameSetupEntry(const uint8_t* data, std::size_t size, SGameSetupEntry& out);
SGameSetupEntry Net_GameSetupEntryOf(int player);
// A (repaired) entry into player record `player`: unit, looks, dice, home mark, deck, team, co-op
// role, level and hyper, ability counters, candy and pet (not the places, which only the whole
// block carries).
void Net_ApplyGameSetupEntry(int player, const SGameSetupEntry& e);

// The host's block of the players as they start: an entry per existing player record 0..3, the
// match's field and events, and the room's own choices (random field, events before drawing).
SGameSetupBlock Net_BuildGameSetup(bool randomField, const int16_t (&roomEvents)[3]);

// One entry as a member takes it, each repair logged once: a unit no player may play is 100, look
// values the unit may not use their defaults, dice and home marks outside their tables 0, a card
// the table does not know 150, a co-op role outside -1..4 -1 (0 in the co-op mode), the co-op
// level within 1..25, the ability counters within 0..99, a candy outside -1..3 -1, a pet the
// pet table does not hold -1, a display position outside 0..3 the entry's own seat.
void Net_RepairGameSetupEntry(SGameSetupEntry& e, int seat, int32_t gameMode);
// The whole block: every entry (one past the list's end too, as a member applies every player
// record), a game mode outside 0..5 0, a field outside 0..48 0, the match's
// events sanitised without the random value, the room's with it.
void Net_RepairGameSetup(SGameSetup& s);
// Whether the card order is a permutation of the pool (0..47; 0..53 in game mode 1).
bool Net_IsDrawPileOrder(const std::array<uint8_t, kDrawPileOrderBytes>& order, int32_t gameMode);

// A member applies the host's block to every player record that exists (the local one too) and
// to the match's game mode, field and events; false (nothing applied) for a short block. The
// room's own part (its random-field flag, its chosen events, its start) is the room's to take
// from `applied`.
bool Net_ApplyGameSetup(const uint8_t* data, std::size_t size, SGameSetup* applied);
// Packet 20's payload: the block, then the card order when it is one (else the local order is
// kept, logged) and the neutral-unit variant.
bool Net_ApplyGameSetupPacket(const uint8_t* data, std::size_t size, SGameSetupPacket* applied);
