/*
 * Implements the platform services for the game by talking to a separate service over one
 * connection, a stream or ENet. Most getters answer at once from `view`, a local copy of the
 * user's state that the service keeps up to date, while requests that change something go out as
 * numbered calls and block until the reply comes or the connection is given up. SImpl::Frame sorts
 * what arrives into replies, packets, events and mirror entries. Nothing reads in the background:
 * frames are taken only while some method waits or polls, and events reach listeners only in
 * RunCallbacks. There is no locking, so a client must be used by one thread at a time.
 */
#include "platform/steam/service_client.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/steam/app_schema.h"
#include "platform/steam/service_stream.h"
#include "platform/steam/service_wire.h"

namespace {

// A steady clock, so a change of the system time neither shortens nor stretches the deadlines
// built on it.
uint64_t MonotonicMs()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// Borrowed memory that passes through Call as a single argument. It must stay valid until Put has
// written it, which happens before Call starts to wait.
struct SBytes {
    const void* data;
    uint32_t size;
};

// The C++ type of an argument alone decides how it is written. Passing a different integer width
// to Call changes the frame, and the service then reads it wrongly or rejects it, so arguments
// need exactly the types Service_RunCall reads.
void Put(CWireWriter& w, int32_t v) { w.I32(v); }
void Put(CWireWriter& w, uint32_t v) { w.U32(v); }
void Put(CWireWriter& w, uint64_t v) { w.U64(v); }
void Put(CWireWriter& w, float v) { w.F32(v); }
void Put(CWireWriter& w, double v) { w.F64(v); }
void Put(CWireWriter& w, const std::string& v) { w.Str(v); }
void Put(CWireWriter& w, const SBytes& v) { w.Bytes(v.data, v.size); }
// Count first, then the elements: the form GetList takes apart on the other side.
template <class T> void Put(CWireWriter& w, const std::vector<T>& list)
{
    w.U32(uint32_t(list.size()));
    for (const T& v : list)
        Put(w, v);
}

// A stream reads at most this much before the frames it completed are taken.
constexpr size_t kStreamReadBudget = 1 << 20;

// One choice for the whole process, looked up when a client connects. Changing it leaves open
// connections as they are.
EServiceLink s_Link = EServiceLink::Default;

// The defaults are also the answer while there is no service: not running, not logged on, time 0.
struct SScalars {
    bool running = false, loggedOn = false, vac = false, overlay = false;
    uint32_t time = 0, app = 0;
};

} // namespace

void Service_SetLink(EServiceLink link)
{
    s_Link = link;
}

// A link set in code wins over the environment, and a value of the variable other than the two
// known words counts as no choice.
EServiceLink Service_Link()
{
    if (s_Link != EServiceLink::Default)
        return s_Link;
    // A test can choose the link for a whole program: VESK_SERVICE_LINK=enet or stream.
    const char* chosen = std::getenv("VESK_SERVICE_LINK");
    if (chosen && std::strcmp(chosen, "enet") == 0)
        return EServiceLink::Enet;
    if (chosen && std::strcmp(chosen, "stream") == 0)
        return EServiceLink::Stream;
    return EServiceLink::Default;
}

// Splits "host" or "host:port" and writes the outputs only on success. "localhost:5000" gives
// localhost and 5000; plain "localhost" gives kServiceDefaultPort.
bool Service_ParseAddress(const std::string& text, std::string* host, uint16_t* port)
{
    // The last colon separates the port. An IPv6 literal is therefore not accepted: "::1" splits
    // into the name ":" and the port 1, and the name check below turns it down.
    const size_t colon = text.rfind(':');
    std::string name = colon == std::string::npos ? text : text.substr(0, colon);
    uint32_t number = kServiceDefaultPort;
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        // Testing for digits first keeps out the signs and spaces that strtoul would take, and at
        // most five of them cannot overflow: "99999" passes here and fails the range check below.
        if (digits.empty() || digits.size() > 5 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        number = uint32_t(std::strtoul(digits.c_str(), nullptr, 10));
        // Port 0 cannot be connected to. The service's command line takes its ":0" off before it
        // calls this.
        if (number == 0 || number > 65535)
            return false;
    }
    if (name.empty() || name.size() > 253 ||
        !std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                   c == '.' || c == '-';
        }))
        return false;
    *host = name;
    *port = uint16_t(number);
    return true;
}

// The connection and what came over it. A stream and an ENet host are never open together: Connect
// closes the stream before it creates the host. Close ends the connection but keeps the received
// state, so queued packets and mirror entries can still be read after a loss.
struct CSteamServiceClient::SImpl {
    // A packet relayed from another user. It waits here until ReadPacket takes it, CloseSession
    // drops its sender's packets or Connect starts afresh.
    struct SPacket {
        SteamId from = 0;
        int32_t channel = 0;
        std::vector<uint8_t> bytes;
    };

    // The connection: a stream, or else ENet. (A frame may close it: nothing touches the stream
    // after a frame was taken without checking `connected`.)
    std::unique_ptr<CServiceStream> stream;
    // Both are null while a stream is in use or nothing is open.
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    // True as soon as the transport is open, which is before the sign-in; `welcomed` tells whether
    // the service has accepted the user.
    bool connected = false;
    // Set by Lose, not by Close, so it tells a broken connection from one that was ended on
    // purpose.
    bool lost = false;
    SteamId user = 0;
    std::string secret;
    std::string refusal;
    // The service itself refused the sign-in (not a closed or silent connection).
    bool refused = false;
    bool welcomed = false;
    // How long a call or a sync may wait. When it runs out the connection is closed, not just the
    // one request.
    uint32_t answerTimeout = 5000;
    // Calls and syncs draw from the same counter, so a number belongs to one request. It starts at
    // 1 because doneSeq uses 0 for "none yet", and neither is reset by a new connection.
    uint32_t nextSeq = 1;
    std::map<uint32_t, std::vector<uint8_t>> replies;
    uint32_t doneSeq = 0;
    // Mirror entries by the keys ServiceMirror builds. The values are raw bytes, and each getter
    // knows the layout of its own. Emptied when Connect starts, not when the connection is lost.
    std::map<std::string, std::string> view;
    // In order of arrival with the channels mixed; NextPacket picks out the first of a channel.
    std::deque<SPacket> packets;
    uint32_t refusedSends = 0;
    // Events wait here for RunCallbacks, whichever method happened to be reading when they came.
    std::vector<SSteamEvent> pending;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
    std::function<void(const std::string&)> log;

