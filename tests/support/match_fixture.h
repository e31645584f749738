// Sets up a match from a plain description, the way the room does before it switches to the
// match scene: the four seats with their units, looks, decks and controllers, the field, the game
// mode and rules, and the seed that every random choice of the room follows (the card order and
// the turn and home orders). Then runs the match setup.
//
// The field is either an official one (needs the kit's field list, loaded by the caller) or a
// small grid of the test's own, installed as entry 0 of the field list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"

namespace testsupport {

struct SMatchSeat {
    int32_t unitId = 100;
    int32_t controllerKind = 3; // a computer player decided here
    SUnitLook looks[2];
    // Empty: the unit's starting deck (drawn with the C library's generator, seeded by the seed).
    std::vector<int32_t> deck;
    std::string name = "CPU";
    int32_t teamId = -1;
    int32_t coopRole = 0;
};

struct SMatchGrid {
    int width = 0;
    int height = 0;
    std::vector<int32_t> kinds;   // one per cell, row by row
    std::vector<int32_t> arrows;  // empty: no arrows
};

struct SMatchDescription {
    std::vector<SMatchSeat> seats = std::vector<SMatchSeat>(4);
    int fieldNumber = -1;  // an official field; -1 takes the grid
    SMatchGrid grid;
    int32_t gameMode = 0;
    bool boardEventsOn = false;
    int16_t boardEvents[3] = {0, 0, 0};
    int16_t npcVariant = 0;
    uint32_t seed = 1;
    // Given orders replace the ones the seed draws (-1: drawn).
    std::vector<int32_t> turnSlots;
    std::vector<int32_t> homeSlots;
    std::vector<uint8_t> cardOrder; // empty: drawn from the seed
    // The match is resumed from the snapshot the room holds (g_Room.snapshot).
    bool resume = false;
};

// What the match asks of the layers above the core (match/*_calls.h, match/state/*_queries.h and
// the like) is left at the core's null defaults unless the test program names an installer: the
// programs of the upper layers install the services they link, as the start-up does
// (shell/startup/match_services.h). ClearMatchForTest runs it after the core's own hooks.
void SetMatchServicesInstaller(void (*install)());
// A 7 x 7 ring of plain panels (a clockwise loop one cell in) with the four homes on its corners.
SMatchGrid RingGrid();
// The unit, card and outfit tables, built once per test program.
void BuildDatabaseOnce();
// Clears what a match leaves behind that the setup itself does not reset (players, field list
// entry of the grid, room values), so that a test starts from a fresh process's state.
void ClearMatchForTest();
// Fills the room's values from the description and runs the match setup.
void SetUpMatch(const SMatchDescription& description);
// The card order the room draws for a seed: a permutation of n indices (our own generator).
std::vector<uint8_t> DrawCardOrder(uint32_t seed, int n);

} // namespace testsupport
