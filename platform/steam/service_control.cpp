#include "platform/steam/service_control.h"

#include <enet/enet.h>

#include <chrono>
#include <map>
#include <optional>

namespace {

uint64_t MonotonicMs()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

} // namespace

struct CSteamServiceControl::SImpl {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
    bool welcomed = false;
    uint32_t nextSeq = 1;
    std::map<uint32_t, std::vector<uint8_t>> replies;

    ~SImpl() { Close(); }
    void Close()
    {
        if (peer)
            enet_peer_reset(peer);
        peer = nullptr;
        if (host)
            enet_host_destroy(host);
        host = nullptr;
        connected = false;
    }

    void Send(const CWireWriter& w)
    {
        ENetPacket* packet = enet_packet_create(w.Data().data(), w.Data().size(), ENET_PACKET_FLAG_RELIABLE);
        if (packet && enet_peer_send(peer, 0, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(host);
    }

    template <class Done> bool WaitFor(Done done, uint32_t timeoutMs)
    {
        const uint64_t deadline = MonotonicMs() + timeoutMs;
        while (connected && !done()) {
            const uint64_t now = MonotonicMs();
            if (now >= deadline)
                return false;
            ENetEvent event;
            int got = enet_host_service(host, &event, uint32_t(std::min<uint64_t>(deadline - now, 50)));
            while (got > 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    CWireReader r(event.packet->data, event.packet->dataLength);
                    const auto kind = EServiceFrame(r.U8());
                    if (kind == EServiceFrame::Welcome) {
                        welcomed = true;
                    } else if (kind == EServiceFrame::ControlReply) {
                        const uint32_t seq = r.U32();
                        replies[seq] = std::vector<uint8_t>(event.packet->data + 5,
                                                            event.packet->data + event.packet->dataLength);
                    } else if (kind == EServiceFrame::Refused) {
                        connected = false;
                    }
                    enet_packet_destroy(event.packet);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    connected = false;
                    return false;
                } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    connected = true;
                }
                got = enet_host_service(host, &event, 0);
            }
        }
        return connected;
    }

    template <class Write> std::optional<std::vector<uint8_t>> Control(EServiceControl control, Write write)
    {
        if (!connected)
            return std::nullopt;
        const uint32_t seq = nextSeq++;
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Control));
        w.U32(seq);
        w.U8(uint8_t(control));
        write(w);
        Send(w);
        if (!WaitFor([&] { return replies.count(seq) != 0; }, 10000))
            return std::nullopt;
        auto reply = std::move(replies[seq]);
        replies.erase(seq);
        return reply;
    }
};

CSteamServiceControl::CSteamServiceControl() : m(std::make_unique<SImpl>()) {}

CSteamServiceControl::~CSteamServiceControl() = default;

bool CSteamServiceControl::Connect(const std::string& hostName, uint16_t port, uint32_t timeoutMs,
                                   std::string* error)
{
    static const bool enetReady = enet_initialize() == 0;
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        m->Close();
        return false;
    };
    m->Close();
    ENetAddress address{};
    if (!enetReady || enet_address_set_host(&address, hostName.c_str()) != 0)
        return fail("not an address");
    address.port = port;
    m->host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!m->host)
        return fail("no socket");
    m->peer = enet_host_connect(m->host, &address, 1, 0);
    if (!m->peer)
        return fail("no connection");
    const uint64_t deadline = MonotonicMs() + timeoutMs;
    ENetEvent event;
    while (!m->connected && MonotonicMs() < deadline)
        if (enet_host_service(m->host, &event, 50) > 0 && event.type == ENET_EVENT_TYPE_CONNECT)
            m->connected = true;
    if (!m->connected)
        return fail("the service does not answer");
    CWireWriter hello;
    hello.U8(uint8_t(EServiceFrame::Hello));
    hello.U32(kServiceWireMagic);
    hello.U8(uint8_t(EServiceRole::Control));
    hello.U64(0);
    hello.Str("");
    hello.Str("");
    m->Send(hello);
    if (!m->WaitFor([this] { return m->welcomed; }, timeoutMs))
        return fail("refused");
    return true;
}

