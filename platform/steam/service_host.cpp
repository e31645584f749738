#include "platform/steam/service_host.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <map>
#include <vector>

#include "platform/steam/internal/service_calls.h"
#include "platform/steam/internal/steam_session.h"
#include "platform/steam/service_core.h"
#include "platform/steam/service_stream.h"

namespace {

// Frames up to four times the cap reach the service, so one over the cap is refused with a log
// line; ENet drops larger ones unread.
constexpr size_t kEnetFrameLimit = 4 * kServiceMaxFrameBytes;

uint64_t MonotonicMs()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// A stream reads at most this much a serve, so one connection cannot hold the others up.
constexpr size_t kStreamReadBudget = 1 << 20;
// A reader that lets this much pile up for it (it reads nothing while its peers send) is cut off.
constexpr size_t kStreamOutboxLimit = size_t(64) << 20;
// A closed stream whose other end does not close is let go after this long.
constexpr uint64_t kStreamLingerMs = 2000;
constexpr size_t kMaxConnections = 256;

std::string Text(uint32_t host, uint16_t port)
{
    char ip[INET_ADDRSTRLEN] = "?";
    in_addr a{};
    a.s_addr = host;
    inet_ntop(AF_INET, &a, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(port);
}

bool IsLoopback(uint32_t host)
{
    return (ntohl(host) >> 24) == 127;
}

} // namespace

struct CSteamServiceHost::SImpl {
    // A connection is an ENet peer or a stream.
    struct SConnection {
        uint64_t id = 0;
        ENetPeer* peer = nullptr;
        std::unique_ptr<CServiceStream> stream;
        std::string address;
        bool loopback = false;
        // A stream closed by the service: it takes no more frames and goes once it is sent.
        bool closing = false;
        uint64_t closingSince = 0;
        // A stream to let go now (dropped, lost or cut off).
        bool closed = false;
        // The stream's socket has something to read (or a new stream, which may).
        bool readable = true;
        bool control = false;
        SteamId user = 0;
        CSteamSession* session = nullptr;
        int listener = 0;
        uint64_t lastHeard = 0;
        std::vector<SSteamEvent> events;
        std::map<std::string, std::string> mirror;
        // Frames held until the frames that came with them are taken (see Take).
        std::deque<std::vector<uint8_t>> held;
        // Frames to this connection beyond what ENet is given at once, in order (see Send).
        std::deque<ENetPacket*> outbox;

        SConnection() = default;
        SConnection(const SConnection&) = delete;
        SConnection& operator=(const SConnection&) = delete;
        ~SConnection()
        {
            for (ENetPacket* packet : outbox)
                enet_packet_destroy(packet);
        }
    };

    SServiceHostConfig config;
    ENetHost* host = nullptr;
    int streamListener = -1;
    uint64_t nextConnection = 1;
    std::unique_ptr<CSteamServiceCore> core;
    uint64_t manualClock = 1000;
    bool quit = false;
    std::map<uint64_t, std::unique_ptr<SConnection>> connections;

    uint64_t Now() const { return config.testMode ? manualClock : MonotonicMs(); }
    void Log(const std::string& line) const
    {
        if (config.log)
            config.log(line);
    }

    // ENet walks every command queued to a peer each time it sends to it: a reader that falls
    // behind a stream of snapshot-sized packets would leave thousands of fragments queued and
    // make every send pass over all of them. So ENet is given a bounded backlog per connection;
    // the frames beyond it wait in the connection's outbox, in order, and go as the peer
    // acknowledges (Serve drains the outboxes).
    static constexpr size_t kQueuedCommandLimit = 384;

    static bool Backlogged(ENetPeer* peer)
    {
        size_t n = 0;
        for (ENetListIterator it = enet_list_begin(&peer->outgoingCommands);
             it != enet_list_end(&peer->outgoingCommands); it = enet_list_next(it))
            if (++n >= kQueuedCommandLimit)
                return true;
        return false;
    }

    static void Give(ENetPeer* peer, ENetPacket* packet)
    {
        if (enet_peer_send(peer, 0, packet) != 0)
            enet_packet_destroy(packet);
    }

