// Save files made for tests: user.dat bytes with chosen slots (a name, a unit in two looks, star
// and card counts) and seasonal records, built with the game's own encoder; and the seasonal
// records a save file holds, read back with the game's own reader.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/unit_look.h"
#include "shell/event_rewards.h"
#include "shell/save_data.h"

namespace testsupport {

// A seasonal event's save record: the event of `id` as a fresh one (Reset), with this progress,
// completed mark and the record words given (index 0..3 and value, e.g. the spring event's
// encounter chance is word 0, its parts found the bits of word 2).
struct SFixtureEvent {
    int32_t id = 0;
    int32_t progress = -1;
    bool completed = false;
    std::vector<std::pair<int, int64_t>> words;
};

struct SFixtureSlot {
    bool used = false;
    std::string name;    // letters of the name code's alphabet, at most 10
    int32_t unit = 100;
    SUnitLook looks[2];
    int32_t stars = 0;
    int32_t cards = 0;   // owned cards
    std::vector<int32_t> homeMarks; // home marks the file owns (they are the account's, not the slot's)
    int32_t vorns = 0;              // the account's vorns (the last used slot's value that is not 0)
    // Cards the slot owns besides a new game's own (`cards` is not used then); the first ten are
    // its unit's saved deck 1.
    std::vector<int32_t> savedDeck;
    // Campaign stages the slot has reached, besides a new game's own.
    std::vector<SStageProgress> stages;
    // Campaign stages reached besides a new game's first one, with their clear marks.
    std::vector<SStageProgress> progress;
    // Seasonal records the file holds (the account's, as the home marks are); the events not
    // named are written as the test program holds them.
    std::vector<SFixtureEvent> events;
    // Event rewards the account owns, granted as an event grants them (looks, dice, home marks).
    std::vector<SEventReward> rewards;
};

// The bytes of a user.dat with the three slots and the last-used slot (-1 none).
std::string MakeSaveFile(const std::vector<SFixtureSlot>& slots, int lastSlot);
// Writes them as `path`; false when the file cannot be written.
bool WriteSaveFile(const std::string& path, const std::vector<SFixtureSlot>& slots, int lastSlot);
// The record of event `id` (words 0..3 all given) in the user.dat of `folder`, read as the game
// reads the file; false when there is no such file or event. The program's own events and save
// image are left as they were.
bool ReadSaveFileEvent(const std::string& folder, int32_t id, SFixtureEvent& out);

} // namespace testsupport