bool CSteamServiceControl::IsConnected() const
{
    return m->connected;
}

bool CSteamServiceControl::Advance(uint32_t ms, bool clientsHeard)
{
    return m->Control(EServiceControl::Advance, [&](CWireWriter& w) {
                 w.U32(ms);
                 w.Bool(clientsHeard);
             }).has_value();
}

bool CSteamServiceControl::Crash(SteamId user)
{
    return m->Control(EServiceControl::Crash, [&](CWireWriter& w) { w.U64(user); }).has_value();
}

bool CSteamServiceControl::SetLink(SteamId from, SteamId to, const SLinkConditions& c)
{
    return m->Control(EServiceControl::SetLink, [&](CWireWriter& w) {
                 w.U64(from);
                 w.U64(to);
                 w.U32(c.lossPercent);
                 w.U32(c.delayMs);
                 w.U32(c.jitterMs);
                 w.U32(c.resendMs);
                 w.Bool(c.cut);
             }).has_value();
}

bool CSteamServiceControl::SetCommunityStat(const std::string& name, int64_t value)
{
    return m->Control(EServiceControl::SetCommunityStat, [&](CWireWriter& w) {
                 w.Str(name);
                 w.I64(value);
             }).has_value();
}

bool CSteamServiceControl::AddFriends(SteamId a, SteamId b)
{
    return m->Control(EServiceControl::AddFriends, [&](CWireWriter& w) {
                 w.U64(a);
                 w.U64(b);
             }).has_value();
}

bool CSteamServiceControl::SetAuthBan(SteamId user, int32_t response)
{
    return m->Control(EServiceControl::SetAuthBan, [&](CWireWriter& w) {
                 w.U64(user);
                 w.U64(uint64_t(uint32_t(response)));
             }).has_value();
}

bool CSteamServiceControl::SetVacBanned(SteamId user, bool banned)
{
    return m->Control(EServiceControl::SetVacBanned, [&](CWireWriter& w) {
                 w.U64(user);
                 w.U64(banned ? 1 : 0);
             }).has_value();
}

bool CSteamServiceControl::Grant(SteamId user, int32_t definition, uint16_t quantity)
{
    auto reply = m->Control(EServiceControl::Grant, [&](CWireWriter& w) {
        w.U64(user);
        w.I32(definition);
        w.U32(quantity);
    });
    return reply && reply->size() == 1 && (*reply)[0] == 1;
}

std::vector<SOverlayRecord> CSteamServiceControl::Overlay()
{
    std::vector<SOverlayRecord> records;
    auto reply = m->Control(EServiceControl::Overlay, [](CWireWriter&) {});
    if (!reply)
        return records;
    CWireReader r(reply->data(), reply->size());
    const uint32_t n = r.U32();
    for (uint32_t i = 0; i < n && r.Ok(); ++i) {
        SOverlayRecord o;
        o.user = r.U64();
        o.dialog = r.Str(1024);
        o.target = r.U64();
        o.url = r.Str(8192);
        if (r.Ok())
            records.push_back(o);
    }
    return records;
}

std::string CSteamServiceControl::Register(uint32_t account)
{
    auto reply = m->Control(EServiceControl::Register, [&](CWireWriter& w) { w.U32(account); });
    if (!reply)
        return std::string();
    CWireReader r(reply->data(), reply->size());
    r.U64();
    std::string secret = r.Str(64);
    return r.Done() ? secret : std::string();
}

bool CSteamServiceControl::SetServiceDelay(uint32_t ms)
{
    return m->Control(EServiceControl::SetServiceDelay, [&](CWireWriter& w) { w.U32(ms); }).has_value();
}

bool CSteamServiceControl::IsSignedIn(SteamId user)
{
    auto reply = m->Control(EServiceControl::IsSignedIn, [&](CWireWriter& w) { w.U64(user); });
    return reply && reply->size() == 1 && (*reply)[0] == 1;
}

bool CSteamServiceControl::Quit()
{
    return m->Control(EServiceControl::Quit, [](CWireWriter&) {}).has_value();
}
