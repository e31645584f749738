// A frame a client of the platform service sends, whatever its bytes, read as the service reads
// it: a call, or a packet sent without waiting, runs on the signed-in user's services only when
// it read whole and to its end (a packet over the cap is refused unread), and a notification or
// item list the service sends reads within its bytes. Nothing crashes or reads past the frame.
// The core is made afresh every so often, so what the calls leave does not pile up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/steam/internal/service_calls.h"
#include "platform/steam/service_core.h"
#include "platform/steam/service_wire.h"
#include "platform/steam/steam_types.h"

namespace {

constexpr int kInputsPerCore = 500;

uint64_t s_Clock = 1000;
std::unique_ptr<CSteamServiceCore> s_Core;
ISteamServices* s_User = nullptr;
int s_Inputs = 0;

ISteamServices& User()
{
    if (!s_Core || ++s_Inputs > kInputsPerCore) {
        s_User = nullptr;
        s_Core = std::make_unique<CSteamServiceCore>();
        SSteamCoreConfig config;
        config.clockMs = [] { return s_Clock; };
        config.realTime = [] { return uint32_t(1700000000); };
        config.log = [](const std::string&) {};
        config.seed = 7;
        if (!s_Core->Start(config))
            std::abort();
        s_Core->SignIn(Steam_MakeUserId(2), "Other");
        s_User = s_Core->SignIn(Steam_MakeUserId(1), "Fuzz");
        if (!s_User)
            std::abort();
        s_Inputs = 1;
    }
    return *s_User;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ISteamServices& user = User();
    CWireReader r(data, size);
    const auto kind = EServiceFrame(r.U8());
    if (kind == EServiceFrame::Call) {
        r.U32(); // sequence
        const uint8_t call = r.U8();
        if (!r.Ok() || call < 1 || call > uint8_t(EServiceCall::Last))
            return 0;
        CWireWriter w;
        const bool ran = Service_RunCall(user, EServiceCall(call), r, w, [](const std::string&) {});
        // Only a packet over the cap is answered (refused) without reading its bytes.
        if (ran && !r.Done() && EServiceCall(call) != EServiceCall::SendPacket)
            std::abort();
        user.RunCallbacks();
        ++s_Clock;
    } else if (kind == EServiceFrame::Send) {
        SServiceSend send;
        const EServiceSendResult result = Service_RunSend(user, r, &send, [](const std::string&) {});
        // A packet is relayed only when its frame read whole and to its end.
        if (result == EServiceSendResult::Sent && !r.Done())
            std::abort();
        user.RunCallbacks();
        ++s_Clock;
    } else if (kind == EServiceFrame::Event) {
        SSteamEvent event;
        if (Wire_GetEvent(r, &event)) {
            CWireWriter w;
            Wire_PutEvent(w, event);
            CWireReader again(w.Data().data(), w.Data().size());
            SSteamEvent back;
            if (!Wire_GetEvent(again, &back) || !again.Done() || back.index() != event.index())
                std::abort();
        }
    } else {
        Wire_GetItems(r);
    }
    return 0;
}
