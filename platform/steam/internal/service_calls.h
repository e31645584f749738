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

// A packet a client sends (the arguments of a SendPacket call, or a Send frame): read, checked
// and handed to the services. `to`, `channel` and `size` say what was read, `refusal` why a
// well-formed packet was not relayed (logged when the packet is over the cap or on a negative
// channel).
struct SServiceSend {
    SteamId to = 0;
    int32_t channel = 0;
    uint32_t size = 0;
    std::string refusal;
};
enum class EServiceSendResult { BadFrame, Sent, Refused };
EServiceSendResult Service_RunSend(ISteamServices& services, CWireReader& r, SServiceSend* send,
                                   const ServiceLog& log);
