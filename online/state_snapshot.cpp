/*
 * Brings a member into a running match by copying the host's state into one fixed-size packet and
 * following it with messages for what has no place there. Net_SendStateSnapshot builds the packet,
 * sends it and goes on to the panel state and the extra players, in that order.
 * Net_ReadStateSnapshot takes the packet on the member's side, and Net_SendLoadedMessage reports
 * back to the host. The session id at the front ties each packet to the current session.
 */
#include "online/state_snapshot.h"

#include <algorithm>
#include <vector>

#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "online/game_setup_block.h"
#include "online/match_members.h"
#include "online/player_slot_block.h"
#include "online/snapshot_board_block.h"
#include "online/snapshot_extra_players.h"
#include "online/snapshot_panel_state.h"
#include "online/snapshot_player_block.h"
#include "online/steam/game_packet_transport.h"
#include "seasonal/coop_boss_state.h"

namespace {

constexpr int32_t kSnapshotChannel = 25;
constexpr int32_t kPanelStateChannel = 27;

} // namespace

// `player` must be 0..3 and is not checked here. Block 3 runs from 1932 + 3 * 354 = 2994 to 3348,
// where the snow-castle state begins, so an index of 4 would point into that.
uint8_t* SStateSnapshot::PlayerBlock(int player)
{
    return bytes + kSnapshotPlayerBlocksAt + kPlayerBlockBytes * std::size_t(player);
}

const uint8_t* SStateSnapshot::PlayerBlock(int player) const
{
    return bytes + kSnapshotPlayerBlocksAt + kPlayerBlockBytes * std::size_t(player);
}

void Net_InitStateSnapshot(SStateSnapshot& snapshot)
{
    for (uint8_t& b : snapshot.bytes)
        b = 0;
    Net_InitBoardBlock(snapshot.BoardBlock());
    for (int i = 0; i < 4; ++i)
        Net_InitPlayerBlock(snapshot.PlayerBlock(i));
}

void Net_BuildStateSnapshot(SStateSnapshot& snapshot)
{
    Net_InitStateSnapshot(snapshot);
    Match_PutLe16(snapshot.bytes, g_SessionId);
    const SPlayerSlotsBlock slots = Net_BuildPlayerSlots(kSlotsMatchSpectator, 0);
    std::copy(slots.begin(), slots.end(), snapshot.bytes + kSnapshotPlayerSlotsAt);
    // The match is under way: its field and events are the drawn ones, and so are the room's here.
    const int16_t roomEvents[3] = {g_RoomBoardEvents.first, g_RoomBoardEvents.second, g_RoomBoardEvents.third};
    const SGameSetupBlock setup = Net_BuildGameSetup(false, roomEvents);
    std::copy(setup.begin(), setup.end(), snapshot.bytes + kSnapshotGameSetupAt);
    Net_PackBoardBlock(snapshot.BoardBlock());
    // Records from 4 on have no block in the packet. With fewer than four players, the remaining
    // blocks keep the initial form set above.
    for (std::size_t i = 0; i < g_Players.size() && i < 4; ++i)
        Net_PackPlayerBlock(snapshot.PlayerBlock(int(i)), g_Players[i]);
    if (g_GameMode == GameModeSnowCastle)
        if (const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent())
            event->WriteCastles(snapshot.bytes + kSnapshotSnowStateAt);
}

bool Net_SendStateSnapshot(uint64_t member)
{
    if (member == 0)
        return false;
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    if (!Net_SendGamePacket(member, snapshot.bytes, uint32_t(kStateSnapshotBytes), kSnapshotChannel))
        return false;
    const std::vector<uint8_t> panels = Net_BuildPanelState();
    // The limit is the largest value the message's u16 length field can state. The snapshot has
    // already gone out here, so false does not mean that nothing was sent.
    if (panels.size() > 0xFFFF || !Net_SendGamePacket(member, panels.data(), uint32_t(panels.size()), kPanelStateChannel))
        return false;
    // The bosses' planning lists first; the extra players' records only when those went out.
    if (g_GameMode == GameModeCoopBoss && !Season_SendCoopBossState(member))
        return true;
    // The result stays true from here on: it reports on the snapshot and the panel state.
    Net_SendExtraPlayers(member);
    return true;
}

bool Net_SendLoadedMessage()
{
    if (g_HostSteamId == 0)
        return false;
    SGamePacket loaded = Match_MakeGameMessage(kLoadedMessageKind);
    Match_StampGameMessage(loaded, g_SessionId, 0);
    return Net_SendGamePacket(g_HostSteamId, loaded.data(), uint32_t(loaded.size()), kLoadedChannel);
}

bool Net_ReadStateSnapshot(SStateSnapshot& snapshot)
{
    // The extra byte lets a packet one byte too long arrive with its real size and fail the exact
    // size test below.
    std::vector<uint8_t> packet(kStateSnapshotBytes + 1);
    uint32_t size = 0;
    uint64_t sender = 0;
    if (!Net_ReadGamePacket(packet.data(), uint32_t(packet.size()), &size, &sender, kSnapshotChannel))
        return false;
    if (size != kStateSnapshotBytes || sender != g_HostSteamId ||
        !Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(packet.data()))) {
        Eng_DebugLog("Snapshot of %u bytes from %llu dropped\n", size, (unsigned long long)sender);
        return false;
    }
    std::copy(packet.begin(), packet.begin() + std::ptrdiff_t(kStateSnapshotBytes), snapshot.bytes);
    return true;
}
