// The roulette's in-match message (kind 47, channel 70): the machine that runs the player sends
// the wheel's angle twice, first at the stop (with the frame of the stop), then once the wheel has
// come to rest. Free of any state; the 592-byte packet, little-endian:
//
//   @12 f32 wheel angle, degrees
//   @16 i32 stop frame (read only from the first message)
//
// What a peer sent is bounded on decoding: a non-finite angle is refused, an angle is wrapped into
// [0, 360) and the stop frame is clamped to 0..600 (the spin lasts at most 480 frames).
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

constexpr int32_t kRouletteMessageKind = 47;
constexpr int32_t kRouletteMaxStopFrame = 600;

struct SRouletteMessage {
    float angle = 0.0f;
    int32_t stopFrame = 0;
};

// Kind 47 and the fields; the header's session and sequence are left 0 for the send to stamp.
SGamePacket Evt_EncodeRouletteMessage(const SRouletteMessage& message);
// False for another kind or a non-finite angle; the angle wrapped, the stop frame clamped.
bool Evt_DecodeRouletteMessage(const SGamePacket& packet, SRouletteMessage& message);
