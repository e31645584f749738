// The player-slot block (584 bytes): the host's picture of who is in the room, sent to every
// member as room packet 19 whenever the room changes and inside a joiner's reply. Its kind also
// drives the deck phase: 0 the room changed, 1 the deck phase starts (countdown 90 s, none in a
// private room), 2 changed during the deck phase (seconds left), 3 a player was removed for
// silence in the deck phase, 5 the reply to a spectator joining a running match.
//
//   0 u8 kind, 1 u8 countdown seconds, 4 four 16-byte player entries, 72 eight 64-byte members
//   player entry: 0 u8 controller kind (the host's own 1 and 3 sent as 2 and 4), 1 name code
//                 (10), 11 u8 room status, 12 i32 pet
//   member entry: 0 name code (10), 16 u64 user id, 24 i16 level, 26 i16 games, 28 i16 wins,
//                 30 i8 state, 32 i16 unit, 34 and 44 the two looks packed, 56 i32 pet
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/unit_look.h"

constexpr std::size_t kPlayerSlotsBytes = 584;
constexpr int32_t kSlotsRoomChanged = 0, kSlotsDeckPhase = 1, kSlotsDeckPhaseChanged = 2, kSlotsSilentRemoved = 3,
                  kSlotsMatchSpectator = 5;
// Level, games and wins as shown (four digits).
constexpr int32_t kMaxShownCount = 9999;

struct SSlotPlayerEntry {
    int32_t controllerKind = 0;
    uint8_t nameCode[10] = {};
    int32_t roomStatus = 1;
    int32_t petId = -1;

    bool operator==(const SSlotPlayerEntry&) const = default;
};

struct SSlotMemberEntry {
    uint8_t nameCode[10] = {};
    uint64_t steamId = 0;
    int32_t level = 0, games = 0, wins = 0;
    int32_t state = 0;
    int32_t unitId = 0;
    SUnitLook looks[2];
    int32_t petId = -1;

    bool operator==(const SSlotMemberEntry&) const = default;
};

struct SPlayerSlots {
    uint8_t kind = 0;
    uint8_t countdown = 0;
    SSlotPlayerEntry players[4];
    SSlotMemberEntry members[8];

    bool operator==(const SPlayerSlots&) const = default;
};

using SPlayerSlotsBlock = std::array<uint8_t, kPlayerSlotsBytes>;

SPlayerSlotsBlock Net_WritePlayerSlots(const SPlayerSlots& s);
// Games and wins read unsigned, the level and state signed; false for a short block.
bool Net_ReadPlayerSlots(const uint8_t* data, std::size_t size, SPlayerSlots& out);

// The host's block of kind k: the player records and member records as the members see them
// (a missing player and a record not connected in their defaults; in kind 5 a seat's member entry
// is its takeover member's). countdownSeconds goes with kinds 1 and 2.
SPlayerSlotsBlock Net_BuildPlayerSlots(int kind, int countdownSeconds);

// What applying a block asks of the room and what it played and wrote, in order.
struct SSlotApplyOutcome {
    bool applied = false;
    std::vector<int> sounds;          // effects played (149 with the announcer's fallback)
    int32_t countdownMs = -1;         // a choice countdown started with this limit (-1: none)
    bool deckPhase = false;           // kind 1: the room enters its deck page (a seat) ...
    bool spectatorWaits = false;      // ... or shows a spectator the wait for the decks
    bool matchUnderWay = false;       // the room's match is under way from now
    bool resetToPlayerPage = false;   // kind 3 while the match is under way
};

// A member applies the host's block (first: the join reply's). Leaves, joins and switches
// between seat and spectator are told in the chat (with one pair of sounds for the leaves, one
// sound for the joins, one for the switches); players and members are taken over, with the
// repairs a member makes: a controller kind only 0, 2 or 4 (1 and 3 of another machine are its
// 2 and 4, anything else 0), a room status within 0..5, a member state within 0..2, level,
// games and wins within 0..9999, units and looks as a join's. This machine's record is found by
// its user id and becomes the local slot (its seat's controller kind 1). onMemberPage: the
// room shows one of its member pages (the leaves' sounds are played only there); matchUnderWay:
// the room's flag before the block.
SSlotApplyOutcome Net_ApplyPlayerSlots(const uint8_t* data, std::size_t size, bool first, bool onMemberPage,
                                       bool matchUnderWay);
