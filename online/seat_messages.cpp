/*
 * Carries out the exchange by which a member takes over a seat of a running match.
 * Net_ReceiveSeatMessages picks one direction from g_IsMatchHost: the host drains requests, a
 * client drains answers. Either loop takes one packet at a time, checks its sender, session and
 * member, and shows the outcome through g_OnlineMatchNotice, which also holds back further
 * requests on the host. The two Net_Make functions write the byte layouts these loops take apart,
 * so a field that moves must move in both places.
 */
#include "online/seat_messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "online/match_members.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

// Accepts at most one request per call: raising kind 12 makes the test at the top of the loop end
// the next pass. A refused or dropped packet raises nothing, so the loop goes on to the request
// behind it.
void ReceiveRequests()
{
    for (;;) {
        if (g_OnlineMatchNotice.kind != 0)
            return; // the next request waits until this notice has ended
        std::vector<uint8_t> b;
        uint64_t sender = 0;
        const ENetRead r = Net_ReadChannelPacket(kSeatRequestChannel, kSeatRequestBytes, b, sender);
        if (r == ENetRead::None)
            return;
        if (r == ENetRead::Dropped)
            continue;
        const int slot = Match_GetLeU16(&b[0]);
        const int record = Net_MemberRecordOfPeerSlot(slot);
        // The record test must stand before the state test, since a negative record would become a
        // huge index.
        if (!Net_IsValidSessionPacket(sender, slot, Match_GetLeU16(&b[2])) || record < 0 ||
            g_LobbyMembers[size_t(record)].state != 2) {
            Eng_DebugLog("Seat request refused: slot %d.\n", slot);
            continue;
        }
        g_OnlineMatchNotice.kind = 12;
        g_OnlineMatchNotice.member = slot;
        g_OnlineMatchNotice.updatesSinceRaised = 0;
        // Copies what follows slot and session: 24 - 4 = 20 bytes, which the notice's request
        // array must have room for.
        std::copy(b.begin() + 4, b.end(), g_OnlineMatchNotice.request);
        Snd_PlayEffect(10);
    }
}

void ReceiveAnswers()
{
    for (;;) {
        std::vector<uint8_t> b;
        uint64_t sender = 0;
        const ENetRead r = Net_ReadChannelPacket(kSeatAnswerChannel, kSeatAnswerBytes, b, sender);
        if (r == ENetRead::None)
            return;
        if (r == ENetRead::Dropped)
            continue;
        const int member = Match_GetLeU16(&b[0]);
        const uint16_t seat = Match_GetLeU16(&b[2]);
        if (!Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(&b[4]))) {
            Eng_DebugLog("Seat answer refused: not from the host of this session.\n");
            continue;
        }
        // Any seat past the four players means the request was not granted (the host sends 0xFFFF).
        if (seat > 3) {
            // A refusal matters to its requester alone; other clients pass over it and keep their
            // own notice.
            if (member != g_LocalPlayer)
                continue;
            g_OnlineMatchNotice.kind = 4;
            g_OnlineMatchNotice.member = 0;
            g_OnlineMatchNotice.updatesSinceRaised = 0;
            if (SLobbyMember* local = Net_GetLocalMember())
                local->lastRequestTime = g_FrameTickCount;
            Snd_PlayEffect(2);
            continue;
        }
        const int record = Net_MemberRecordOfPeerSlot(member);
        if (!Match_IsValidPlayerIndex(seat) || record < 0) {
            Eng_DebugLog("Seat answer refused: seat %u for member %d.\n", unsigned(seat), member);
            continue;
        }
        // The chat names only the members of the first eight records.
        if (record <= 7)
            Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERTAKEOVER",
                                     Text_DecodePlayerName(g_LobbyMembers[size_t(record)].nameCode), g_Players[seat].turnSlot + 1);
        // Holds the slot id, not the record index: the member in record 4 is stored as 54.
        g_Players[seat].takeoverMember = member;
        // Runs for a seat given to any member, so this client's notice ends even when somebody
        // else got the seat.
        Net_ClearOnlineMatchNotice(g_OnlineMatchNotice);
        if (member == g_LocalPlayer)
            g_LocalTakingOverSeat = 1;
        Snd_PlayEffect(20);
    }
}

} // namespace

SSeatRequestMessage Net_MakeSeatRequest(int slot, uint16_t session)
{
    SSeatRequestMessage m{};
    Match_PutLe16(&m[0], uint16_t(slot));
    Match_PutLe16(&m[2], session);
    // Sets the low byte of nine 16-bit values, at offsets 4, 6 and so on up to 20; bytes 22 and 23
    // stay zero from the initialisation.
    for (int k = 0; k < 9; ++k)
        m[size_t(4 + 2 * k)] = 1;
    return m;
}

// The session sits at offset 4 here but at offset 2 in a request, because the seat comes between.
SSeatAnswerMessage Net_MakeSeatAnswer(int memberSlot, uint16_t seat, uint16_t session)
{
    SSeatAnswerMessage m{};
    Match_PutLe16(&m[0], uint16_t(memberSlot));
    Match_PutLe16(&m[2], seat);
    Match_PutLe16(&m[4], session);
    return m;
}

void Net_ReceiveSeatMessages()
{
    if (g_IsMatchHost)
        ReceiveRequests();
    else
        ReceiveAnswers();
}
