/*
 * Rebuilds a running match from a received snapshot part by part, choosing the extra state by game
 * mode. The panels come from the global g_SnapshotPanelState, not from the argument, so it must be
 * filled before the call.
 */
#include "online/resume_snapshot.h"

#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "online/snapshot_board_block.h"
#include "online/snapshot_extra_players.h"
#include "online/snapshot_panel_state.h"
#include "online/snapshot_player_block.h"
#include "online/state_snapshot.h"
#include "seasonal/coop_boss_state.h"

void Net_ApplyResumeSnapshot(const SStateSnapshot& snapshot)
{
    Net_ApplyBoardBlock(snapshot.BoardBlock());
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        Net_ApplyPlayerBlock(snapshot.PlayerBlock(int(i)), int(i));
    Net_ReadExtraPlayers();
    if (g_GameMode == GameModeCoopBoss) {
        Season_ReceiveCoopBossState();
    } else if (g_GameMode == GameModeSnowCastle) {
        if (CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent())
            event->ReadCastles(snapshot.bytes + kSnapshotSnowStateAt);
    }
    Net_ApplyPanelState(g_SnapshotPanelState);
    // Sent last, so the host hears of the loading only after every part has been applied.
    Net_SendLoadedMessage();
}
