// Whole matches of four computer players inside the test process: the kit's official fields on
// the null device, the room's values from a seed (units, decks, orders), and the match scene
// updated until a player has won. Every card a computer plays is recorded with its cost, the
// user's stars before and after and the target it chose.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/match_fixture.h"

namespace testsupport {

// Mounts the kit's archives and builds the official field list and the game tables, once per
// process; a later call builds the field list again (and restarts the test Steam services) when a
// test's clearing took it. False when the kit's data is missing.
bool LoadOfficialFieldsOnce();

struct SCpuCardPlay {
    int32_t card = 0;
    int user = -1;
    int32_t cost = 0;        // the star cost just before the play
    int32_t starsBefore = 0;
    int32_t starsAfter = 0;
    bool costWaived = false; // the user held status 1004 or field effect 2562 was active
    int target = -1;         // the chosen player of a card with a target prompt, else -1
    bool targetOffered = false; // the prompt offered the chosen player
};

struct SCpuMatchResult {
    int winner = -1; // -1: no winner within the update limit
    int chapters = 0;
    int turns = 0;
    long updates = 0;
    uint64_t hash = 0;
    std::vector<SCpuCardPlay> plays;
    // The updates in which a computer took a decision of its turn (the action with its hand card,
    // a card's target, the destination of a move with its route search), and the time they took.
    int decisionUpdates = 0;
    double decisionSeconds = 0.0;
    // The first update after which a panel with something to animate was missing from the
    // board's update list (-1: never), and the updates that had a panel on it.
    long unlistedBusyPanelAt = -1;
    long updatesWithAwakePanels = 0;
};

// Whether the matches are watched after each update (on by default): their card plays recorded
// and the board's list of panels to update checked. The benchmark turns it off, so that it times
// the match alone.
void ObserveCpuMatches(bool on);

// Sets up a match of four computer players on official field `field` with the seed, in the game
// mode (3: against the co-op boss the match set-up creates; 4: the favourite candy kinds dealt
// 0..3 in seat order, as the room deals them).
void StartCpuMatch(int field, uint32_t seed, int gameMode = 0);
// The same with the seats, field and seed of the description (the seats' controllers as given).
void StartCpuMatchWith(const SMatchDescription& description);
// One update of the match scene (the frame's counters advanced as the shell does); true while
// the match is undecided.
bool UpdateCpuMatch();
// What the match set up last has counted so far.
const SCpuMatchResult& CurrentCpuMatch();
// Plays the match set up by StartCpuMatch to its winner, at most `maxUpdates` updates.
SCpuMatchResult FinishCpuMatch(long maxUpdates);
// Both at once.
SCpuMatchResult RunCpuMatch(int field, uint32_t seed, long maxUpdates);

} // namespace testsupport
