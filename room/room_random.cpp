/*
 * Steps one shared 32-bit linear congruential state, wrapping on overflow, and returns its bits 16
 * to 30: from state 1 the next state is 2745024 and the draw is 41.
 */
#include "room/room_random.h"

#include "engine/random.h"

#include <ctime>

namespace {

uint32_t g_RoomRandomState = 1;

} // namespace

int32_t Room_Rand()
{
    g_RoomRandomState = g_RoomRandomState * 214013u + 2531011u;
    return int32_t((g_RoomRandomState >> 16) & uint32_t(kRoomRandMax));
}

void Room_SeedRandom(uint32_t seed)
{
    g_RoomRandomState = seed;
}

void Room_SeedRandomFromClock()
{
    Room_SeedRandom(uint32_t(Eng_ClockSeed()));
}
