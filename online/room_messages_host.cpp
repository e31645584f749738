// The host's side of the room messages: reading what the members send on channel 20, the seat
// switches, dropping silent members, and the removal of a member.
#include "online/room_messages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "online/chat.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

// The link between these messages and the room. Its callbacks may be unset, so they are tested
// before each call.
SRoomLink g_RoomLink;

namespace {

// Records 0..3 are player seats; those from 4 on are spectators and have no entry in g_Players.
constexpr int32_t kPlayerRecords = 4;

// Must hold before a record indexes g_Players, which can be shorter than four.
bool IsPlayerRecord(int record)
{
    return record >= 0 && record < kPlayerRecords && size_t(record) < g_Players.size();
}

// The member's name as the chat shows it: its name code, else (a blank code) its persona name.
std::string MemberName(const SLobbyMember& m)
{
    std::string decoded = Text_DecodePlayerName(m.nameCode);
    // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased and the persona name is used.
    decoded.erase(decoded.find_last_not_of(' ') + 1);
    return decoded.empty() ? m.name : decoded;
}

void Compact()
{
    if (g_RoomLink.compactMembers)
        g_RoomLink.compactMembers();
}

// The payload is the requester's 64-bit id followed by a word, 1 for a switch made and 0 for one
// refused.
void SendSwitchAnswer(uint64_t requester, bool done)
{
    SGamePacket packet = Match_MakeGameMessage(kSwitchAnswerType);
    Match_StampGameMessage(packet, g_SessionId, 0);
    Match_PutLe64(packet.data() + kGamePacketPayload, requester);
    Match_PutMessageWord(packet, kGamePacketPayload + 8, done ? 1 : 0);
    if (!Net_SendGamePacket(requester, packet.data(), uint32_t(packet.size()), kRoomChannel))
        Eng_DebugLog("Room: the switch answer could not be sent.\n");
}

// The first free record of [from, to), -1 none.
int FreeRecord(size_t from, size_t to)
{
    // State 0 marks a free record. The table size is tested as well, since it may end before `to`.
    for (size_t i = from; i < to && i < g_LobbyMembers.size(); ++i)
        if (g_LobbyMembers[i].state == 0)
            return int(i);
    return -1;
}

} // namespace

// One host update. The change mark is cleared first, then set by whatever the packets alter, so a
// change is broadcast in the same update. On an `every100` update the slots go out whether or not
// anything changed, which also keeps the members hearing from the host.
void Net_PollRoomHost(bool every100)
{
    g_RoomLink.slotsChanged = 0;
    Net_ReceiveRoomPackets();
    Net_HandleJoinRequests(1);
    const int kind = g_RoomLink.matchUnderWay ? kSlotsDeckPhaseChanged : kSlotsRoomChanged;
    if (every100) {
        // Silent members are dropped before the broadcast so that it already shows the table
        // without them. The check is left out while the host is changing owner.
        if (!g_RoomLink.hostChangingOwner)
            Net_CheckRoomSilence();
        Net_BroadcastPlayerSlots(kind);
    } else if (g_RoomLink.slotsChanged) {
        Net_BroadcastPlayerSlots(kind);
    }
}

// Drains channel 20 on the host and passes each packet to its handler with the sender's record
// number. The sender is looked up first, so a packet from someone outside the member table has no
// effect.
void Net_ReceiveRoomPackets()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    for (ENetRead read; (read = Net_ReadChannelPacket(kRoomChannel, kGamePacketBytes, b, sender)) != ENetRead::None;) {
        if (read != ENetRead::Read)
            continue;
        const int slot = Net_FindMemberBySender(sender);
        if (slot < 0)
            continue;
        // Spectator slot ids are their record plus 50: slot 54 is record 4, while slot 2 is record
        // 2.
        const int record = slot >= 50 ? slot - 50 : slot;
        const int32_t type = Match_GetLe32(b.data());
        const uint16_t tag = Match_GetLeU16(b.data() + 4);
        const uint8_t* payload = b.data() + kGamePacketPayload;
        Eng_DebugLog("Received packet type %d from participant #%d.\n", int(type), record);
        const bool current = tag == g_SessionId;
        // Setup, choices and switch requests need the current session id. Lobby state is passed on
        // with its tag instead, because a member at the results is accepted under another id.
        if (type == kPlayerSetupType && current)
            Net_ApplyClientSetup(record, payload);
        else if (type == kCoopChoicesType && current)
            Net_ApplyClientCoopChoices(record, payload);
        else if (type == kSwitchRequestType && current)
            Net_HandleSwitchRequest(record, payload);
        else if (type == kLobbyStateType)
            Net_ApplyLobbyState(record, payload, tag);
    }
}

