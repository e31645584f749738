// A hash of the match records that every machine of a match must agree on: the players, the
// piles, the neutral units, the board, the effects, the turn flow and the seed. Display values
// (shown counters, positions on screen, animation phases) are left out, so two runs of the same
// match hash alike whether or not they are drawn.
#pragma once

#include <cstdint>
#include <string>

uint64_t Match_ComputeStateHash();
// The same without the controller kinds and auto-play, which differ from machine to machine (the
// seat decided here on one machine waits for its messages on the others): equal on every machine
// of an online match whose machines are in step.
uint64_t Match_ComputeSharedStateHash();
// What goes into the shared hash, section by section (one line each, with the values that go in
// and the section's share of the hash; the board's values are left out): for finding which state
// two machines disagree on.
std::string Match_DumpSharedState();

// The shared hash of the state a chapter began with: noted at the first update of the chapter's
// start phase, before anything of that update runs, so it is the same on every machine of an online
// match in step. A look from outside after a frame's updates may fall after the host drew the
// chapter's seed, or before a client took the host's discard pile, and differ between machines.
struct SChapterStartState {
    int32_t chapter = 0; // 0: none noted yet
    uint64_t sharedHash = 0;
    std::string dump; // Match_DumpSharedState's, when dumps are kept
};
void Match_NoteChapterStartState();
const SChapterStartState& Match_GetChapterStartState();
void Match_KeepChapterStartDumps(bool keep);
