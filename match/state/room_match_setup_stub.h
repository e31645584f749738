// Stand-ins for what the room hands the match, until the room is built (docs/stubs.md): the card
// order of the draw pile, the resume flag, the board-event setting and the neutral-unit variant.
// The room fills them before it switches to the match; tests fill them through the match fixture.
#pragma once

#include <cstdint>

// 48 byte indices (54 in game mode 1): a permutation of the card pool, the same on every peer
// (the room's drawPileOrder, 56 bytes).
constexpr int kMatchCardOrderSize = 56;
extern uint8_t g_MatchCardOrder[kMatchCardOrderSize];
// The match is being rejoined from a stored state snapshot.
extern uint8_t g_ResumeMatch;
// The room's board-events setting and the three board events chosen for the match: the match
// state's own fields (one storage).
struct SRoomBoardEvents {
    uint8_t& on;
    int16_t& first;
    int16_t& second;
    int16_t& third;
};
extern SRoomBoardEvents g_RoomBoardEvents;
extern int16_t g_RoomNpcVariant;
// The room's rule of no time limit for online turns.
extern uint8_t g_RoomNoTimeLimit;