// Applies a member's heartbeat: its readiness, then its level and wins. A spectator's record has
// no player entry, so `p` is null and only the member table is updated.
void Net_ApplyLobbyState(int record, const uint8_t* payload, uint16_t tag)
{
    if (record < 0 || size_t(record) >= g_LobbyMembers.size())
        return;
    SLobbyMember& m = g_LobbyMembers[size_t(record)];
    CInGamePlayer* p = IsPlayerRecord(record) ? &g_Players[size_t(record)] : nullptr;
    // Kept for the comparison at the end, which decides whether the slots need sending again.
    const int32_t oldLevel = m.level, oldWins = m.onlineWins, oldStatus = p ? p->seatState : 0;
    const uint8_t code = payload[0];
    const bool current = tag == g_SessionId;
    const uint64_t now = g_FrameTickCount;
    if (!g_RoomLink.matchUnderWay) {
        if (code == kLobbyNotReady && current) {
            m.lastHeardTime = now;
            if (p)
                p->seatState = kRoomNotReady;
        } else if (code == kLobbyReady && current) {
            m.lastHeardTime = now;
            // Only a ready report restarts the idle time; a not-ready one renews the last-heard
            // time alone.
            m.idleSince = now;
            if (p)
                p->seatState = kRoomReady;
        } else if (code == kLobbyAtResults) {
            // Logged at each one applied (every 250 updates of a member's results): the winner
            // sequence marked every seat as at the results already, so the seat rarely changes.
            m.lastHeardTime = now;
            Eng_DebugLog("Room: member #%d is at the results (lobby state %d)\n", record, int(code));
            if (p)
                p->seatState = kRoomInMatch;
        }
    } else if (code == kLobbyDeckPhase && current) {
        // During the deck phase a heartbeat only proves the member is alive; the seat's state is
        // left to the setup message.
        m.lastHeardTime = now;
    }
    // Shown in four digits: a peer's word is kept within them.
    const int32_t level = Match_GetLeS16(payload + 2), wins = Match_GetLeU16(payload + 6);
    // A level of -5, for example, is stored as 0, and the difference from the received value makes
    // the line below log it.
    m.level = std::clamp(level, 0, kMaxShownCount);
    m.onlineWins = std::clamp(wins, 0, kMaxShownCount);
    if (m.level != level || m.onlineWins != wins)
        Eng_DebugLog("Room: member #%d's level %d and wins %d taken within 0..%d.\n", record, int(level), int(wins),
                     int(kMaxShownCount));
    // A heartbeat that changes nothing sets no mark, so regular heartbeats do not cause a
    // broadcast each.
    if ((p && p->seatState != oldStatus) || m.level != oldLevel || m.onlineWins != oldWins) {
        Eng_DebugLog("Player %d lobby state or Steam stats changed. Updating player states...\n", record);
        g_RoomLink.slotsChanged = 1;
    }
}

