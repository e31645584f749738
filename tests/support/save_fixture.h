// Save files made for tests: user.dat bytes with chosen slots (a name, a unit in two looks, star
// and card counts), built with the game's own encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "shell/save_data.h"

namespace testsupport {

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
};

// The bytes of a user.dat with the three slots and the last-used slot (-1 none).
std::string MakeSaveFile(const std::vector<SFixtureSlot>& slots, int lastSlot);
// Writes them as `path`; false when the file cannot be written.
bool WriteSaveFile(const std::string& path, const std::vector<SFixtureSlot>& slots, int lastSlot);

} // namespace testsupport
