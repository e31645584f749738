// The meeting of --service-check (process tests of the platform service): the copy that hosts
// makes a public lobby whose "check" is the name given, the copies that join find it by that
// name, and every member sends each other member it sees numbered packets through the transport
// object, on several channels and of several sizes (8 bytes to 64 KiB). What arrives is logged
// with the sender the service stamped, and whether it came in order; so are the lobby's
// departures and its owner.
#pragma once

#include <cstdint>

constexpr int32_t kServiceCheckPackets = 16;

// Runs one frame of the meeting (nothing without the option or while the services do not run).
void Net_UpdateServiceCheck(uint64_t nowMs);