// Takes a player's whole setup during the deck phase. The entry is repaired before it is applied,
// and the seat is then marked as arrived for the next slots broadcast.
void Net_ApplyClientSetup(int record, const uint8_t* payload)
{
    if (!IsPlayerRecord(record) || !g_RoomLink.matchUnderWay)
        return;
    SGameSetupEntry e;
    Net_ReadGameSetupEntry(payload, kGameSetupEntryBytes, e);
    // A member's own word is repaired as every member repairs the host's game setup.
    Net_RepairGameSetupEntry(e, record, g_GameMode);
    Net_ApplyGameSetupEntry(record, e);
    g_Players[size_t(record)].seatState = kRoomSetupArrived;
    g_RoomLink.slotsChanged = 1;
}

// Takes a player's changed choices during the deck phase, repairs them and sends the result to the
// members at once.
void Net_ApplyClientCoopChoices(int record, const uint8_t* payload)
{
    if (!IsPlayerRecord(record) || !g_RoomLink.matchUnderWay)
        return;
    // Only element 0 is the member's own; it is repaired as its setup entry would be.
    const CInGamePlayer& now = g_Players[size_t(record)];
    // Starts from the seat's present entry, so that parts this message does not carry keep their
    // values through the repair.
    SGameSetupEntry e = Net_GameSetupEntryOf(record);
    e.exists = 1;
    e.unitId = Match_GetLeU16(payload);
    e.coopRole = int8_t(payload[8]);
    e.coopLevel = Match_GetLeU16(payload + 12);
    e.roleHyper = payload[20];
    // The looks are not read from the payload; the repair is given those the seat has now.
    e.looks[0] = now.looks[0];
    e.looks[1] = now.looks[1];
    Net_RepairGameSetupEntry(e, record, g_GameMode);
    CInGamePlayer& p = g_Players[size_t(record)];
    p.unitId = e.unitId;
    Match_SetCoopRole(p, e.coopRole);
    Match_SetCoopLevel(p, e.coopLevel);
    Match_SetCoopRoleHyper(p, e.roleHyper != 0);
    // Sent after the repair, so the members receive the values the host itself uses.
    Net_BroadcastCoopChoices();
}

// Moves a member between the player seats and the spectator records by swapping it with a free
// record. Every request that gets past the bounds check is answered, either refused with nothing
// changed or done after the move.
void Net_HandleSwitchRequest(int record, const uint8_t* payload)
{
    if (record < 0 || size_t(record) >= g_LobbyMembers.size())
        return;
    // Copied now because the record holds someone else's place after the swap, and the answer
    // still has to reach this member.
    const uint64_t requester = g_LobbyMembers[size_t(record)].steamId;
    const uint8_t code = payload[0];
    int free = -1;
    // A switch needs the matching present state: 1, a player, may go to a record from 4 up; 2, a
    // spectator, to one of 0..3. A table under five records has no spectator place.
    if (code == kSwitchToSpectator && g_LobbyMembers[size_t(record)].state == 1 && g_LobbyMembers.size() >= 5)
        free = FreeRecord(4, g_LobbyMembers.size());
    else if (code == kSwitchToPlayer && g_LobbyMembers[size_t(record)].state == 2)
        free = FreeRecord(0, kPlayerRecords);
    // Still -1 for an unknown code, a member already on the wanted side, or a full side.
    if (free < 0) {
        SendSwitchAnswer(requester, false);
        return;
    }
    // The name is read before the swap, while `record` is still the requester's.
    Net_AddSystemChatMessage(code == kSwitchToSpectator ? "CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR"
                                                        : "CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER",
                             MemberName(g_LobbyMembers[size_t(record)]));
    // For a player at record 1 and a free record 5, the member's whole entry is now at 5 and the
    // free one at 1.
    std::swap(g_LobbyMembers[size_t(record)], g_LobbyMembers[size_t(free)]);
    // The record left behind holds the free one now (no user, so no session is closed).
    Room_FreeMemberSlot(Net_SlotOfMemberRecord(record));
    SLobbyMember& moved = g_LobbyMembers[size_t(free)];
    // Both times start afresh, so the moved member is not dropped or counted idle for time spent
    // in its old place.
    moved.lastHeardTime = moved.idleSince = g_FrameTickCount;
    if (code == kSwitchToSpectator) {
        // The vacated seat gets its default name back, otherwise it would go on showing the member
        // who left it.
        if (IsPlayerRecord(record)) {
            CInGamePlayer& p = g_Players[size_t(record)];
            Game_SetSlotDefaultName(record, p.encodedName);
            Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        }
        // Set before compaction, which may move records; `moved` must not be used after it.
        moved.state = 2;
        Compact();
    } else {
        moved.state = 1;
        // A new player's seat is filled from its member record, name, unit and looks included, and
        // starts as not ready.
        if (IsPlayerRecord(free)) {
            CInGamePlayer& p = g_Players[size_t(free)];
            p.controllerKind = kControllerRemoteHuman;
            p.seatState = kRoomNotReady;
            std::memcpy(p.encodedName, moved.nameCode, sizeof p.encodedName);
            Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
            p.unitId = moved.unitId;
            p.looks[0] = moved.looks[0];
            p.looks[1] = moved.looks[1];
            if (g_RoomLink.showMemberFigure)
                g_RoomLink.showMemberFigure(free);
        }
    }
    Snd_PlayEffect(10);
    Net_WriteLobbyPlayerCount();
    g_RoomLink.slotsChanged = 1;
    SendSwitchAnswer(requester, true);
}