    void Send(SConnection& c, const CWireWriter& w)
    {
        if (c.stream) {
            // A stream being closed takes nothing after its last frame (as ENet's peer does not).
            if (c.closed || c.closing)
                return;
            if (!c.stream->Queue(w.Data().data(), w.Data().size()))
                c.closed = true;
            else if (c.stream->Waiting() > kStreamOutboxLimit) {
                Log("cut off " + c.address + (c.user ? " (user " + std::to_string(c.user) + ")" : std::string()) +
                    ": " + std::to_string(c.stream->Waiting()) + " bytes wait for it");
                c.closed = true;
            }
            return;
        }
        ENetPacket* packet = enet_packet_create(w.Data().data(), w.Data().size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet)
            return;
        if (!c.outbox.empty() || Backlogged(c.peer)) {
            c.outbox.push_back(packet);
            return;
        }
        Give(c.peer, packet);
    }

    // Closes the connection once what was sent to it has gone.
    void CloseLater(SConnection& c)
    {
        if (c.peer) {
            enet_peer_disconnect_later(c.peer, 0);
        } else if (!c.closing) {
            c.closing = true;
            c.closingSince = MonotonicMs();
            c.stream->ShutdownWhenSent();
        }
    }

    // Closes the connection now, as a lost one (Reap lets go of it).
    void CloseNow(SConnection& c)
    {
        if (c.peer && !c.closed)
            enet_peer_disconnect_now(c.peer, 0);
        c.closed = true;
    }

    void DrainOutbox(SConnection& c)
    {
        if (c.stream) {
            if (!c.closed && !c.stream->Flush())
                c.closed = true;
            return;
        }
        while (!c.outbox.empty() && !Backlogged(c.peer)) {
            ENetPacket* packet = c.outbox.front();
            c.outbox.pop_front();
            Give(c.peer, packet);
        }
    }

