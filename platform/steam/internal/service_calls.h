// The calls a service client makes, run on the services of the user its connection signed in
// as: the arguments read from the frame, the results written into the reply.
#pragma once

#include <functional>
#include <string>

#include "platform/steam/service_wire.h"
#include "platform/steam/steam_services.h"

using ServiceLog = std::function<void(const std::string&)>;

// Runs one call. False when the frame is not a whole, well-formed call (nothing was run then,
// or the call read what it could); refusals of a well-formed call (a negative channel, a packet
// over the cap) are logged and answered as the services answer them.
bool Service_RunCall(ISteamServices& services, EServiceCall call, CWireReader& r, CWireWriter& w,
                     const ServiceLog& log);
// Calls that leave the getters' answers as they were (the mirror need not be looked at).
bool Service_CallKeepsMirror(EServiceCall call);