    ~SImpl() { Close(); }

    // May be called at any time and more than once. The service is told nothing: resetting an ENet
    // peer sends no notice. The peer goes before the host, because its memory belongs to the host.
    void Close()
    {
        stream.reset();
        if (peer)
            enet_peer_reset(peer);
        peer = nullptr;
        if (host)
            enet_host_destroy(host);
        host = nullptr;
        connected = false;
    }

    // The first reason is the one that stays: Close clears `connected`, so a later call returns at
    // once. After it the stream, host and peer are gone, and the caller must not touch them again.
    void Lose(const std::string& why)
    {
        if (!connected)
            return;
        lost = true;
        refusal = why;
        Close();
        // A failure before the welcome is not logged, as Connect hands that reason to its caller.
        if (log && welcomed)
            log("lost the service: " + why);
    }

    void Send(const CWireWriter& w)
    {
        // Without a connection the frame is dropped silently. Callers notice through `connected`
        // or through the wait that follows.
        if (!connected)
            return;
        if (stream) {
            if (!stream->Queue(w.Data().data(), w.Data().size()))
                Lose("the service closed the connection");
            return;
        }
        ENetPacket* packet = enet_packet_create(w.Data().data(), w.Data().size(), ENET_PACKET_FLAG_RELIABLE);
        // A packet that was accepted belongs to ENet; one that was not has to be freed here.
        if (packet && enet_peer_send(peer, 0, packet) != 0)
            enet_packet_destroy(packet);
    }

    // Takes one whole frame, whose first byte is its kind. An unknown kind is ignored, and most
    // kinds take effect only if the frame read exactly to its end. A Refused frame closes the
    // connection, and for a stream that also ends the buffer `data` may point into, so nothing is
    // read after it.
    void Frame(const uint8_t* data, size_t size)
    {
        CWireReader r(data, size);
        switch (EServiceFrame(r.U8())) {
        case EServiceFrame::Welcome: {
            const SteamId id = r.U64();
            std::string s = r.Str(64);
            if (r.Done()) {
                user = id;
                secret = std::move(s);
                welcomed = true;
            }
            break;
        }
        case EServiceFrame::Refused:
            refusal = r.Str(1024);
            // Lets Connect tell a real "no" from a stream that merely failed; only the latter is
            // worth another try over ENet.
            refused = true;
            Lose(refusal.empty() ? "refused" : refusal);
            break;
        case EServiceFrame::Reply: {
            const uint32_t seq = r.U32();
            // Skips one byte of kind and four of sequence number, leaving the bare result: a reply
            // with a 64-bit value has 13 bytes, of which 8 are kept. Only Ok is asked because
            // those bytes are still unread; the caller checks them with Done.
            if (r.Ok())
                replies[seq] = std::vector<uint8_t>(data + 5, data + size);
            break;
        }
        case EServiceFrame::Packet: {
            SPacket p;
            p.from = r.U64();
            p.channel = r.I32();
            p.bytes = r.Bytes();
            if (r.Done())
                packets.push_back(std::move(p));
            break;
        }
        case EServiceFrame::SendRefused: {
            const SteamId to = r.U64();
            const int32_t channel = r.I32();
            const uint32_t size = r.U32();
            const std::string reason = r.Str(1024);
            // Concerns a packet whose SendPacket has already returned true, so counting and
            // logging are the only ways left to report it.
            if (r.Done()) {
                ++refusedSends;
                if (log)
                    log("the service refused a packet of " + std::to_string(size) + " bytes to user " +
                        std::to_string(to) + " on channel " + std::to_string(channel) + ": " + reason);
            }
            break;
        }
        case EServiceFrame::Mirror: {
            // A difference to the present mirror, not a full copy: first the entries to set, then
            // the keys to remove. A key named in both parts ends up removed.
            const uint32_t changed = r.U32();
            for (uint32_t i = 0; i < changed && r.Ok(); ++i) {
                std::string key = r.Str();
                std::string value = r.Str();
                // Checked after both strings, so a frame cut off in the middle of a pair does not
                // store a key with a broken value.
                if (r.Ok())
                    view[std::move(key)] = std::move(value);
            }
            const uint32_t removed = r.U32();
            for (uint32_t i = 0; i < removed && r.Ok(); ++i)
                view.erase(r.Str());
            break;
        }
        case EServiceFrame::Event: {
            SSteamEvent e;
            // Only queued here. Frame runs in the middle of other calls, and a listener started
            // from it could enter the client again while that call is still waiting.
            if (Wire_GetEvent(r, &e) && r.Done())
                pending.push_back(std::move(e));
            break;
        }
        case EServiceFrame::SyncDone:
        case EServiceFrame::PollDone: {
            const uint32_t seq = r.U32();
            // Keeps the highest number, so the mark never moves back and a waiting Sync can
            // compare with "at least".
            if (r.Done())
                doneSeq = std::max(doneSeq, seq);
            break;
        }
        default:
            break;
        }
    }

    // Reads what the stream holds and takes its frames. False when the connection went.
    bool ReadStream()
    {
        // The result is kept until the frames have been taken. When the service sends a last word,
        // such as a refusal, and closes, that frame still counts before the loss is noted.
        const bool open = stream->Receive(kStreamReadBudget);
        for (;;) {
            const uint8_t* data = nullptr;
            uint32_t size = 0;
            const CStreamFrameReader::ENext next = stream->Next(&data, &size);
            if (next == CStreamFrameReader::ENext::None)
                break;
            if (next == CStreamFrameReader::ENext::TooLong) {
                Lose("the service sent a frame of " + std::to_string(size) + " bytes");
                return false;
            }
            Frame(data, size);
            // The frame may have closed the connection and destroyed the stream, which the next
            // turn of the loop would use.
            if (!connected)
                return false;
        }
        if (!open || stream->Failed()) {
            Lose("the service closed the connection");
            return false;
        }
        return true;
    }

