// The panel-state message that follows the full-state snapshot (channel 27): u16 total length,
// u16 session id, then eight sections, each a u16 byte length and its records. Every record starts
// with the u16 index of its panel; the rest is that panel part's packed form (board/panel_packing.h).
//
//   section  record  content
//   1        6       one kind change (3 bytes, 1 spare)
//   2        6       one card object lying on the panel
//   3        90      the card placed on the panel, when there is one
//   4        4       the bomb, when one lies there
//   5        12      the second placed item, when there is one (8 bytes, 2 spare)
//   6        4       one chocolate chip (1 byte, 1 spare)
//   7        4       the snow pile's level and next level, when the panel has snow
//   8        8       every real panel: turns since its last visit (i32), visited flag, 1 spare
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kPanelStateSections = 8;
constexpr std::size_t kPanelStateRecordBytes[kPanelStateSections] = {6, 6, 90, 4, 12, 4, 4, 8};

// The records of one message, section by section, each a whole number of records.
struct SPanelStateLists {
    std::vector<uint8_t> sections[kPanelStateSections];
};

// The host's message for the board as it is now, with this session's id.
std::vector<uint8_t> Net_BuildPanelState();
// Splits a message into its sections. False (lists emptied, logged) when the total length is not
// the message's size, a section runs past the end or is not a whole number of records, or bytes
// are left over.
bool Net_ParsePanelState(const uint8_t* data, std::size_t size, SPanelStateLists& lists);
// A member: reads the message waiting on channel 27. It counts only from the session's host and
// with this session's id; anything else is read and dropped (false).
bool Net_ReadPanelState(SPanelStateLists& lists);
// Clears the board's panel parts and applies the records to the panels they name; records of an
// index that is not a real panel of the board, or that do not unpack, are skipped (logged).
void Net_ApplyPanelState(const SPanelStateLists& lists);

// The panel state a member received with its snapshot, applied by the match set-up.
extern SPanelStateLists g_SnapshotPanelState;
