// The sending side of the session's packets: this machine's own user id, which the packets it
// sends carry and which no packet it takes may come from (match/state/online_session.h checks the
// senders).
#pragma once

#include <cstdint>

// This machine's own user id (0 while the platform services do not run).
uint64_t Net_GetLocalSteamId();