    // Serves the stream until `done` holds, the connection is lost or `timeoutMs` passed; with
    // `sent`, until what waits to go has gone.
    template <class Done> bool WaitForStream(Done done, uint32_t timeoutMs)
    {
        const uint64_t deadline = MonotonicMs() + timeoutMs;
        for (;;) {
            if (!connected)
                return false;
            // Flushed before `done` is tested, because one of the conditions passed in is that
            // nothing is left to send.
            if (!stream->Flush()) {
                Lose("the service closed the connection");
                return false;
            }
            // Tested before the clock, so an answer that came in with the last read counts even
            // when the deadline has passed meanwhile.
            if (done())
                return true;
            const uint64_t now = MonotonicMs();
            if (now >= deadline) {
                // Running out of time ends the connection, so later requests fail at once instead
                // of each waiting out its own timeout.
                Lose(kServiceNoAnswer);
                return false;
            }
            // Sleeps for at most 50 ms at a time: with 3000 ms left it waits up to 50, with 20
            // left up to 20. The second argument is true only while bytes are waiting to go out.
            if (Stream_Wait(stream->Fd(), stream->Waiting() > 0, uint32_t(std::min<uint64_t>(deadline - now, 50))) &&
                !ReadStream())
                return false;
        }
    }

    // Serves the connection until `done` holds, the connection is lost or `timeoutMs` passed.
    template <class Done> bool WaitFor(Done done, uint32_t timeoutMs)
    {
        if (stream)
            return WaitForStream(done, timeoutMs);
        // Sends what was queued just before, so the request is on its way before the first wait.
        enet_host_flush(host);
        const uint64_t deadline = MonotonicMs() + timeoutMs;
        while (connected && !done()) {
            const uint64_t now = MonotonicMs();
            if (now >= deadline) {
                Lose(kServiceNoAnswer);
                return false;
            }
            ENetEvent event;
            int got = enet_host_service(host, &event, uint32_t(std::min<uint64_t>(deadline - now, 50)));
            // Takes everything that has already arrived before `done` is tested again. `connected`
            // must be looked at after each frame, since a refusal destroys the host that the next
            // service call would use.
            while (got > 0 && connected) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    Frame(event.packet->data, event.packet->dataLength);
                    // A received packet belongs to the receiver, so it is freed here even if its
                    // frame has just closed the host.
                    enet_packet_destroy(event.packet);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    Lose("the service closed the connection");
                    return false;
                }
                if (!connected)
                    return false;
                got = enet_host_service(host, &event, 0);
            }
        }
        return connected;
    }

    // Opens the ENet transport only; the sign-in follows in Connect. On failure the peer and host
    // stay as they are, and Connect's `fail` cleans them up.
    bool ConnectEnet(ENetAddress address, uint32_t timeoutMs)
    {
        // The same allowance that Connect gives a stream.
        host->maximumPacketSize = 4 * kServiceMaxFrameBytes;
        // On this machine nothing splits a datagram: ENet's largest takes a snapshot in three
        // instead of seven, with as many fewer system calls on each leg.
        if ((ntohl(address.host) >> 24) == 127)
            host->mtu = ENET_PROTOCOL_MAXIMUM_MTU;
        peer = enet_host_connect(host, &address, 1, 0);
        if (!peer)
            return false;
        const uint64_t deadline = MonotonicMs() + timeoutMs;
        ENetEvent event;
        while (!connected) {
            const uint64_t now = MonotonicMs();
            if (now >= deadline)
                return false;
            if (enet_host_service(host, &event, uint32_t(std::min<uint64_t>(deadline - now, 50))) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    connected = true;
                else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    return false;
            }
        }
        return true;
    }

    // Sends one request and blocks until the reply with its number is there. No value means there
    // was no connection, or it was lost or given up during the wait. Other frames are handled
    // meanwhile, so the mirror, packets and events may have changed when this returns, and
    // iterators or pointers into them must be looked up again.
    template <class... A> std::optional<std::vector<uint8_t>> Call(EServiceCall call, const A&... args)
    {
        if (!connected)
            return std::nullopt;
        const uint32_t seq = nextSeq++;
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Call));
        w.U32(seq);
        w.U8(uint8_t(call));
        (Put(w, args), ...);
        Send(w);
        if (!WaitFor([&] { return replies.count(seq) != 0; }, answerTimeout))
            return std::nullopt;
        auto reply = std::move(replies[seq]);
        // Taken out at once, so answered calls do not pile up in the map.
        replies.erase(seq);
        return reply;
    }

    // Gives 0 for a failed call as well as for an answer of 0, and a reply of the wrong length
    // counts as failed.
    template <class... A> uint64_t CallU64(EServiceCall call, const A&... args)
    {
        auto reply = Call(call, args...);
        if (!reply)
            return 0;
        CWireReader r(reply->data(), reply->size());
        const uint64_t v = r.U64();
        return r.Done() ? v : 0;
    }
    // The caller names the value that stands for failure, since for some of these results 0 may be
    // a real answer.
    template <class... A> int32_t CallI32(EServiceCall call, int32_t fallback, const A&... args)
    {
        auto reply = Call(call, args...);
        if (!reply)
            return fallback;
        CWireReader r(reply->data(), reply->size());
        const int32_t v = r.I32();
        return r.Done() ? v : fallback;
    }
    // False covers a refusal by the service, a malformed reply and a lost connection alike; Lost()
    // tells the last one apart.
    template <class... A> bool CallBool(EServiceCall call, const A&... args)
    {
        auto reply = Call(call, args...);
        if (!reply)
            return false;
        CWireReader r(reply->data(), reply->size());
        const bool v = r.Bool();
        return r.Done() && v;
    }

    // Hands a frame to the connection without waiting for an answer. ENet keeps only so much
    // unacknowledged on the way; what does not fit is sent as the service's acknowledgements
    // come, so the frame has left when this returns (or the connection is lost).
    bool SendWithoutAnswer(const CWireWriter& w)
    {
        Send(w);
        if (!connected)
            return false;
        if (stream)
            return stream->Waiting() == 0 || WaitForStream([this] { return stream->Waiting() == 0; }, answerTimeout);
        enet_host_flush(host);
        const uint64_t deadline = MonotonicMs() + answerTimeout;
        // `connected` has to come first, as a lost connection has already set `peer` to null.
        while (connected && !enet_list_empty(&peer->outgoingCommands)) {
            if (MonotonicMs() >= deadline) {
                Lose(kServiceNoAnswer);
                return false;
            }
            // Serving without a wait returns as soon as the acknowledgements let the frame go;
            // only when nothing came does it wait for the socket.
            ENetEvent event;
            int got = enet_host_service(host, &event, 0);
            if (got == 0 && !enet_list_empty(&peer->outgoingCommands)) {
                enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
                // Waits for at most 1 ms, so the deadline above is looked at often even when the
                // service stays silent.
                enet_socket_wait(host->socket, &condition, 1);
                continue;
            }
            while (got > 0 && connected) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    Frame(event.packet->data, event.packet->dataLength);
                    enet_packet_destroy(event.packet);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    Lose("the service closed the connection");
                    return false;
                }
                // Fetches only events that are already queued and does no socket work, so the
                // outer loop soon looks at the outgoing list again.
                got = enet_host_check_events(host, &event);
            }
        }
        return connected;
    }

    // A peer the mirror names as signed in (it may have left since).
    bool Reaches(SteamId other) const
    {
        // The list is decoded anew for each packet sent, so the cost grows with the number of
        // users signed in.
        const std::vector<SteamId> reachable = Ids(ServiceMirror::Scalar('r'));
        return std::find(reachable.begin(), reachable.end(), other) != reachable.end();
    }

    // Asks the service for what is due: everything it sent before its answer has arrived then.
    bool Sync(EServiceFrame kind)
    {
        // Serves the Sync, Refresh and Poll requests alike; both kinds of "done" frame move the
        // same mark. False means that the connection is gone.
        if (!connected)
            return false;
        const uint32_t seq = nextSeq++;
        CWireWriter w;
        w.U8(uint8_t(kind));
        w.U32(seq);
        Send(w);
        return WaitFor([&] { return doneSeq >= seq; }, answerTimeout);
    }

    // The pointer leads into the mirror and holds only until a Mirror frame changes that entry or
    // Connect clears the map. Don't keep it across a Call or Sync.
    const std::string* Find(const std::string& key) const
    {
        auto it = view.find(key);
        return it == view.end() ? nullptr : &it->second;
    }

    SScalars Scalars() const
    {
        SScalars s;
        const std::string* bytes = Find(ServiceMirror::Scalar('s'));
        // The mirror outlives the connection, so without this check a lost service would still be
        // reported as running.
        if (!bytes || !connected)
            return s;
        CWireReader r(bytes->data(), bytes->size());
        s.running = r.Bool();
        s.loggedOn = r.Bool();
        s.vac = r.Bool();
        s.overlay = r.Bool();
        s.time = r.U32();
        s.app = r.U32();
        return r.Ok() ? s : SScalars();
    }

    std::vector<SteamId> Ids(const std::string& key) const
    {
        const std::string* bytes = Find(key);
        return bytes ? ServiceMirror::GetIds(*bytes) : std::vector<SteamId>();
    }

    // The oldest packet on the channel, or the end. Reading from the connection may add packets,
    // which invalidates the iterator.
    std::deque<SPacket>::iterator NextPacket(int32_t channel)
    {
        return std::find_if(packets.begin(), packets.end(),
                            [channel](const SPacket& p) { return p.channel == channel; });
    }
};

