/*
 * Gives the flag its one definition, starting as not read.
 */
#include "online/steam_startup_stub.h"

uint8_t g_RoomStatsRead = 0;

