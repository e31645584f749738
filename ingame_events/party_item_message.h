// The party items' use record and its in-match message (kind 53, channel 79), sent by the user's
// machine when a consumption succeeded. Free of any state; the 592-byte packet, little-endian:
//
//   @8  u8  player (the user)        @9  u8 target (a heart's receiver, else the user)
//   @10 u8  variant                  @12 f32 parameter (the fireworks' launch angle, radians)
//   @16 i16 item definition
//
// What a peer sent is bounded by Evt_ValidatePartyItemRecord.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

constexpr int32_t kPartyItemMessageKind = 53;
constexpr int kPartyItemMessageChannel = 79;

enum EPartyItemKind : int32_t {
    PARTY_ITEM_NONE = -1,
    PARTY_ITEM_FIREWORKS = 0,
    PARTY_ITEM_HEART = 1,
    PARTY_ITEM_BALLOONS = 2,
    PARTY_ITEM_CLOUD = 3,
};

// The eight item definitions in the picker's order.
constexpr int kPartyItemDefinitionCount = 8;
extern const int32_t kPartyItemDefinitionIds[kPartyItemDefinitionCount];

// The kind of a definition by its range (none for one that is not one of the eight), the variant
// its effect is given and its picker image (0..15).
int32_t Evt_PartyItemKind(int32_t definition);
bool Evt_IsPartyItemDefinition(int32_t definition);
uint8_t Evt_PartyItemVariant(int32_t definition);
int32_t Evt_PartyItemImage(int32_t definition);

struct SPartyItemRecord {
    uint8_t player = 0;
    uint8_t target = 0;
    uint8_t variant = 0;
    float parameter = 0.0f;
    int16_t definition = 0;
};

SGamePacket Evt_EncodePartyItemMessage(const SPartyItemRecord& record);
// False for another kind.
bool Evt_DecodePartyItemMessage(const SGamePacket& packet, SPartyItemRecord& record);
// A received record from the machine of `sender` (the player whose messages were read, -1 when
// the sender is not known): its player must be that sender, the target a player (0..3), the
// definition one of the eight (the variant is derived from it again), and a fireworks angle finite
// within [pi/4, 3pi/4] (others carry 0). False when refused.
bool Evt_ValidatePartyItemRecord(SPartyItemRecord& record, int32_t sender, int32_t playerCount);