CSteamServiceClient::CSteamServiceClient() : m(std::make_unique<SImpl>()) {}

CSteamServiceClient::~CSteamServiceClient()
{
    // Signs out first, so destroying a connected client can take up to about 200 ms.
    Disconnect();
}

// Signs in over a stream or ENet and fills the mirror before it returns true, so the getters have
// their values from then on. `identity` works both ways: its user and secret go out with the
// greeting, and after success it holds those the service confirmed. Without one, user 0 and an
// empty secret are sent. On failure `error` gets the reason and nothing stays open.
bool CSteamServiceClient::Connect(const std::string& hostName, uint16_t port,
                                  SServiceIdentity* identity, const std::string& persona,
                                  uint32_t timeoutMs, std::string* error)
{
    // A static local, so ENet is started once per process however many clients connect.
    static const bool enetReady = enet_initialize() == 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        m->Close();
        return false;
    };
    if (!enetReady)
        return fail("ENet could not start");
    // Any earlier connection is dropped without a sign-out. Listeners, the sequence counter and
    // the count of refused sends carry over.
    m->Close();
    m->lost = false;
    m->welcomed = false;
    m->view.clear();
    m->packets.clear();
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0)
        return fail("not an address: " + hostName);
    address.port = port;
    // One deadline covers the stream attempt, the ENet connection and the sign-in together.
    const uint64_t deadline = MonotonicMs() + timeoutMs;
    // A service on this machine is reached by a stream first (any service by a stream with the
    // stream link chosen); ENet takes over when nobody accepts it.
    const bool loopback = (ntohl(address.host) >> 24) == 127;
    const EServiceLink link = Service_Link();
    if (link == EServiceLink::Stream || (link == EServiceLink::Default && loopback)) {
        // On this machine the attempt may use the whole time; elsewhere it gets at most a second.
        // With a timeout of 5000 that is 5000 for loopback and 1000 otherwise, so an unanswered
        // stream still leaves time for ENet.
        const int fd = Stream_Connect(address.host, port, std::min<uint32_t>(timeoutMs, loopback ? timeoutMs : 1000));
        if (fd >= 0) {
            m->stream = std::make_unique<CServiceStream>(fd, 4 * kServiceMaxFrameBytes);
            m->connected = true;
        }
    }
    // Built once, because the same greeting goes out again if the stream fails and ENet takes
    // over.
    CWireWriter hello;
    hello.U8(uint8_t(EServiceFrame::Hello));
    hello.U32(kServiceWireMagic);
    hello.U8(uint8_t(EServiceRole::User));
    hello.U64(identity ? identity->user : 0);
    hello.Str(identity ? identity->secret : std::string());
    hello.Str(persona);
    auto left = [deadline] {
        const uint64_t now = MonotonicMs();
        // Past the deadline this gives 1, not 0, which also keeps the unsigned subtraction from
        // wrapping around.
        return uint32_t(deadline > now ? deadline - now : 1);
    };
    auto signIn = [&](uint32_t ms) {
        m->Send(hello);
        return m->WaitFor([this] { return m->welcomed; }, ms);
    };
    m->refused = false;
    bool signedIn = false;
    if (m->stream) {
        // The port's stream may be another program's (the service then runs on ENet alone): a
        // stream that closes, talks nonsense or stays silent for half the time leaves the rest
        // to ENet, unless the stream link was chosen for every address.
        const bool streamOnly = link == EServiceLink::Stream;
        // With 4000 ms left, a silent stream is given up after 2000 and ENet has about the other
        // 2000. With the stream link chosen, the stream gets all of it.
        signedIn = signIn(streamOnly ? left() : left() / 2);
        if (!signedIn && (streamOnly || m->refused))
            return fail(m->refusal.empty() ? std::string(kServiceNoAnswer) : m->refusal);
        if (!signedIn) {
            // Clears what the failed stream left behind; otherwise a later ENet failure could be
            // reported with the stream's reason.
            m->Close();
            m->lost = false;
            m->refusal.clear();
        }
    }
    if (!signedIn) {
        // A host without an address of its own, for one peer and one channel, with no bandwidth
        // limits.
        if (!(m->host = enet_host_create(nullptr, 1, 1, 0, 0)))
            return fail("no socket");
        if (!m->ConnectEnet(address, left()))
            return fail(kServiceNoAnswer);
        signedIn = signIn(left());
    }
    // This first sync fills the mirror. It runs under the answer timeout, not under what is left
    // of `timeoutMs`, so Connect can take longer than `timeoutMs` in all.
    if (!signedIn || !m->Sync(EServiceFrame::Sync))
        return fail(m->refusal.empty() ? std::string(kServiceNoAnswer) : m->refusal);
    m->lost = false;
    // Written only after full success, so a failed attempt leaves the caller's stored identity as
    // it was.
    if (identity) {
        identity->user = m->user;
        identity->secret = m->secret;
    }
    return true;
}

