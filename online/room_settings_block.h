// The room-settings block (450 bytes): the host's room as its members see it, sent to every
// member as room packet 15 whenever the settings change and inside a joiner's reply.
//
//   0 i16 receiver's slot id (-1 broadcast), 2 i16 field (-1 random), 4 u8 field events on,
//   6 3 x i16 field events, 12 i16 players, 14 u8 speed factor, 15 u8 private room, 18 i16 game
//   speed 1..4, 20 i16 host record, 22 u8 joins a running match, 24 u16 session id, 26 49 field
//   choices, 320 21 field-event choices (6 bytes each), 446 u8 game mode, 447 u8 boss type,
//   448 u8 boss level; every other byte 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kRoomSettingsBytes = 450;
constexpr std::size_t kFieldChoiceCount = 49;
constexpr std::size_t kFieldEventChoiceCount = 21;
constexpr int32_t kLastFieldIndex = 48;

// One entry of a choice list: byte 0 the flag (selectable), byte 1 the field-event id (255 in a
// field entry), i16 at 2 the field index (0 in an event entry), byte 4 checked. An entry past
// the end of the host's list is 255, 255 and zeros.
struct SChoiceEntry {
    uint8_t flag = 255;
    uint8_t eventId = 255;
    int16_t fieldIndex = 0;
    uint8_t checked = 0;

    bool operator==(const SChoiceEntry&) const = default;
};

struct SRoomSettings {
    int16_t receiverSlot = -1;
    int16_t field = 0;
    uint8_t eventsOn = 0;
    int16_t events[3] = {};
    int16_t playerCount = 0;
    uint8_t speedFactor = 0;
    uint8_t isPrivate = 0;
    int16_t gameSpeed = 0;
    int16_t hostIndex = 0;
    uint8_t inMatchJoin = 0;
    uint16_t sessionId = 0;
    std::array<SChoiceEntry, kFieldChoiceCount> fields{};
    std::array<SChoiceEntry, kFieldEventChoiceCount> fieldEvents{};
    uint8_t gameMode = 0;
    uint8_t bossType = 0;
    uint8_t bossLevel = 0;

    bool operator==(const SRoomSettings&) const = default;
};

using SRoomSettingsBlock = std::array<uint8_t, kRoomSettingsBytes>;

SRoomSettingsBlock Net_WriteRoomSettings(const SRoomSettings& s);
// False (the record as far as it could be read) for fewer than 450 bytes.
bool Net_ReadRoomSettings(const uint8_t* data, std::size_t size, SRoomSettings& out);

// The host's choice lists as the room keeps them (its field and field-event filter windows'
// entries); entries the room did not fill are past the end of its lists.
extern std::array<SChoiceEntry, kFieldChoiceCount> g_HostFieldChoices;
extern std::array<SChoiceEntry, kFieldEventChoiceCount> g_HostFieldEventChoices;

// The block for receiver record r (-1: a broadcast) with the in-match flag: the match's field,
// events and player count, the speed, the private flag, the host record, the session id, the
// host's choice lists, the game mode and the co-op boss.
SRoomSettingsBlock Net_BuildRoomSettings(int record, bool inMatch);

// What applying a block from the host came to.
enum class ERoomSettingsApply {
    Applied,
    // A receiver slot that names no record (only a seat's 0..3 or a spectator's 54..57): the join
    // fails.
    BadReceiverSlot,
    // A host record that is no seat (0..3) of the member table: nothing applied.
    BadHostIndex,
    // Fewer bytes than a block: nothing applied.
    Short,
};

// The repairs a member makes of the host's values: a field below -1 or past 48 is 0, a game
// speed outside 1..4 is 4, a speed factor no speed 1..4 uses is the game speed's, a game mode
// outside 0..5 is 0, the player count is kept within 1..4, the three field events are sanitised
// (the random value allowed). Each repair logs one line.
void Net_RepairRoomSettings(SRoomSettings& s);

// A member applies the host's block (first: the join reply's; later ones keep the local slot):
// the local slot id and the running-match join (first only), this machine not the host, the
// field and field events, the private flag, the game mode and co-op boss, the host record (its
// last-heard time now) and the session id, and the local seat's room status 1. The room's own
// record (its game speed, its members' choice lists, the game-mode button) is the room's to take
// from `applied`.
ERoomSettingsApply Net_ApplyRoomSettings(const uint8_t* data, std::size_t size, bool first, SRoomSettings* applied);

// Set by the first block a member applies: it joined a running match; and the room's players.
extern uint8_t g_InMatchJoin;
extern int16_t g_RoomPlayerCount;