    void Refuse(SConnection& c, const std::string& reason)
    {
        Log("refused " + c.address +
            (c.user ? " (user " + std::to_string(c.user) + ")" : std::string()) + ": " + reason);
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Refused));
        w.Str(reason);
        // What waits in the outbox goes first, so that the refusal ends the connection's frames.
        for (ENetPacket* packet : c.outbox)
            Give(c.peer, packet);
        c.outbox.clear();
        Send(c, w);
        if (c.peer)
            enet_host_flush(host);
        Detach(c, false);
        CloseLater(c);
    }

    // The connection lets go of its user: signed out in order, or dropped as a lost connection.
    void Detach(SConnection& c, bool inOrder)
    {
        if (!c.session)
            return;
        c.session->Unsubscribe(c.listener);
        const SteamId user = c.user;
        c.session = nullptr;
        if (inOrder)
            core->SignOut(user);
        else
            core->Drop(user);
    }

    SConnection* ConnectionOf(SteamId user)
    {
        for (auto& [id, c] : connections)
            if (c->session && c->user == user)
                return c.get();
        return nullptr;
    }

    void Hello(SConnection& c, CWireReader& r)
    {
        const uint32_t magic = r.U32();
        const auto role = EServiceRole(r.U8());
        SteamId user = r.U64();
        std::string secret = r.Str(64);
        const std::string persona = r.Str(128);
        if (!r.Done() || magic != kServiceWireMagic) {
            Refuse(c, "bad hello");
            return;
        }
        if (role == EServiceRole::Control) {
            if (!config.testMode || !c.loopback) {
                Refuse(c, "controls are taken only by a test service from loopback");
                return;
            }
            c.control = true;
        } else if (role == EServiceRole::User) {
            if (user == 0) {
                user = core->IssueUser(&secret);
                if (!user) {
                    Refuse(c, "no user id could be issued");
                    return;
                }
                Log("issued user " + std::to_string(user) + " to " + c.address);
            } else if (!core->CheckSecret(user, secret)) {
                c.user = user;
                Refuse(c, "bad secret");
                return;
            }
            if (SConnection* old = ConnectionOf(user)) {
                Log("user " + std::to_string(user) + " signed in again: the older connection is closed");
                Detach(*old, true);
                CloseLater(*old);
            }
            ISteamServices* services = core->SignIn(user, persona);
            if (!services) {
                Refuse(c, "not a user id");
                return;
            }
            c.user = user;
            c.session = static_cast<CSteamSession*>(services);
            SConnection* self = &c;
            c.listener = c.session->Subscribe([self](const SSteamEvent& e) { self->events.push_back(e); });
            c.mirror.clear();
            Log("signed in user " + std::to_string(user) + " \"" + c.session->GetPersonaName() +
                "\" from " + c.address);
        } else {
            Refuse(c, "bad hello");
            return;
        }
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Welcome));
        w.U64(c.control ? 0 : user);
        w.Str(c.control ? std::string() : secret);
        Send(c, w);
    }

    void PushPackets(SConnection& c)
    {
        if (!c.session)
            return;
        SteamId from = 0;
        int32_t channel = 0;
        std::vector<uint8_t> bytes;
        while (c.session->TakePacket(&from, &channel, &bytes)) {
            CWireWriter w;
            w.Data().reserve(bytes.size() + 24);
            w.U8(uint8_t(EServiceFrame::Packet));
            w.U64(from);
            w.I32(channel);
            w.Bytes(bytes.data(), uint32_t(bytes.size()));
            Send(c, w);
        }
    }

    void PushAllPackets()
    {
        for (auto& [id, c] : connections)
            PushPackets(*c);
    }

    void PushMirror(SConnection& c)
    {
        if (!c.session)
            return;
        std::map<std::string, std::string> view;
        c.session->Describe(view);
        std::vector<const std::pair<const std::string, std::string>*> changed;
        std::vector<const std::string*> removed;
        for (const auto& entry : view) {
            auto it = c.mirror.find(entry.first);
            if (it == c.mirror.end() || it->second != entry.second)
                changed.push_back(&entry);
        }
        for (const auto& entry : c.mirror)
            if (!view.count(entry.first))
                removed.push_back(&entry.first);
        if (changed.empty() && removed.empty())
            return;
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Mirror));
        w.U32(uint32_t(changed.size()));
        for (const auto* entry : changed) {
            w.Str(entry->first);
            w.Str(entry->second);
        }
        w.U32(uint32_t(removed.size()));
        for (const std::string* key : removed)
            w.Str(*key);
        Send(c, w);
        c.mirror = std::move(view);
    }

    void Call(SConnection& c, CWireReader& r)
    {
        const uint32_t seq = r.U32();
        const uint8_t call = r.U8();
        if (!r.Ok() || call < 1 || call > uint8_t(EServiceCall::Last)) {
            Refuse(c, "bad frame");
            return;
        }
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Reply));
        w.U32(seq);
        if (!Service_RunCall(*c.session, EServiceCall(call), r, w, [this](const std::string& l) { Log(l); })) {
            Refuse(c, "bad frame (call " + std::to_string(call) + ")");
            return;
        }
        PushAllPackets();
        if (!Service_CallKeepsMirror(EServiceCall(call)))
            PushMirror(c);
        Send(c, w);
    }

    // A packet sent without waiting: answered only when it is not relayed.
    void SendFrame(SConnection& c, CWireReader& r)
    {
        SServiceSend send;
        switch (Service_RunSend(*c.session, r, &send, [this](const std::string& l) { Log(l); })) {
        case EServiceSendResult::BadFrame:
            Refuse(c, "bad frame (send)");
            return;
        case EServiceSendResult::Sent:
            return;
        case EServiceSendResult::Refused:
            break;
        }
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::SendRefused));
        w.U64(send.to);
        w.I32(send.channel);
        w.U32(send.size);
        w.Str(send.refusal);
        Send(c, w);
    }

    // Sync runs the user's notifications and sends them with the packets and the mirror; Refresh
    // sends the packets and the mirror; Poll only the packets.
    void Sync(SConnection& c, CWireReader& r, EServiceFrame kind)
    {
        const uint32_t seq = r.U32();
        if (!r.Done()) {
            Refuse(c, "bad frame");
            return;
        }
        const bool poll = kind != EServiceFrame::Sync;
        if (!poll)
            c.session->RunCallbacks();
        PushPackets(c);
        if (kind != EServiceFrame::Poll)
            PushMirror(c);
        if (!poll) {
            for (const SSteamEvent& e : c.events) {
                CWireWriter w;
                w.U8(uint8_t(EServiceFrame::Event));
                Wire_PutEvent(w, e);
                Send(c, w);
            }
            c.events.clear();
        }
        CWireWriter w;
        w.U8(uint8_t(poll ? EServiceFrame::PollDone : EServiceFrame::SyncDone));
        w.U32(seq);
        Send(c, w);
    }

    void Control(SConnection& c, CWireReader& r)
    {
        using K = EServiceControl;
        const uint32_t seq = r.U32();
        const auto control = K(r.U8());
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::ControlReply));
        w.U32(seq);
        switch (control) {
        case K::Advance: {
            const uint32_t ms = r.U32();
            const bool heard = r.Bool();
            if (!r.Done())
                break;
            manualClock += ms;
            if (heard)
                for (auto& [id, other] : connections)
                    other->lastHeard = manualClock;
            DropSilent();
            PushAllPackets();
            Send(c, w);
            return;
        }
        case K::Crash: {
            const SteamId user = r.U64();
            if (!r.Done())
                break;
            if (SConnection* crashed = ConnectionOf(user)) {
                Detach(*crashed, false);
                CloseNow(*crashed);
            } else {
                core->Drop(user);
            }
            Send(c, w);
            return;
        }
        case K::SetLink: {
            const SteamId from = r.U64(), to = r.U64();
            SLinkConditions link;
            link.lossPercent = r.U32();
            link.delayMs = r.U32();
            link.jitterMs = r.U32();
            link.resendMs = r.U32();
            link.cut = r.Bool();
            if (!r.Done())
                break;
            core->SetLinkConditions(from, to, link);
            Send(c, w);
            return;
        }
        case K::SetCommunityStat: {
            const std::string name = r.Str(256);
            const int64_t value = r.I64();
            if (!r.Done())
                break;
            core->SetCommunityStat(name, value);
            Send(c, w);
            return;
        }
        case K::AddFriends:
        case K::SetAuthBan:
        case K::SetVacBanned: {
            const SteamId a = r.U64();
            const uint64_t b = r.U64();
            if (!r.Done())
                break;
            if (control == K::AddFriends)
                core->AddFriends(a, b);
            else if (control == K::SetAuthBan)
                core->SetAuthBan(a, int32_t(b));
            else
                core->SetVacBanned(a, b != 0);
            Send(c, w);
            return;
        }
        case K::Grant: {
            const SteamId user = r.U64();
            const int32_t definition = r.I32();
            const uint32_t quantity = r.U32();
            if (!r.Done() || quantity > 0xffff)
                break;
            w.Bool(core->Grant(user, definition, uint16_t(quantity)));
            Send(c, w);
            return;
        }
        case K::Overlay: {
            if (!r.Done())
                break;
            const auto& records = core->OverlayRecords();
            w.U32(uint32_t(records.size()));
            for (const SOverlayRecord& o : records) {
                w.U64(o.user);
                w.Str(o.dialog);
                w.U64(o.target);
                w.Str(o.url);
            }
            Send(c, w);
            return;
        }
        case K::Register: {
            const uint32_t account = r.U32();
            if (!r.Done() || account == 0)
                break;
            const SteamId user = Steam_MakeUserId(account);
            w.U64(user);
            w.Str(core->IssueSecret(user));
            Send(c, w);
            return;
        }
        case K::SetServiceDelay: {
            const uint32_t ms = r.U32();
            if (!r.Done())
                break;
            core->SetServiceDelay(ms);
            Send(c, w);
            return;
        }
        case K::IsSignedIn: {
            const SteamId user = r.U64();
            if (!r.Done())
                break;
            w.Bool(ConnectionOf(user) != nullptr);
            Send(c, w);
            return;
        }
        case K::Quit:
            if (!r.Done())
                break;
            quit = true;
            Send(c, w);
            return;
        }
        Refuse(c, "bad control frame");
    }

    void Receive(SConnection& c, const uint8_t* data, size_t size)
    {
        c.lastHeard = Now();
        if (size > kServiceMaxFrameBytes) {
            Refuse(c, "a frame of " + std::to_string(size) + " bytes, over the cap");
            return;
        }
        CWireReader r(data, size);
        const auto kind = EServiceFrame(r.U8());
        const bool signedIn = c.session || c.control;
        if (kind == EServiceFrame::Hello && !signedIn) {
            Hello(c, r);
            return;
        }
        if (!signedIn) {
            Refuse(c, "a frame before signing in");
            return;
        }
        switch (kind) {
        case EServiceFrame::Call:
            if (!c.control) {
                Call(c, r);
                return;
            }
            break;
        case EServiceFrame::Send:
            if (!c.control) {
                SendFrame(c, r);
                return;
            }
            break;
        case EServiceFrame::Sync:
        case EServiceFrame::Poll:
        case EServiceFrame::Refresh:
            if (!c.control) {
                Sync(c, r, kind);
                return;
            }
            break;
        case EServiceFrame::Control:
            if (c.control) {
                Control(c, r);
                return;
            }
            break;
        case EServiceFrame::Bye:
            if (r.Done()) {
                Log("user " + std::to_string(c.user) + " signed out");
                Detach(c, true);
                CloseLater(c);
                return;
            }
            break;
        default:
            break;
        }
        Refuse(c, "bad frame (kind " + std::to_string(int(kind)) + ")");
    }

    void DropSilent()
    {
        const uint64_t now = Now();
        for (auto& [id, c] : connections)
            if (c->session && now > c->lastHeard && now - c->lastHeard > kServiceSilenceMs) {
                Log("dropped user " + std::to_string(c->user) + ": silent for " +
                    std::to_string(now - c->lastHeard) + " ms");
                Detach(*c, false);
                CloseNow(*c);
            }
        for (auto it = connections.begin(); it != connections.end();)
            if (!it->second->session && !it->second->control && it->second->peer &&
                it->second->peer->state == ENET_PEER_STATE_DISCONNECTED)
                it = connections.erase(it);
            else
                ++it;
    }

    // Takes the held frames of one connection in order (a frame may close connections).
    void RunHeld(uint64_t id)
    {
        for (;;) {
            auto it = connections.find(id);
            if (it == connections.end() || it->second->held.empty())
                return;
            std::vector<uint8_t> frame = std::move(it->second->held.front());
            it->second->held.pop_front();
            Receive(*it->second, frame.data(), frame.size());
        }
    }

    void RunAllHeld()
    {
        std::vector<uint64_t> waiting;
        for (auto& [id, c] : connections)
            if (!c->held.empty())
                waiting.push_back(id);
        for (uint64_t id : waiting)
            RunHeld(id);
    }

    // Packets are relayed at once; every other frame waits until the frames that came with it
    // are taken, so a client that sent packets before another asks for what is due finds them
    // relayed, whatever order the connections are served in. A client waits for the answer of
    // any other frame, so it has nothing behind such a frame.
    void Take(SConnection& c, const uint8_t* data, size_t size)
    {
        const bool packet = size > 0 && data[0] == uint8_t(EServiceFrame::Send);
        if (packet && c.held.empty())
            Receive(c, data, size);
        else
            c.held.emplace_back(data, data + size);
    }

    SConnection& Add(ENetPeer* peer, std::unique_ptr<CServiceStream> stream, uint32_t address, uint16_t port)
    {
        // ENet hands out its peers again: a connection closed on one is gone by now.
        if (peer)
            for (auto it = connections.begin(); it != connections.end();)
                it = it->second->peer == peer ? connections.erase(it) : std::next(it);
        auto c = std::make_unique<SConnection>();
        c->id = nextConnection++;
        c->peer = peer;
        c->stream = std::move(stream);
        c->address = Text(address, port);
        c->loopback = IsLoopback(address);
        c->lastHeard = Now();
        if (peer)
            peer->data = reinterpret_cast<void*>(uintptr_t(c->id));
        SConnection& added = *c;
        connections[added.id] = std::move(c);
        return added;
    }

    SConnection* ConnectionOf(ENetPeer* peer)
    {
        auto it = connections.find(uint64_t(reinterpret_cast<uintptr_t>(peer->data)));
        return it == connections.end() || it->second->peer != peer ? nullptr : it->second.get();
    }

    // A connection that went: its held frames are taken, and its user is dropped as lost.
    void Lost(uint64_t id)
    {
        RunHeld(id);
        auto it = connections.find(id);
        if (it == connections.end())
            return;
        if (it->second->session) {
            Log("lost user " + std::to_string(it->second->user));
            Detach(*it->second, false);
        }
        connections.erase(it);
    }

    void AcceptStreams()
    {
        if (streamListener < 0)
            return;
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const int fd = accept4(streamListener, reinterpret_cast<sockaddr*>(&from), &length, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            if (connections.size() >= kMaxConnections) {
                Log("refused " + Text(from.sin_addr.s_addr, ntohs(from.sin_port)) + ": too many connections");
                close(fd);
                continue;
            }
            Add(nullptr, std::make_unique<CServiceStream>(fd, kServiceMaxFrameBytes), from.sin_addr.s_addr,
                ntohs(from.sin_port));
        }
    }

    // Reads every stream and takes its whole frames; a stream whose other end closed is lost.
    void ReadStreams()
    {
        std::vector<uint64_t> ids;
        for (auto& [id, c] : connections)
            if (c->stream && !c->closed && c->readable)
                ids.push_back(id);
        std::vector<uint64_t> gone;
        for (uint64_t id : ids) {
            auto it = connections.find(id);
            if (it == connections.end() || it->second->closed)
                continue;
            SConnection& c = *it->second;
            c.readable = false;
            const bool open = c.stream->Receive(kStreamReadBudget);
            if (c.closing)
                c.stream->DropReceived();
            for (;;) {
                // A frame may close this connection or others (never erase them: see Reap).
                if (c.closing || c.closed)
                    break;
                const uint8_t* data = nullptr;
                uint32_t size = 0;
                const CStreamFrameReader::ENext next = c.stream->Next(&data, &size);
                if (next == CStreamFrameReader::ENext::None)
                    break;
                if (next == CStreamFrameReader::ENext::TooLong) {
                    c.lastHeard = Now();
                    Refuse(c, "a frame of " + std::to_string(size) + " bytes, over the cap");
                    break;
                }
                Take(c, data, size);
            }
            if (!open)
                gone.push_back(id);
        }
        for (uint64_t id : gone) {
            auto it = connections.find(id);
            if (it == connections.end())
                continue;
            if (it->second->closing) {
                it->second->closed = true;
                continue;
            }
            Lost(id);
        }
    }

    // Lets go of the streams that are done: closed, failed, or closed by us and sent (or
    // lingering past their time). Their users are dropped as lost.
    void Reap()
    {
        const uint64_t now = MonotonicMs();
        std::vector<uint64_t> done;
        for (auto& [id, c] : connections) {
            if (!c->stream) {
                if (c->closed)
                    done.push_back(id);
                continue;
            }
            if (c->closed || c->stream->Failed() ||
                (c->closing && (c->stream->Waiting() == 0 ? now - c->closingSince > kStreamLingerMs / 4
                                                          : now - c->closingSince > kStreamLingerMs)))
                done.push_back(id);
        }
        for (uint64_t id : done) {
            auto it = connections.find(id);
            if (it == connections.end())
                continue;
            it->second->held.clear();
            if (it->second->session) {
                Log("lost user " + std::to_string(it->second->user));
                Detach(*it->second, false);
            }
            connections.erase(it);
        }
    }

    void Handle(const ENetEvent& event)
    {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            Add(event.peer, nullptr, event.peer->address.host, event.peer->address.port);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            if (SConnection* c = ConnectionOf(event.peer))
                Take(*c, event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            if (SConnection* c = ConnectionOf(event.peer))
                Lost(c->id);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
};

CSteamServiceHost::CSteamServiceHost() : m(std::make_unique<SImpl>()) {}

CSteamServiceHost::~CSteamServiceHost()
{
    Stop();
}

bool CSteamServiceHost::Start(const SServiceHostConfig& config)
{
    static const bool enetReady = enet_initialize() == 0;
    m->config = config;
    if (!enetReady) {
        m->Log("ENet could not start");
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, config.address.c_str()) != 0 &&
        enet_address_set_host(&address, config.address.c_str()) != 0) {
        m->Log("not an address: " + config.address);
        return false;
    }
    address.port = config.port;
    m->core = std::make_unique<CSteamServiceCore>();
    SSteamCoreConfig core;
    core.databasePath = config.databasePath;
    core.log = config.log;
    core.seed = config.seed;
    if (config.testMode) {
        SImpl* impl = m.get();
        core.clockMs = [impl] { return impl->manualClock; };
        core.realTime = [impl] { return uint32_t(1700000000 + impl->manualClock / 1000); };
    }
    if (!m->core->Start(core)) {
        m->Log("no store at " + config.databasePath);
        return false;
    }
    // Streams listen on the port number of the ENet socket. With any free port, a number whose
    // stream port is taken is given back and another tried.
    std::string streamError;
    for (int attempt = 0; attempt < 16; ++attempt) {
        m->host = enet_host_create(&address, 256, 1, 0, 0);
        if (!m->host) {
            m->Log("cannot listen on " + config.address + ":" + std::to_string(config.port));
            return false;
        }
        m->streamListener = Stream_Listen(address.host, Port(), &streamError);
        if (m->streamListener >= 0 || config.port != 0)
            break;
        enet_host_destroy(m->host);
        m->host = nullptr;
    }
    if (!m->host) {
        m->Log("cannot listen on " + config.address + ": no port free for both ENet and streams");
        return false;
    }
    if (m->streamListener < 0)
        m->Log("streams are off: cannot listen on " + config.address + ":" + std::to_string(Port()) +
               ": " + streamError);
    m->host->maximumPacketSize = kEnetFrameLimit;
    // Each connection agrees on the smaller of the two ends' datagram sizes: a client on this
    // machine asks for ENet's largest, one across the network keeps ENet's default.
    m->host->mtu = ENET_PROTOCOL_MAXIMUM_MTU;
    return true;
}