// Says goodbye and waits at most about 200 ms for the service to react. Without a connection it
// only cleans up.
void CSteamServiceClient::Disconnect()
{
    if (m->connected && m->stream) {
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Bye));
        m->Send(w);
        // Waits briefly so the service hears the sign-out before the socket goes: it closes the
        // stream once it has.
        const uint64_t deadline = MonotonicMs() + 200;
        // What comes meanwhile is not read: it is dropped, so a busy sender cannot pile it up.
        while (m->connected && m->stream && MonotonicMs() < deadline) {
            if (!m->stream->Flush())
                break;
            if (Stream_Wait(m->stream->Fd(), m->stream->Waiting() > 0, 20)) {
                const bool open = m->stream->Receive(kStreamReadBudget);
                // Nothing is handed to Frame here, so replies, events and packets that arrive
                // during the sign-out are lost.
                m->stream->DropReceived();
                if (!open)
                    break;
            }
        }
    } else if (m->connected) {
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Bye));
        m->Send(w);
        enet_host_flush(m->host);
        // The "later" form lets queued packets go first, so the Bye is not cut off by the
        // disconnect.
        enet_peer_disconnect_later(m->peer, 0);
        // Waits briefly so the service hears the sign-out before the socket goes.
        ENetEvent event;
        const uint64_t deadline = MonotonicMs() + 200;
        while (MonotonicMs() < deadline && enet_host_service(m->host, &event, 20) >= 0) {
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                break;
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
    }
    m->Close();
}

// Brings the mirror up to date without calling listeners: events that arrive with it stay queued
// for the next RunCallbacks.
void CSteamServiceClient::Refresh()
{
    m->Sync(EServiceFrame::Refresh);
}

// Drops the connection without a goodbye, so the service is not told of a sign-out. Lost() does
// not change.
void CSteamServiceClient::Abandon()
{
    m->Close();
}

bool CSteamServiceClient::Lost() const
{
    return m->lost;
}

// Also false once the connection is closed, since the stream is gone by then.
bool CSteamServiceClient::OverStream() const
{
    return m->stream != nullptr;
}

void CSteamServiceClient::SetLog(std::function<void(const std::string&)> log)
{
    m->log = std::move(log);
}

void CSteamServiceClient::SetAnswerTimeout(uint32_t ms)
{
    m->answerTimeout = ms;
}

// Needs both a live connection and the service's own word that it is running.
bool CSteamServiceClient::IsRunning() const
{
    return m->connected && m->Scalars().running;
}

