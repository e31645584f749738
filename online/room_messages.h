// The room's messages before a match: the 592-byte game packets of types 15 to 23 on channel 20
// between the host and its members, and the players' room status word they drive.
//
//   15 room settings (host -> members)      19 player slots (host -> members)
//   16 lobby state (both ways)              20 game setup, draw pile, neutral-unit variant (host)
//   17 seat switch request (member -> host) 21 a member's own player setup (member -> host)
//   18 seat switch answer (host -> one)     22 co-op choices (both ways)
//   23 removal (host -> one member)
//
// Payloads (offsets after the 8-byte header): 16: u8 code, i16 level @2, i16 games @4, u16 wins
// @6; 17: u8 1 to spectator, 2 to player; 18: u64 requester @0, i32 done @8; 21: the 70-byte
// game-setup entry; 22: 4 x u16 unit @0, 4 x i8 role @8, 4 x u16 level @12, 4 x u8 role hyper
// @20.
//
// The room's own record lives above this layer; what the messages read and write of it is
// g_RoomLink (the room record's fields of the same names refer to it), and the room's part of an
// applied block goes to the hooks the room installs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/room_settings_block.h"

constexpr int32_t kRoomChannel = 20;
constexpr int32_t kRoomSettingsType = 15, kLobbyStateType = 16, kSwitchRequestType = 17, kSwitchAnswerType = 18,
                  kPlayerSlotsType = 19, kGameSetupType = 20, kPlayerSetupType = 21, kCoopChoicesType = 22,
                  kRemovalType = 23;

// The room status of a player record (its seatState).
constexpr int32_t kRoomReady = 0, kRoomNotReady = 1, kRoomJustJoined = 2, kRoomInMatch = 3, kRoomDeckPhase = 4,
                  kRoomSetupArrived = 5;
// Lobby state codes.
constexpr uint8_t kLobbyReady = 1, kLobbyNotReady = 2, kLobbyDeckPhase = 3, kLobbyAtResults = 5;
// Switch request codes.
constexpr uint8_t kSwitchToSpectator = 1, kSwitchToPlayer = 2;

constexpr uint64_t kRoomSilenceLimitMs = 40000;
constexpr uint64_t kSeatRequestTimeoutMs = 10000;

struct SRoomLink {
    uint8_t slotsChanged = 0;      // the host's poll broadcasts the slots when set
    uint8_t matchUnderWay = 0;     // the deck phase has begun
    uint8_t slotRequestPending = 0;
    uint64_t slotRequestTime = 0;
    int32_t kickedSlot = -1;
    uint8_t hostChangingOwner = 0; // the host page waits after a host change (state 501)
    uint8_t onMemberPage = 0;      // the room shows a member page
    uint16_t gameSpeed = 0;        // the room's game speed 1..4 (0: none chosen yet)
    uint8_t matchStartFlag = 0;    // member: the host's game setup is in, the match may start

    // The room's part of what the host sent (installed by the room; null: nothing to do).
    void (*takeRoomSettings)(const SRoomSettings& applied) = nullptr;
    void (*takePlayerSlots)(const SSlotApplyOutcome& outcome) = nullptr;
    void (*takeGameSetup)(const SGameSetupPacket& applied) = nullptr;
    // Host: a player left silent in the deck phase sends the room back to its player page.
    void (*resetToPlayerPage)() = nullptr;
    // The member table's order after a member left or switched (players to the front of 0..3,
    // spectators of 4..7).
    void (*compactMembers)() = nullptr;
    // The seconds left of the deck page's countdown, sent with the slots.
    int (*countdownSeconds)() = nullptr;
    // Seat `slot`'s figure shows its record's unit and looks (cleared without a playable unit).
    void (*showMemberFigure)(int slot) = nullptr;
};
extern SRoomLink g_RoomLink;

// Host, once a frame: slotsChanged cleared, the members' packets read, the join requests served;
// with every100: the silent members dropped (not while the host changes) and the slots sent;
// otherwise the slots only when they changed. Kind 2 in the deck phase, else 0.
void Net_PollRoomHost(bool every100);
void Net_ReceiveRoomPackets();
void Net_ApplyLobbyState(int record, const uint8_t* payload, uint16_t tag);
void Net_ApplyClientSetup(int record, const uint8_t* payload);
void Net_ApplyClientCoopChoices(int record, const uint8_t* payload);
void Net_HandleSwitchRequest(int record, const uint8_t* payload);
void Net_CheckRoomSilence();
void Net_BroadcastCoopChoices();
// Type 23 to the member of kickedSlot (a remote human seat), which is then freed at once and the
// lobby's "players" rewritten: a member that ignores its removal counts for nobody.
void Net_RemoveChosenMember();
// Type 15 to every member; every remote human becomes not ready, its waiting counted from now.
void Net_BroadcastRoomSettings();
// Type 19 of the kind to every member.
void Net_BroadcastPlayerSlots(int kind);
// Type 20: the game setup with the draw pile and neutral-unit variant to every member.
// The room's random-field flag and its events as chosen go with it; the log gets the payload's hash.
void Net_SendGameSetup(bool randomField, const int16_t (&roomEvents)[3]);
// FNV-1a of a record's bytes, for the logs that two machines compare.
uint32_t Net_HashRoomBytes(const uint8_t* data, size_t size);

// Member: reads the host's room messages; true when a removal ended the session.
bool Client_ListenForServerPackets();
// Type 16 with the code: to every member (toAll) or to the host.
void Net_SendLobbyState(bool toAll, int32_t code);
void Net_SendSwitchRequest(bool toSpectator);
// Type 21: the local player's setup to the host.
void Net_SendPlayerSetup();
// Type 22 from a member: its own unit, role, level and role hyper in element 0.
void Net_SendCoopChoice();
void Net_ApplyCoopChoices(const uint8_t* payload);