// Drops players and spectators not heard from within the silence limit. The chat line and the log
// come before the slot is freed, since both read the member's record.
void Net_CheckRoomSilence()
{
    const uint64_t now = g_FrameTickCount;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const int slot = Net_SlotOfMemberRecord(int(i));
        const SLobbyMember& m = g_LobbyMembers[i];
        // Compared as slot ids, not records, because g_LocalPlayer is a slot id. Free records have
        // state 0 and are passed over.
        if (slot == g_LocalPlayer || (m.state != 1 && m.state != 2) || now - m.lastHeardTime < kRoomSilenceLimitMs)
            continue;
        Net_AddSystemChatMessage("CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER", MemberName(m));
        Eng_DebugLog("Room: member #%d silent for %llu ms, dropped.\n", int(i),
                     static_cast<unsigned long long>(now - m.lastHeardTime));
        Room_FreeMemberSlot(slot);
        Compact();
        Net_WriteLobbyPlayerCount();
        // In the room a sound marks the loss. In the deck phase the loss of one of records 0..3 is
        // broadcast at once with its own kind, and the page is reset; a spectator's loss does
        // neither.
        if (!g_RoomLink.matchUnderWay) {
            Snd_PlayEffect(2);
        } else if (i < size_t(kPlayerRecords)) {
            Net_BroadcastPlayerSlots(kSlotsSilentRemoved);
            if (g_RoomLink.resetToPlayerPage)
                g_RoomLink.resetToPlayerPage();
        }
        // The compaction may have moved records: look at the table again from the start.
        i = size_t(-1);
    }
}

// Carries out the removal chosen in the room. Only a remote human in a player seat can be removed.
void Net_RemoveChosenMember()
{
    const int slot = g_RoomLink.kickedSlot;
    // Cleared before the tests, so one choice is handled once even when it turns out not to be
    // valid.
    g_RoomLink.kickedSlot = -1;
    if (!IsPlayerRecord(slot) || g_Players[size_t(slot)].controllerKind != kControllerRemoteHuman ||
        size_t(slot) >= g_LobbyMembers.size())
        return;
    SGamePacket packet = Match_MakeGameMessage(kRemovalType);
    Match_StampGameMessage(packet, g_SessionId, 0);
    // Sent before the slot is freed, because the address comes from the member's record.
    Net_SendGamePacket(g_LobbyMembers[size_t(slot)].steamId, packet.data(), uint32_t(packet.size()), kRoomChannel);
    Snd_PlayEffect(1);
    // Freed at once: a member that ignores its removal stays out of the table and its packets count
    // for nobody.
    Room_FreeMemberSlot(slot);
    Net_WriteLobbyPlayerCount();
    g_RoomLink.slotsChanged = 1;
}
