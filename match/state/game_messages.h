// In-match messages: the 592-byte packets that keep the machines of an online match in step.
// What one machine decides travels to the others as one message on a message channel n; the
// host is the hub: a client sends only to the host, the host sends its own messages to every
// remote player and relays each message it accepts from one client to the others.
//
// Packet: match/state/game_packet.h. Transport channel: sender index + 5 n (a client: the acting
// player; the host: its member index).
//
// Offline this machine is the host and has no members: sends go nowhere (the sequence still
// advances) and receives find nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "match/state/game_packet.h"

// The match-seed exchange: kind 50 on channel 72.
constexpr int kMatchSeedChannel = 72;
constexpr int32_t kMatchSeedKind = 50;

// Stamps the header, sends (host: to every recipient; client: to the host) and advances the
// sequence. True when every send that was due went out (also when none was due); a failed send
// is logged.
bool Match_SendGameMessage(int player, SGamePacket& packet, int channel);
// One waiting message for player p on message channel n: true when a valid one was copied into
// out (the host has then relayed it). A refused or mis-sized packet is read, logged and dropped.
bool Match_ReceiveGameMessage(int player, SGamePacket& out, int channel);
// The same for a reader that waits for one kind, on a channel that carries several (channel 70:
// kinds 43 .. 48; 72: 50 and 66): a message of another kind is held for its own reader, at most
// kHeldGameMessagesPerChannel a channel (a further one drops the oldest, logged), and a message
// held before is taken first. Match_ReceiveGameMessage also hands out held messages first.
constexpr size_t kHeldGameMessagesPerChannel = 4;
bool Match_ReceiveGameMessageOfKind(int player, SGamePacket& out, int channel, int32_t kind);
// Messages held for their readers (for tests).
size_t Match_CountHeldGameMessages();
// Host only: the packet unchanged to every recipient but the sender slot, on the host's channel.
bool Match_RelayGameMessage(int senderSlot, const SGamePacket& packet, int transportChannel);
// Host only: what a message channel's reader allows the host to pass on of a client's message.
// Before relaying a message read from the sender slot on message channel n, the host asks the
// channel's check; a message it refuses (one that speaks for another seat, or a kind only the host
// sends) goes to no other machine, though its reader still gets it and refuses it too. One check a
// channel; nullptr removes it. Channels without one relay everything.
using GameRelayCheck = bool (*)(int senderSlot, const SGamePacket& packet);
void Match_SetGameRelayCheck(int channel, GameRelayCheck check);
// No online notice pending and the pause menu's input hold off.
bool Match_IsNetworkSyncIdle();
// Host: draws the seed and sends it; client: waits for it. Nothing once the seed is known.
void Match_ExchangeMatchSeed();

// The last message this machine sent (for tests and the log).
struct SSentGameMessage {
    int32_t player = -1;
    int32_t channel = -1;
    SGamePacket packet{};
    int32_t count = 0;
};
extern SSentGameMessage g_LastSentGameMessage;
