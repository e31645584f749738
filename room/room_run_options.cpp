/*
 * Applies the program's seed and field options to the room. Room_ApplyRunSeed hands back the seed,
 * which Room_OrderSeatsFromRunSeed takes to derive the seating and draw pile without consuming
 * numbers from the shared generators.
 */
#include "room/room_run_options.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/player_records.h"
#include "platform/win32/program_options.h"
#include "room/room_random.h"

bool Room_ApplyRunSeed(uint32_t& seed)
{
    const SProgramOptions& options = Win32_GetProgramOptions();
    seed = options.roomSeeded ? options.roomSeed : 0;
    if (!options.roomSeeded)
        return false;
    Room_SeedRandom(seed);
    g_Random.Seed(seed);
    std::srand(seed);
    Eng_FixClockSeed(seed);
    return true;
}

void Room_OrderSeatsFromRunSeed(uint32_t seed)
{
    SMersenneTwister rng(seed);
    // The three shuffles share one generator, so their order is part of the result: swapping them
    // would give other seats and piles for the same seed.
    std::vector<int32_t> turns = {0, 1, 2, 3}, homes = {0, 1, 2, 3};
    Eng_ShuffleWith(rng, turns);
    Eng_ShuffleWith(rng, homes);
    for (size_t i = 0; i < g_Players.size(); ++i) {
        // Players past the fourth keep their own index as turn slot and share home slot 4, outside
        // the shuffled 0..3.
        g_Players[i].turnSlot = i < 4 ? turns[i] : int32_t(i);
        g_Players[i].homeSlot = i < 4 ? homes[i] : 4;
    }
    std::vector<uint8_t> order(48);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint8_t(i);
    Eng_ShuffleWith(rng, order);
    std::copy(order.begin(), order.end(), g_Room.drawPileOrder);
}

void Room_ApplyRunField()
{
    const int field = Win32_GetProgramOptions().roomField;
    // A negative number means no field was asked for.
    if (field < 0)
        return;
    if (!Board_IsFieldPlayable(field)) {
        Eng_DebugLog("Room: field %d cannot be played; the room's choice stays\n", field);
        return;
    }
    g_MatchFieldNumber = field;
}
