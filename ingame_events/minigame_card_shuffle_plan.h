// The card shuffle's plan: every card's list of moves, computed by the machine that controls the
// player from the game's generator (ingame_events/minigame_card_shuffle.h plays it).
//
// The planner simulates the row: a chain starts by lifting one card out of its slot towards
// another; a card arriving at an occupied slot sends its occupant on to a free one a little later,
// and so on until a card lands in the lifted card's slot. Chains follow one another, each move a
// little quicker than the last, until 40 moves were made; then only moves into empty slots are
// made until every slot holds a card again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/random.h"

// One planned move of a card: when it starts (whole milliseconds of the shuffle phase's clock),
// the slot it travels to and how long it takes (whole milliseconds).
struct SCardShuffleMove {
    float startTime = 0.0f;
    int32_t slot = 0;
    float duration = 0.0f;
};

// The shuffle plan: each card's moves in order, by deal index.
using CardShufflePlan = std::vector<std::vector<SCardShuffleMove>>;

// How a planning went: the passes of the simulation it took, and whether it stopped at the cap.
struct SCardShufflePlanRun {
    int32_t passes = 0;
    bool capped = false;
};
// Passes after which a plan ends as it stands, complete or not.
constexpr int32_t kShufflePlanPassCap = 20000;

// Plans the shuffle of `count` cards (4..6) drawing from the generator, which it leaves where the
// plan's last draw left it.
CardShufflePlan Minigame_PlanShuffle(SRandomGenerator& rng, int count, SCardShufflePlanRun* run = nullptr);
// The same from a generator freshly seeded with `seed`.
CardShufflePlan Minigame_PlanShuffle(uint16_t seed, int count, SCardShufflePlanRun* run = nullptr);
// The number of moves of a plan.
int Minigame_CountShuffleMoves(const CardShufflePlan& plan);

