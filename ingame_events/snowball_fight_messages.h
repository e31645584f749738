// The two in-match messages of a snowball fight, written and read field by field without touching
// the match: kind 64 (a fight starts: the target panel and the fight's token, channel 47, from the
// attacker's machine) and kind 65 (one participant's decision of a round, channel 78, from the
// machine that runs that participant). The session and sequence fields are the sender's.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

constexpr int kSnowballStartChannel = 47;
constexpr int kSnowballDecisionChannel = 78;
constexpr int32_t kSnowballStartKind = 64;
constexpr int32_t kSnowballDecisionKind = 65;

struct SSnowballStartMessage {
    int32_t targetPanel = -1;
    uint16_t token = 0;
};

struct SSnowballDecisionMessage {
    uint16_t token = 0;
    uint8_t player = 0;
    int16_t targets[2] = {-1, -1};
    int8_t cardHandIndex = -1;
};

SGamePacket Evt_EncodeSnowballStart(const SSnowballStartMessage& message);
// False for another kind.
bool Evt_DecodeSnowballStart(const SGamePacket& packet, SSnowballStartMessage& out);
SGamePacket Evt_EncodeSnowballDecision(const SSnowballDecisionMessage& message);
// False for another kind.
bool Evt_DecodeSnowballDecision(const SGamePacket& packet, SSnowballDecisionMessage& out);
