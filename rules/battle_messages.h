// The battle's messages from other machines (channels 33 to 38), checked before any of their
// values is used: a hand index must name a usable battle card of the sender's hand, every die face
// must be one the sender's dice can show, a defender's choice must be one it may make, and a
// random card must exist and be usable. A message that fails is dropped with a log line and the
// battle keeps waiting.
#pragma once

#include <cstdint>

#include "match/state/game_packet.h"

int32_t Rule_ReadBattleMessageWord(const SGamePacket& packet, int offset);

bool Rule_IsValidBattleCardMessage(const SGamePacket& packet, int side);
bool Rule_IsValidBattleRollMessage(const SGamePacket& packet, int side);
bool Rule_IsValidDefenderChoiceMessage(const SGamePacket& packet, int side);
bool Rule_IsValidRandomCardsMessage(const SGamePacket& packet);

// Where received battle messages come from: the in-match messages, or (tests) a source of their
// own. The source returns true with a message for the awaited player and channel.
using BattleMessageSource = bool (*)(int player, int channel, SGamePacket& packet);
extern BattleMessageSource g_BattleMessageSource;
