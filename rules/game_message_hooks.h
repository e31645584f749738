// The in-match messages as the battle and the dice overlay send and take them: the turn flow's
// channels (match/game_messages.h) through the hooks the match sets at its start
// (Match_InstallCoreHooks, match/core_hooks.h), and the host's sender index for the messages of
// the neutral units and the host's own choices. Unset, nothing is sent or received and the host's
// index is -1.
#pragma once

#include "match/state/game_packet.h"

struct SGameMessageHooks {
    bool (*send)(int player, SGamePacket& packet, int channel) = nullptr;
    bool (*receive)(int player, SGamePacket& out, int channel) = nullptr;
    int (*hostSender)() = nullptr;
};

void Rule_SetGameMessageHooks(const SGameMessageHooks& hooks);
// As Match_SendGameMessage and Match_ReceiveGameMessage.
bool Rule_SendGameMessage(int player, SGamePacket& packet, int channel);
bool Rule_ReceiveGameMessage(int player, SGamePacket& out, int channel);
int Rule_GetHostSender();
