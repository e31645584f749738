/*
 * Runs the network side of match upkeep: joins, seat messages, lobby data and bringing spectators
 * into a running match. On the host, loadFlags[0] marks a spectator whose snapshot was sent and
 * loadFlags[1] one that confirmed loading. Once nobody is left to confirm, the host sends out the
 * info of those who loaded, and its arrival sets both flags on the clients. The two load readers
 * return false while someone is still awaited, and end the online notice when the wait is over.
 */
#include "online/match_upkeep_protocol.h"

#include <algorithm>
#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/online_upkeep.h"
#include "match/state/game_packet.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "online/seat_messages.h"
#include "online/state_snapshot.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"
#include "text/text_format.h"

namespace {

// A spectator not yet sent a snapshot has the first flag clear and does not hold up the host.
bool WaitingToLoad(const SLobbyMember& m) { return m.state == 2 && m.loadFlags[0] && !m.loadFlags[1]; }

} // namespace

void Net_PollMatchMembersAndSeats()
{
    if (g_IsMatchHost)
        Net_HandleJoinRequests(2);
    else
        Net_ReceiveMemberJoined();
    Net_ReceiveSeatMessages();
}

void Net_SyncMatchLobbyOwner()
{
    if (Net_IsSteamAvailable() && Net_IsLobbyOwner()) {
        // The count goes first, while this machine still owns the lobby: the next call may hand
        // the ownership to the host.
        Net_WriteLobbyPlayerCount();
        Net_SyncLobbyOwnerWithHost();
    }
}

// Empties the channel first, then judges the wait from the flags, so confirmations that arrive
// over several calls add up.
bool Net_ReadHostLoadConfirmations()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    for (ENetRead r; (r = Net_ReadChannelPacket(kLoadedChannel, 0, b, sender)) != ENetRead::None;) {
        // Only a whole in-match message of the loaded kind confirms.
        if (r != ENetRead::Read || b.size() != size_t(kGamePacketBytes) || Match_GetLe32(&b[0]) != kLoadedMessageKind)
            continue;
        const uint16_t session = Match_GetLeU16(&b[4]);
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            SLobbyMember& m = g_LobbyMembers[i];
            // The message is matched to its member by the sender's Steam id, not by an index it
            // claims.
            if (m.steamId == 0 || m.steamId != sender || m.state != 2)
                continue;
            if (session != g_SessionId) {
                Eng_DebugLog("Load confirmation of member #%d refused: session %u.\n", int(i), unsigned(session));
                break;
            }
            // A repeated confirmation does not list the member twice, so its info goes out once.
            if (!m.loadFlags[1])
                g_OnlineUpkeep.loadedMembers.push_back(int32_t(i));
            m.loadFlags[1] = 1;
            break;
        }
    }
    const bool waiting = std::any_of(g_LobbyMembers.begin(), g_LobbyMembers.end(), WaitingToLoad);
    if (waiting)
        return false;
    const SLobbyMember* local = Net_GetLocalMember();
    // Copied before the notice ends, so the loop below does not depend on what that call does to
    // the list.
    const std::vector<int32_t> loaded = g_OnlineUpkeep.loadedMembers;
    Match_EndOnlineNotice();
    if (Net_IsLobbyOwner())
        Net_WriteLobbyPlayerCount();
    // The state is tested again because a member may have left between its confirmation and the
    // end of the wait.
    for (const int32_t r : loaded)
        if (&g_LobbyMembers[size_t(r)] != local && (g_LobbyMembers[size_t(r)].state == 1 || g_LobbyMembers[size_t(r)].state == 2))
            Net_SendMemberInfoToMembers(r);
    return true;
}

bool Net_ReadClientLoadNotes()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    // Takes at most one info message per call; others wait for the next call.
    const ENetRead r = Net_ReadChannelPacket(kMemberInfoChannel, kMemberInfoMessageBytes, b, sender);
    if (r == ENetRead::Read && Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(b.data()))) {
        SMemberInfo block{};
        std::copy(b.begin() + 8, b.end(), block.begin());
        if (Net_ApplyMemberInfo(block)) {
            SLobbyMember& m = g_LobbyMembers[size_t(Net_MemberRecordOfSlot(block[0]))];
            // The arrival of the block counts as proof of loading, whatever flags it carried.
            if (m.state == 2)
                m.loadFlags[0] = m.loadFlags[1] = m.inMatch = 1;
        }
    }
    // Wider than the host's test: a spectator with flags 0 and 0 keeps a client waiting but not
    // the host, while 1 and 0 keeps both waiting.
    const bool waiting = std::any_of(g_LobbyMembers.begin(), g_LobbyMembers.end(),
                                     [](const SLobbyMember& m) { return m.state == 2 && !(m.loadFlags[0] && m.loadFlags[1]); });
    if (Net_IsLobbyOwner())
        Net_WriteLobbyPlayerCount();
    if (waiting)
        return false;
    Match_EndOnlineNotice();
    return true;
}

void Net_AnnounceSeatTakeover(int record, int seatNumber)
{
    // The record must be a valid index; it is not checked here.
    Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERTAKEOVER", Text_DecodePlayerName(g_LobbyMembers[size_t(record)].nameCode),
                             seatNumber);
}

void Net_SendSeatAnswerToMembers(int memberSlot, int seat)
{
    const SSeatAnswerMessage answer = Net_MakeSeatAnswer(memberSlot, uint16_t(seat), g_SessionId);
    const SLobbyMember* local = Net_GetLocalMember();
    // The member who asked is not skipped, so it gets its answer by the same message as the
    // others.
    for (const SLobbyMember& m : g_LobbyMembers)
        if (&m != local && m.steamId != 0 && (m.state == 1 || m.state == 2))
            Net_SendGamePacket(m.steamId, answer.data(), kSeatAnswerBytes, kSeatAnswerChannel);
}

bool Net_SendSeatRefusal(int memberSlot, int record)
{
    // kSeatRefused takes the place of the seat number, and only the member who asked is told.
    const SSeatAnswerMessage answer = Net_MakeSeatAnswer(memberSlot, kSeatRefused, g_SessionId);
    return Net_SendGamePacket(g_LobbyMembers[size_t(record)].steamId, answer.data(), kSeatAnswerBytes, kSeatAnswerChannel);
}

int Net_SendSnapshotsToJoiningMembers()
{
    const uint64_t now = g_FrameTickCount;
    SLobbyMember* local = Net_GetLocalMember();
    int counted = 0;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        SLobbyMember& m = g_LobbyMembers[i];
        // The first load flag keeps a spectator from being sent a second snapshot.
        if (m.state != 2 || m.loadFlags[0])
            continue;
        if (g_IsMatchHost) {
            if (&m == local)
                continue;
            if (Net_SendStateSnapshot(m.steamId)) {
                m.loadFlags[0] = m.inMatch = 1;
                // The silence limit counts from the snapshot, not from before it.
                m.lastHeardTime = now;
                ++counted;
            } else {
                const int slot = Net_SlotOfMemberRecord(int(i));
                Room_FreeMemberSlot(slot);
                // Sent after the record is freed, because the message is built from the table and
                // must show it as free.
                Net_SendMemberInfoToMembers(int(i));
                for (SLobbyMember& other : g_LobbyMembers)
                    other.lastHeardTime = now;
            }
        } else if (&m != local) {
            m.lastHeardTime = now;
            if (local)
                local->lastHeardTime = now;
            // A client sets no flag here, so it counts the same spectator on each call until the
            // host's info arrives.
            ++counted;
        }
    }
    return counted;
}
