// What the match asks of the online protocol (online/) outside its upkeep: to watch the lobby's
// member count while the match runs online and the room's once the results are up, to rebuild a
// resumed match from the snapshot the room received (the board, the players, the extra players,
// the co-op bosses or the snow castles, the panels) and tell the host it loaded, and to hand a
// seat over to the member who takes it. The start-up installs the protocol's calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no protocol:
// nothing is watched, applied or handed over.
#pragma once

struct SOnlineMatchCalls {
    void (*watchLobbyMembers)() = nullptr;
    void (*watchRoomMembers)() = nullptr;
    void (*applyResumeSnapshot)() = nullptr;
    void (*applySeatTakeover)(int slot, int player) = nullptr;
};

void Match_SetOnlineMatchCalls(const SOnlineMatchCalls& calls);
void Match_WatchLobbyMembers();
void Match_WatchRoomMembers();
void Match_ApplyResumeSnapshot();
void Match_ApplySeatTakeover(int slot, int player);
