// A resumed match rebuilt from the full-state snapshot the room received from the host
// (g_Room.snapshot, handed in by the start-up's wiring).
#pragma once

struct SStateSnapshot;

// The board, the players (four blocks and the extra players), the co-op bosses' state or the
// snow castles by the game mode, the panels' state; then the loaded message to the host.
void Net_ApplyResumeSnapshot(const SStateSnapshot& snapshot);