// Fetches what is due, then gives each event to the listeners in the order they subscribed. If the
// sync fails nothing is delivered, and the events stay queued.
void CSteamServiceClient::RunCallbacks()
{
    if (!m->Sync(EServiceFrame::Sync))
        return;
    // The queue is emptied before delivery. A listener may call the service, and events that
    // arrive during that call wait for the next run instead of changing the list being walked.
    std::vector<SSteamEvent> due = std::exchange(m->pending, {});
    for (const SSteamEvent& e : due) {
        // The ids are noted anew for each event. A listener added during delivery starts with the
        // next event, and one removed meanwhile is no longer found below and is skipped.
        std::vector<int> ids;
        for (const auto& entry : m->listeners)
            ids.push_back(entry.first);
        for (int id : ids)
            for (const auto& [key, listener] : m->listeners)
                if (key == id) {
                    // Runs a copy, because a listener may unsubscribe itself or add others, which
                    // would destroy or move the stored function while it runs.
                    Listener copy = listener;
                    copy(e);
                    // The callback may have changed the vector, so this loop must not take another
                    // step; the next id begins a new search.
                    break;
                }
    }
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer listener and 0 can
// stand for "none".
int CSteamServiceClient::Subscribe(Listener listener)
{
    const int id = m->nextListener++;
    m->listeners.emplace_back(id, std::move(listener));
    return id;
}

void CSteamServiceClient::Unsubscribe(int id)
{
    m->listeners.erase(std::remove_if(m->listeners.begin(), m->listeners.end(),
                                      [id](const auto& l) { return l.first == id; }),
                       m->listeners.end());
}

uint32_t CSteamServiceClient::GetAppId() const
{
    return kVeskAppId;
}

// The time as of the last mirror update. It stands still between syncs and is 0 without a
// connection.
uint32_t CSteamServiceClient::GetServerRealTime() const
{
    return m->Scalars().time;
}

bool CSteamServiceClient::IsOverlayEnabled() const
{
    return m->Scalars().overlay;
}

bool CSteamServiceClient::IsLoggedOn() const
{
    return m->Scalars().loggedOn;
}

// Kept after the connection is lost, until another sign-in replaces it.
SteamId CSteamServiceClient::GetUserId() const
{
    return m->user;
}

bool CSteamServiceClient::IsVacBanned() const
{
    return m->Scalars().vac;
}

// Returns the ticket's handle, or 0 with `*length` at 0 when the call failed or the buffer is too
// small. A ticket is never cut short to fit.
uint32_t CSteamServiceClient::GetAuthTicket(uint8_t* ticket, uint32_t capacity, uint32_t* length)
{
    if (length)
        *length = 0;
    auto reply = m->Call(EServiceCall::GetAuthTicket);
    if (!reply)
        return 0;
    CWireReader r(reply->data(), reply->size());
    const uint32_t handle = r.U32();
    const std::vector<uint8_t> bytes = r.Bytes(kSteamAuthTicketBytes);
    if (!r.Done() || bytes.size() > capacity || !ticket)
        return 0;
    std::memcpy(ticket, bytes.data(), bytes.size());
    if (length)
        *length = uint32_t(bytes.size());
    return handle;
}

void CSteamServiceClient::CancelAuthTicket(uint32_t handle)
{
    // The outcome is dropped, but the call still blocks until the service has answered, as do the
    // other methods here that return nothing.
    m->Call(EServiceCall::CancelAuthTicket, handle);
}

int32_t CSteamServiceClient::BeginAuthSession(const uint8_t* ticket, uint32_t length, SteamId peer)
{
    // A ticket the service would reject as malformed gets the code 1 without being sent. That is
    // also the fallback below, so a caller sees the same value for a lost connection.
    if ((!ticket && length) || length > kSteamAuthTicketBytes)
        return 1;
    return m->CallI32(EServiceCall::BeginAuthSession, 1, SBytes{ticket, length}, peer);
}

void CSteamServiceClient::EndAuthSession(SteamId peer)
{
    m->Call(EServiceCall::EndAuthSession, peer);
}

std::string CSteamServiceClient::GetPersonaName() const
{
    const std::string* name = m->Find(ServiceMirror::Scalar('p'));
    return name ? *name : std::string();
}

// The user's own name has a separate mirror entry. For anyone else an empty string means the
// mirror holds no name for them.
std::string CSteamServiceClient::GetPersonaNameOf(SteamId user) const
{
    if (user == m->user)
        return GetPersonaName();
    const std::string* name = m->Find(ServiceMirror::Persona(user));
    return name ? *name : std::string();
}

int32_t CSteamServiceClient::GetFriendCount() const
{
    return IsRunning() ? int32_t(m->Ids(ServiceMirror::Scalar('f')).size()) : 0;
}

// Gives 0 for an index out of range. The position comes from the mirror, so a loop over the
// friends should not call or sync in between, or the list may shift under it.
SteamId CSteamServiceClient::GetFriendByIndex(int32_t index) const
{
    const auto friends = m->Ids(ServiceMirror::Scalar('f'));
    return IsRunning() && index >= 0 && size_t(index) < friends.size() ? friends[size_t(index)] : 0;
}

bool CSteamServiceClient::GetFriendGamePlayed(SteamId user, SSteamFriendGame* game) const
{
    const std::string* bytes = m->Find(ServiceMirror::FriendGame(user));
    if (!IsRunning() || !bytes || !game)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    game->appId = r.U32();
    game->lobby = r.U64();
    return r.Done();
}

void CSteamServiceClient::SetPlayedWith(SteamId user)
{
    m->Call(EServiceCall::SetPlayedWith, user);
}

void CSteamServiceClient::OpenOverlayToUser(const std::string& dialog, SteamId user)
{
    m->Call(EServiceCall::OpenOverlayToUser, dialog, user);
}

void CSteamServiceClient::OpenOverlayToWebPage(const std::string& url)
{
    m->Call(EServiceCall::OpenOverlayToWebPage, url);
}

// Returns the handle of the request, 0 if it could not be made.
SteamCall CSteamServiceClient::CreateLobby(int32_t type, int32_t maxMembers)
{
    return m->CallU64(EServiceCall::CreateLobby, type, maxMembers);
}

SteamCall CSteamServiceClient::JoinLobby(SteamId lobby)
{
    return m->CallU64(EServiceCall::JoinLobby, lobby);
}

void CSteamServiceClient::LeaveLobby(SteamId lobby)
{
    m->Call(EServiceCall::LeaveLobby, lobby);
}

void CSteamServiceClient::AddLobbyListStringFilter(const std::string& key, const std::string& value,
                                                   int32_t comparison)
{
    // Filters are not kept on this side: each one is a round trip of its own, made before
    // RequestLobbyList.
    m->Call(EServiceCall::AddLobbyListStringFilter, key, value, comparison);
}

void CSteamServiceClient::AddLobbyListDistanceFilter(int32_t distance)
{
    m->Call(EServiceCall::AddLobbyListDistanceFilter, distance);
}

void CSteamServiceClient::AddLobbyListResultCountFilter(int32_t count)
{
    m->Call(EServiceCall::AddLobbyListResultCountFilter, count);
}

SteamCall CSteamServiceClient::RequestLobbyList()
{
    return m->CallU64(EServiceCall::RequestLobbyList);
}

SteamId CSteamServiceClient::GetLobbyByIndex(int32_t index) const
{
    const auto list = m->Ids(ServiceMirror::Scalar('l'));
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : 0;
}

bool CSteamServiceClient::RequestLobbyData(SteamId lobby)
{
    return m->CallBool(EServiceCall::RequestLobbyData, lobby);
}

// An empty string can mean a missing entry or one that was set to nothing; the two cannot be told
// apart here.
std::string CSteamServiceClient::GetLobbyData(SteamId lobby, const std::string& key) const
{
    const std::string* value = m->Find(ServiceMirror::LobbyData(lobby, key));
    return value ? *value : std::string();
}

bool CSteamServiceClient::SetLobbyData(SteamId lobby, const std::string& key, const std::string& value)
{
    return m->CallBool(EServiceCall::SetLobbyData, lobby, key, value);
}

std::string CSteamServiceClient::GetLobbyMemberData(SteamId lobby, SteamId member,
                                                    const std::string& key) const
{
    const std::string* value = m->Find(ServiceMirror::MemberData(lobby, member, key));
    return value ? *value : std::string();
}

void CSteamServiceClient::SetLobbyMemberData(SteamId lobby, const std::string& key,
                                             const std::string& value)
{
    m->Call(EServiceCall::SetLobbyMemberData, lobby, key, value);
}

int32_t CSteamServiceClient::GetLobbyMemberCount(SteamId lobby) const
{
    return int32_t(m->Ids(ServiceMirror::Lobby(lobby, 'm')).size());
}

SteamId CSteamServiceClient::GetLobbyMemberByIndex(SteamId lobby, int32_t index) const
{
    const auto members = m->Ids(ServiceMirror::Lobby(lobby, 'm'));
    return index >= 0 && size_t(index) < members.size() ? members[size_t(index)] : 0;
}

// The owner is stored as a list of ids like the members are; an unknown lobby gives an empty list
// and so 0.
SteamId CSteamServiceClient::GetLobbyOwner(SteamId lobby) const
{
    const auto owner = m->Ids(ServiceMirror::Lobby(lobby, 'o'));
    return owner.empty() ? 0 : owner[0];
}

bool CSteamServiceClient::SetLobbyOwner(SteamId lobby, SteamId member)
{
    return m->CallBool(EServiceCall::SetLobbyOwner, lobby, member);
}

bool CSteamServiceClient::SendLobbyChatMessage(SteamId lobby, const void* data, uint32_t size)
{
    // Empty and oversized messages are turned away before the service is asked.
    if (!data || size == 0 || size > kSteamMaxLobbyChatBytes)
        return false;
    return m->CallBool(EServiceCall::SendLobbyChatMessage, lobby, SBytes{data, size});
}

// Copies the text up to `capacity` and returns the number of bytes copied, not the full length: a
// text of 10 bytes with room for 4 returns 4. Returns 0 when the entry is unknown or cannot be
// decoded.
uint32_t CSteamServiceClient::GetLobbyChatEntry(SteamId lobby, int32_t entry, SteamId* sender,
                                                void* data, uint32_t capacity) const
{
    const std::string* bytes = m->Find(ServiceMirror::ChatEntry(lobby, entry));
    if (!bytes || entry < 0)
        return 0;
    CWireReader r(bytes->data(), bytes->size());
    const SteamId from = r.U64();
    const std::vector<uint8_t> text = r.Bytes(kSteamMaxLobbyChatBytes);
    if (!r.Done())
        return 0;
    if (sender)
        *sender = from;
    const uint32_t n = std::min<uint32_t>(capacity, uint32_t(text.size()));
    if (data && n)
        std::memcpy(data, text.data(), n);
    return n;
}

// A packet to a peer the mirror names as signed in goes without waiting: true once it is on its
// way; a refusal of the service (the peer left since) comes later, logged and counted. A packet
// to anyone else asks the service, which answers whether that user is there.
bool CSteamServiceClient::SendPacket(SteamId to, const void* data, uint32_t size, int32_t sendType,
                                     int32_t channel)
{
    // A null pointer is fine for an empty packet. Packets to oneself are refused here, before the
    // mirror or the service is asked.
    if ((!data && size) || size > kSteamMaxPacketBytes || channel < 0 || sendType < 0 ||
        sendType > SteamSendReliableWithBuffering || !IsRunning() || to == m->user)
        return false;
    if (!m->Reaches(to))
        return m->CallBool(EServiceCall::SendPacket, to, sendType, channel, SBytes{data, size});
    CWireWriter w;
    // The header takes 21 bytes: 1 for the kind, 8 for the receiver and 4 each for send type,
    // channel and length. With 24 spare bytes the buffer need not grow while it is written.
    w.Data().reserve(size + 24);
    w.U8(uint8_t(EServiceFrame::Send));
    w.U64(to);
    w.I32(sendType);
    w.I32(channel);
    w.Bytes(data, size);
    return m->SendWithoutAnswer(w);
}

uint32_t CSteamServiceClient::RefusedSends() const
{
    return m->refusedSends;
}

// Looks in three places, cheapest first: packets already queued, bytes waiting on the stream, and
// last the service itself. An empty channel therefore costs a full round trip each time it is
// asked.
bool CSteamServiceClient::IsPacketAvailable(uint32_t* size, int32_t channel)
{
    if (!IsRunning())
        return false;
    auto it = m->NextPacket(channel);
    // What a stream already holds was relayed: it is read before the service is asked.
    if (it == m->packets.end() && m->stream && Stream_Wait(m->stream->Fd(), false, 0) && m->ReadStream())
        it = m->NextPacket(channel);
    // Reading the stream may have lost the connection, so it is checked again before asking.
    if (it == m->packets.end() && m->connected) {
        // The result can be ignored: packets that came in before a failure are in the queue and
        // are still found by the next line.
        m->Sync(EServiceFrame::Poll);
        it = m->NextPacket(channel);
    }
    if (it == m->packets.end())
        return false;
    if (size)
        *size = uint32_t(it->bytes.size());
    return true;
}

// Takes the oldest packet of the channel. What does not fit is lost: of a 100-byte packet with
// room for 64, 64 bytes are copied, `*size` says 64 and the packet is gone. IsPacketAvailable
// gives the full length beforehand.
bool CSteamServiceClient::ReadPacket(void* data, uint32_t capacity, uint32_t* size, SteamId* sender,
                                     int32_t channel)
{
    if (!IsPacketAvailable(nullptr, channel))
        return false;
    auto it = m->NextPacket(channel);
    const uint32_t n = std::min<uint32_t>(capacity, uint32_t(it->bytes.size()));
    if (data && n)
        std::memcpy(data, it->bytes.data(), n);
    if (size)
        *size = n;
    if (sender)
        *sender = it->from;
    m->packets.erase(it);
    return true;
}

bool CSteamServiceClient::AcceptSession(SteamId remote)
{
    return m->CallBool(EServiceCall::AcceptSession, remote);
}

// What the service relayed before it closed the session has arrived with its answer.
bool CSteamServiceClient::CloseSession(SteamId remote)
{
    const bool closed = m->CallBool(EServiceCall::CloseSession, remote);
    // Drops the user's packets on every channel. It must follow the call, because packets can
    // still arrive while the answer is awaited.
    m->packets.erase(std::remove_if(m->packets.begin(), m->packets.end(),
                                    [remote](const auto& p) { return p.from == remote; }),
                     m->packets.end());
    return closed;
}

bool CSteamServiceClient::RequestCurrentStats()
{
    return m->CallBool(EServiceCall::RequestCurrentStats);
}

// A stat's entry is a flag byte, an integer and a float, with both numbers present whatever the
// type. Bit 1 of the flags says the integer counts, bit 2 the float, so asking for the wrong type
// gives false instead of a meaningless number.
bool CSteamServiceClient::GetStat(const std::string& name, int32_t* value) const
{
    const std::string* bytes = m->Find(ServiceMirror::Stat(name));
    if (!bytes || !value)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    const uint8_t has = r.U8();
    const int32_t v = r.I32();
    if (!r.Ok() || !(has & 1))
        return false;
    *value = v;
    return true;
}

bool CSteamServiceClient::GetStat(const std::string& name, float* value) const
{
    const std::string* bytes = m->Find(ServiceMirror::Stat(name));
    if (!bytes || !value)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    const uint8_t has = r.U8();
    // Reads past the integer to reach the float behind it.
    r.I32();
    const float v = r.F32();
    if (!r.Ok() || !(has & 2))
        return false;
    *value = v;
    return true;
}

bool CSteamServiceClient::SetStat(const std::string& name, int32_t value)
{
    return m->CallBool(EServiceCall::SetStatInt, name, value);
}

bool CSteamServiceClient::SetStat(const std::string& name, float value)
{
    return m->CallBool(EServiceCall::SetStatFloat, name, value);
}

bool CSteamServiceClient::UpdateAvgRateStat(const std::string& name, float count, double seconds)
{
    return m->CallBool(EServiceCall::UpdateAvgRateStat, name, count, seconds);
}

// The return value says whether the mirror knows the achievement, and `*achieved` whether it is
// unlocked. A locked one gives true with `*achieved` false.
bool CSteamServiceClient::GetAchievement(const std::string& name, bool* achieved) const
{
    const std::string* bytes = m->Find(ServiceMirror::Achievement(name));
    if (!bytes || bytes->size() != 1 || !achieved)
        return false;
    *achieved = (*bytes)[0] != 0;
    return true;
}

bool CSteamServiceClient::SetAchievement(const std::string& name)
{
    return m->CallBool(EServiceCall::SetAchievement, name);
}

bool CSteamServiceClient::ClearAchievement(const std::string& name)
{
    return m->CallBool(EServiceCall::ClearAchievement, name);
}

// The display texts are the application schema's: the same on every backend.
std::string CSteamServiceClient::GetAchievementDisplayAttribute(const std::string& name,
                                                                const std::string& key) const
{
    for (const SSteamAchievementDef& def : Steam_GetAppSchema().achievements)
        if (def.name == name)
            return key == "name" ? def.displayName : key == "desc" ? def.description : std::string();
    // An unknown achievement gives an empty string, as does a key other than "name" and "desc".
    return std::string();
}

bool CSteamServiceClient::StoreStats()
{
    return m->CallBool(EServiceCall::StoreStats);
}

SteamCall CSteamServiceClient::RequestGlobalStats(int32_t historyDays)
{
    return m->CallU64(EServiceCall::RequestGlobalStats, historyDays);
}

// A value set with SetCommunityValue takes the place of the mirrored one, but only for a stat the
// mirror holds. With 40 mirrored and 1000 set the result is 1000; for a stat missing from the
// mirror it stays false.
bool CSteamServiceClient::GetGlobalStat(const std::string& name, int64_t* value) const
{
    const std::string* bytes = m->Find(ServiceMirror::GlobalStat(name));
    if (!bytes || !value)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    const int64_t v = r.I64();
    if (!r.Done())
        return false;
    const auto own = m_CommunityValues.find(name);
    *value = own == m_CommunityValues.end() ? v : own->second;
    return true;
}

// Stays in this client: nothing is sent, and it survives reconnecting.
void CSteamServiceClient::SetCommunityValue(const std::string& name, int64_t value)
{
    m_CommunityValues[name] = value;
}

SteamCall CSteamServiceClient::FindLeaderboard(const std::string& name)
{
    return m->CallU64(EServiceCall::FindLeaderboard, name);
}

std::string CSteamServiceClient::GetLeaderboardName(SteamLeaderboard board) const
{
    const auto& boards = Steam_GetAppSchema().leaderboards;
    // Handles count from 1 in the order of the schema: board 1 is the first name, while 0 or a
    // number past the end gives an empty string. Reordering the schema's list changes what a
    // handle means.
    return board >= 1 && board <= boards.size() ? boards[size_t(board - 1)] : std::string();
}

SteamCall CSteamServiceClient::UploadLeaderboardScore(SteamLeaderboard board, int32_t method,
                                                      int32_t score)
{
    return m->CallU64(EServiceCall::UploadLeaderboardScore, board, method, score);
}

bool CSteamServiceClient::GetLeaderboardScore(SteamLeaderboard board, int32_t* score) const
{
    const std::string* bytes = m->Find(ServiceMirror::Score(board));
    if (!bytes || !score)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    const int32_t v = r.I32();
    if (!r.Done())
        return false;
    *score = v;
    return true;
}

// Like the item methods after it, returns a handle whose items are read with GetResultItems and
// which DestroyResult gives back; kSteamNoItemResult means the call failed.
SteamItemResult CSteamServiceClient::GetAllItems()
{
    return m->CallI32(EServiceCall::GetAllItems, kSteamNoItemResult);
}

SteamItemResult CSteamServiceClient::ConsumeItem(uint64_t instanceId, uint32_t quantity)
{
    return m->CallI32(EServiceCall::ConsumeItem, kSteamNoItemResult, instanceId, quantity);
}

// The lists go out in exactly this order, each with its own count. One with more than 1024 entries
// makes the service treat the whole call as malformed.
SteamItemResult CSteamServiceClient::ExchangeItems(const std::vector<int32_t>& generateDefinitions,
                                                   const std::vector<uint32_t>& generateQuantities,
                                                   const std::vector<uint64_t>& destroyInstances,
                                                   const std::vector<uint32_t>& destroyQuantities)
{
    return m->CallI32(EServiceCall::ExchangeItems, kSteamNoItemResult, generateDefinitions,
                      generateQuantities, destroyInstances, destroyQuantities);
}

SteamItemResult CSteamServiceClient::TransferItemQuantity(uint64_t source, uint32_t quantity,
                                                          uint64_t destination)
{
    return m->CallI32(EServiceCall::TransferItemQuantity, kSteamNoItemResult, source, quantity,
                      destination);
}

SteamItemResult CSteamServiceClient::AddPromoItem(int32_t definition)
{
    return m->CallI32(EServiceCall::AddPromoItem, kSteamNoItemResult, definition);
}

SteamItemResult CSteamServiceClient::TriggerItemDrop(int32_t dropListDefinition)
{
    return m->CallI32(EServiceCall::TriggerItemDrop, kSteamNoItemResult, dropListDefinition);
}

// False while the mirror has no entry for the handle. `*items` is replaced only after the whole
// list was decoded, so on false it keeps its old content; a result without items is true with an
// empty list.
bool CSteamServiceClient::GetResultItems(SteamItemResult handle, std::vector<SSteamItem>* items) const
{
    const std::string* bytes = m->Find(ServiceMirror::Result(handle));
    if (!bytes || !items)
        return false;
    CWireReader r(bytes->data(), bytes->size());
    std::vector<SSteamItem> list = Wire_GetItems(r);
    if (!r.Done())
        return false;
    *items = std::move(list);
    return true;
}

// The mirror entry is not erased here; it goes when the service names its key among the removed
// ones.
void CSteamServiceClient::DestroyResult(SteamItemResult handle)
{
    m->Call(EServiceCall::DestroyResult, handle);
}
