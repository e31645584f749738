// Starting the platform service on demand: the program beside the game, started detached so it
// outlives the copy that started it and serves the others.
#pragma once

#include <cstdint>
#include <string>

// True for 127.0.0.1 (any 127.x.y.z) and "localhost".
bool Service_IsLoopback(const std::string& host);
// vesk-service in the folder of the running program.
std::string Service_ProgramPath();
// Starts `program` listening on host:port in a session of its own (its log lines appended to
// $XDG_RUNTIME_DIR/vesk-service.log);
// false when it could not be started.
bool Service_StartDetached(const std::string& program, const std::string& host, uint16_t port);
