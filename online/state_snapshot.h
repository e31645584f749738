// The full-state snapshot of a running match, which the host sends a member who comes into it:
// the fixed 8760-byte packet (channel 25), then the panel-state message (channel 27,
// online/snapshot_panel_state.h).
//
//   0 u16 session id, 2: 6 spare bytes
//   8 the player-slot block of an in-match join (584 bytes, kind 5), 592 the game set-up block
//     (298 bytes)
//   890 the board block (online/snapshot_board_block.h)
//   1932 the player blocks of records 0..3 (354 bytes each, online/snapshot_player_block.h)
//   3348 the snow-castle mode's state (up to 5412 bytes, written by that mode's event)
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kStateSnapshotBytes = 8760;
constexpr std::size_t kSnapshotPlayerSlotsAt = 8;
constexpr std::size_t kSnapshotGameSetupAt = 592;
constexpr std::size_t kSnapshotBoardBlockAt = 890;
constexpr std::size_t kSnapshotPlayerBlocksAt = 1932;
constexpr std::size_t kSnapshotSnowStateAt = 3348;

struct SStateSnapshot {
    uint8_t bytes[kStateSnapshotBytes] = {};

    uint8_t* BoardBlock() { return bytes + kSnapshotBoardBlockAt; }
    const uint8_t* BoardBlock() const { return bytes + kSnapshotBoardBlockAt; }
    uint8_t* PlayerBlock(int player);
    const uint8_t* PlayerBlock(int player) const;
};

// Empty packed status effects, board events and neutral units in their initial forms, zeros
// elsewhere.
void Net_InitStateSnapshot(SStateSnapshot& snapshot);
// The snapshot of the running match: this session's id, the board block, a player block for each
// of records 0..3 that exists.
void Net_BuildStateSnapshot(SStateSnapshot& snapshot);
// The host: the snapshot to the member (channel 25), and when that went out, the panel state
// (channel 27). True when both were sent; nothing more is sent once the snapshot's send failed.
bool Net_SendStateSnapshot(uint64_t member);
// A member: reads the snapshot waiting on channel 25. It counts only from the session's host, in
// its full size and with this session's id; anything else is read and dropped (false, the
// snapshot unchanged).
bool Net_ReadStateSnapshot(SStateSnapshot& snapshot);
constexpr int32_t kLoadedMessageKind = 4;
// A member whose match was set up from a snapshot: the 592-byte in-match message of kind 4 to the
// host (channel 28), with this session's id; false when it was not sent.
bool Net_SendLoadedMessage();