uint16_t CSteamServiceHost::Port() const
{
    if (!m->host)
        return 0;
    ENetAddress address{};
    enet_socket_get_address(m->host->socket, &address);
    return address.port;
}

void CSteamServiceHost::Serve(uint32_t waitMs)
{
    if (!m->host)
        return;
    // Waits for the ENet socket, the stream listener or any stream (one with bytes waiting to
    // go also for room to write).
    std::vector<pollfd> wait;
    std::vector<SImpl::SConnection*> streams;
    wait.push_back({int(m->host->socket), POLLIN, 0});
    if (m->streamListener >= 0)
        wait.push_back({m->streamListener, POLLIN, 0});
    const size_t first = wait.size();
    for (auto& [id, c] : m->connections)
        if (c->stream && !c->closed) {
            wait.push_back({c->stream->Fd(), short(POLLIN | (c->stream->Waiting() ? POLLOUT : 0)), 0});
            streams.push_back(c.get());
        }
    if (poll(wait.data(), nfds_t(wait.size()), int(waitMs)) > 0)
        for (size_t i = 0; i < streams.size(); ++i)
            if (wait[first + i].revents & (POLLIN | POLLHUP | POLLERR))
                streams[i]->readable = true;
    // One read of each socket, every frame it completed, then the frames held back.
    ENetEvent event;
    int got = enet_host_service(m->host, &event, 0);
    while (got > 0) {
        m->Handle(event);
        got = enet_host_check_events(m->host, &event);
    }
    m->AcceptStreams();
    m->ReadStreams();
    m->RunAllHeld();
    if (!m->config.testMode) {
        m->DropSilent();
        m->PushAllPackets();
    }
    for (auto& [id, c] : m->connections)
        m->DrainOutbox(*c);
    m->Reap();
    enet_host_flush(m->host);
}

bool CSteamServiceHost::QuitRequested() const
{
    return m->quit;
}

void CSteamServiceHost::Stop()
{
    if (!m->host)
        return;
    for (auto& [id, c] : m->connections) {
        m->Detach(*c, true);
        if (c->peer && !c->closed)
            enet_peer_disconnect_now(c->peer, 0);
    }
    m->connections.clear();
    if (m->streamListener >= 0)
        close(m->streamListener);
    m->streamListener = -1;
    enet_host_flush(m->host);
    enet_host_destroy(m->host);
    m->host = nullptr;
    m->core.reset();
}
