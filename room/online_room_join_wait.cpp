/*
 * Runs the wait of a member whose room is already in a match, one call per room update from
 * OnlineRoom_UpdateMember. Each call walks a fixed chain: heartbeat out, host messages in, silence
 * test, snapshot, panel state. A stage that is not satisfied returns false, and the next update
 * starts the chain again. Progress lives in g_SpectatorJoin, and however the wait ends the whole
 * struct is cleared, so nothing is left over for the ordinary member page or the next join. The
 * snapshot has to be in before the panel state is even looked for.
 */
#include "room/online_room_join_wait.h"

#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "shell/game_globals.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/room_messages.h"
#include "room/room_match_start.h"
#include "room/room_session_lifecycle.h"
#include "online/snapshot_panel_state.h"
#include "online/state_snapshot.h"
#include "online/steam/game_packet_transport.h"
#include "shell/base/frame_globals.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"

SSpectatorJoin g_SpectatorJoin;

namespace {

constexpr int kBeatEveryUpdates = 100;

SLobbyMember* HostRecord()
{
    return g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size()
               ? &g_LobbyMembers[size_t(g_HostMemberIndex)]
               : nullptr;
}

// The host's channel-32 messages; false when the match has ended meanwhile.
bool ReadHostMessages()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    bool running = true;
    // The queue is emptied in one go, and a packet that fails a test is dropped for good. Sender 0
    // is turned away on its own because g_HostSteamId can itself be 0 and would then match.
    for (ENetRead r; (r = Net_ReadChannelPacket(kHeartbeatChannel, kHeartbeatBytes, b, sender)) != ENetRead::None;) {
        if (r != ENetRead::Read || sender == 0 || sender != g_HostSteamId)
            continue;
        const int16_t kind = Match_GetLeS16(&b[0]);
        const int16_t slot = Match_GetLeS16(&b[2]);
        const uint16_t tag = Match_GetLeU16(&b[4]), value = Match_GetLeU16(&b[6]);
        if ((kind == kDropLeftLobby || kind == kDropLostConnection) && tag == g_SessionId) {
            const int record = Net_MemberRecordOfSlot(slot);
            // A notice about the host itself, or about a slot with no record, is skipped, and the
            // continue also leaves lastHeardTime as it was.
            if (record < 0 || record == g_HostMemberIndex)
                continue;
            Net_DropMember(slot, kind);
            if (slot >= 0 && size_t(slot) < g_Players.size() && slot < 4)
                g_Players[size_t(slot)].seatState = 3;
        } else if (kind == kSessionChangeKind && (tag == g_SessionId || value == g_SessionId) && value != 0) {
            // The match ended before this member got into it: it waits in the room for the next.
            Net_AddSystemChatMessage("CHAT_SYSTEM_GAMEENDED");
            // Clearing midMatchJoin sends the next OnlineRoom_UpdateMember down the ordinary
            // member path. The loop still runs on, now judging later packets against the new
            // session id.
            g_SpectatorJoin = SSpectatorJoin();
            g_RoomInMatch = 0;
            g_SessionId = value;
            running = false;
        } else if (tag != g_SessionId) {
            continue;
        }
        if (SLobbyMember* host = HostRecord())
            host->lastHeardTime = g_FrameTickCount;
    }
    return running;
}

// The snapshot's player slots (as an in-match join sees them: a seat taken over shows its taking
// member) and the game set-up the match started with, applied as a member applies the host's room
// messages; the room keeps its own part of the set-up (the random field, the events as chosen).
void ApplySnapshotBlocks(const SStateSnapshot& snapshot)
{
    const SSlotApplyOutcome slots = Net_ApplyPlayerSlots(snapshot.bytes + kSnapshotPlayerSlotsAt, kPlayerSlotsBytes,
                                                         false, true, true);
    SGameSetup setup;
    const bool setupApplied = Net_ApplyGameSetup(snapshot.bytes + kSnapshotGameSetupAt, kGameSetupBytes, &setup);
    // The room's copies change only when the set-up was accepted, so a refused block leaves the
    // earlier random field and events standing.
    if (setupApplied) {
        g_RoomRandomFieldFlag = setup.randomField;
        for (int k = 0; k < 3; ++k)
            g_RoomSavedFieldEvents[k] = int16_t(setup.roomEvents[k]);
    }
    Eng_DebugLog("Room: the snapshot's player slots %s, its game set-up %s (hash %08x)\n",
                 slots.applied ? "applied" : "refused", setupApplied ? "applied" : "refused",
                 unsigned(Net_HashRoomBytes(snapshot.bytes + kSnapshotGameSetupAt, kGameSetupBytes)));
}

} // namespace

bool OnlineRoom_UpdateSpectatorJoin()
{
    if (g_Room.frameCounter % kBeatEveryUpdates == 0 && g_HostSteamId != 0) {
        const auto beat = Net_MakeHeartbeat(kWaitingSpectatorBeatKind, int16_t(g_LocalPlayer), g_SessionId, 0);
        Net_SendGamePacket(g_HostSteamId, beat.data(), kHeartbeatBytes, kHeartbeatChannel);
    }
    if (!ReadHostMessages())
        return false;
    Net_ReceiveMemberJoined();
    const SLobbyMember* host = HostRecord();
    // The messages are read before this test, so a packet that came in since the last update
    // renews lastHeardTime first. With lastHeardTime at 50000, the wait is given up once
    // g_FrameTickCount reaches 80000.
    if (!host || g_FrameTickCount - host->lastHeardTime >= kSpectatorHostSilenceMs) {
        Eng_DebugLog("The host fell silent while this member waited for its match.\n");
        g_SpectatorJoin = SSpectatorJoin();
        Net_EndMatchSession(false, 0, 3);
        return false;
    }
    // The flag keeps the snapshot from being read and applied a second time while the panel state
    // is still on its way.
    if (!g_SpectatorJoin.snapshotReceived) {
        if (!Net_ReadStateSnapshot(g_Room.snapshot))
            return false;
        ApplySnapshotBlocks(g_Room.snapshot);
        g_SpectatorJoin.snapshotReceived = 1;
        g_RoomStartFlag = 1;
    }
    if (!g_SpectatorJoin.panelStateReceived && Net_ReadPanelState(g_SnapshotPanelState))
        g_SpectatorJoin.panelStateReceived = 1;
    if (!g_SpectatorJoin.panelStateReceived)
        return false;
    g_SpectatorJoin = SSpectatorJoin();
    g_ResumeMatch = 1;
    return true;
}
