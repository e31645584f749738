// What the platform service adds to the services' rules: identities that need their secret,
// clients dropped when they fall silent, and frames it refuses with a log line.
#include <gtest/gtest.h>

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <variant>

#include "platform/steam/service_client.h"
#include "platform/steam/service_control.h"
#include "platform/steam/service_stream.h"
#include "platform/steam/service_user_files.h"
#include "platform/steam/service_wire.h"
#include "tests/platform/steam_backends.h"
#include "tests/support/child_process.h"
#include "tests/support/test_paths.h"

namespace {

// A client of our own frames, for frames the game's client never sends, over ENet or a stream.
class CRawClient {
public:
    explicit CRawClient(uint16_t port, bool stream = false)
    {
        if (stream) {
            const int fd = Stream_Connect(htonl(INADDR_LOOPBACK), port, 5000);
            if (fd >= 0)
                m_Stream = std::make_unique<CServiceStream>(fd, 4 * kServiceMaxFrameBytes);
            m_Connected = m_Stream != nullptr;
            return;
        }
        enet_initialize();
        m_Host = enet_host_create(nullptr, 1, 1, 0, 0);
        m_Host->maximumPacketSize = 4 * kServiceMaxFrameBytes;
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        m_Peer = enet_host_connect(m_Host, &address, 1, 0);
        ENetEvent event;
        for (int i = 0; i < 200 && !m_Connected; ++i)
            if (enet_host_service(m_Host, &event, 50) > 0 && event.type == ENET_EVENT_TYPE_CONNECT)
                m_Connected = true;
    }
    ~CRawClient()
    {
        if (!m_Host)
            return;
        enet_peer_reset(m_Peer);
        enet_host_destroy(m_Host);
    }
    void Send(const CWireWriter& w) { SendBytes(w.Data().data(), w.Data().size()); }
    void SendBytes(const uint8_t* data, size_t size)
    {
        if (m_Stream) {
            m_Stream->Queue(data, size);
            while (m_Stream->Waiting() && Stream_Wait(m_Stream->Fd(), true, 1000) && m_Stream->Flush()) {
            }
            return;
        }
        enet_peer_send(m_Peer, 0, enet_packet_create(data, size, ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(m_Host);
    }
    // Writes raw bytes into the stream, such as a length without its frame.
    void SendRaw(const uint8_t* data, size_t size) { ASSERT_EQ(::send(m_Stream->Fd(), data, size, MSG_NOSIGNAL), ssize_t(size)); }
    void Close() { m_Stream.reset(); }
    // Serves until a frame of `kind` arrives or the service closes the connection.
    std::vector<uint8_t> WaitFor(EServiceFrame kind)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (m_Stream) {
                if (!Stream_Wait(m_Stream->Fd(), false, 50))
                    continue;
                const bool open = m_Stream->Receive(1 << 20);
                const uint8_t* data = nullptr;
                uint32_t size = 0;
                while (m_Stream->Next(&data, &size) == CStreamFrameReader::ENext::Frame)
                    if (size > 0 && data[0] == uint8_t(kind))
                        return std::vector<uint8_t>(data, data + size);
                if (!open)
                    return {};
                continue;
            }
            ENetEvent event;
            if (enet_host_service(m_Host, &event, 50) <= 0)
                continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                return {};
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::vector<uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                if (!bytes.empty() && bytes[0] == uint8_t(kind))
                    return bytes;
            }
        }
        return {};
    }
    bool Connected() const { return m_Connected; }

    static CWireWriter Hello(SteamId user, const std::string& secret)
    {
        CWireWriter w;
        w.U8(uint8_t(EServiceFrame::Hello));
        w.U32(kServiceWireMagic);
        w.U8(uint8_t(EServiceRole::User));
        w.U64(user);
        w.Str(secret);
        w.Str("Raw");
        return w;
    }

private:
    ENetHost* m_Host = nullptr;
    ENetPeer* m_Peer = nullptr;
    std::unique_ptr<CServiceStream> m_Stream;
    bool m_Connected = false;
};

class SteamService : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Scratch = testsupport::ScratchDir(testsupport::CurrentTestName());
        m_Backend = MakeServiceTestBackend(m_Scratch);
        m_Control = ServiceBackend_Control(*m_Backend);
        ASSERT_NE(m_Control, nullptr);
    }
    // Waits for the service's log to show `text` (it logs as it refuses).
    bool LogShows(const std::string& text)
    {
        for (int i = 0; i < 400; ++i) {
            if (ServiceBackend_Log(*m_Backend).find(text) != std::string::npos)
                return true;
            m_Control->IsSignedIn(0); // one round trip: whatever the service did before is logged
        }
        return false;
    }
    uint16_t Port() { return ServiceBackend_Port(*m_Backend); }

    std::string m_Scratch;
    std::unique_ptr<CSteamTestBackend> m_Backend;
    CSteamServiceControl* m_Control = nullptr;
};

TEST_F(SteamService, AnIdIsIssuedOnceAndSignsInOnlyWithItsSecret)
{
    CSteamServiceClient first;
    SServiceIdentity identity;
    std::string error;
    ASSERT_TRUE(first.Connect("127.0.0.1", Port(), &identity, "New", 5000, &error)) << error;
    EXPECT_TRUE(Steam_IsUserId(identity.user));
    EXPECT_EQ(identity.secret.size(), kServiceSecretBytes);
    EXPECT_EQ(first.GetUserId(), identity.user);
    first.Disconnect();

    CSteamServiceClient again;
    SServiceIdentity same = identity;
    ASSERT_TRUE(again.Connect("127.0.0.1", Port(), &same, "", 5000, &error)) << error;
    EXPECT_EQ(same.user, identity.user);
    EXPECT_EQ(again.GetPersonaName(), "New"); // the service kept the name
    again.Disconnect();

    for (const std::string& secret : {std::string(), std::string(kServiceSecretBytes, '0')}) {
        CSteamServiceClient impostor;
        SServiceIdentity claimed{identity.user, secret};
        EXPECT_FALSE(impostor.Connect("127.0.0.1", Port(), &claimed, "Impostor", 5000, &error));
        EXPECT_EQ(error, "bad secret");
        EXPECT_FALSE(impostor.IsRunning());
    }
    EXPECT_TRUE(LogShows("(user " + std::to_string(identity.user) + "): bad secret"));

    // The service's files hold no secret that signs in: only its digest.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Scratch)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(identity.secret), std::string::npos) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0u);
}

TEST(ServiceIdentityFile, OnlyItsOwnerMayReadIt)
{
    const std::string path = testsupport::ScratchDir("ServiceIdentityFile") + "/service_identity.txt";
    const SServiceIdentity identity{Steam_MakeUserId(7), std::string(kServiceSecretBytes, 'a')};
    ASSERT_TRUE(Service_SaveIdentity(path, identity));
    const auto perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    SServiceIdentity read;
    ASSERT_TRUE(Service_LoadIdentity(path, &read));
    EXPECT_EQ(read.user, identity.user);
    EXPECT_EQ(read.secret, identity.secret);
}

// About five seconds of silence: four are kept, six are dropped like a lost connection, which
// the lobby hears.
TEST_F(SteamService, ASilentClientIsDroppedAfterFiveSeconds)
{
    ISteamServices& host = m_Backend->AddUser(1, "Host");
    ISteamServices& quiet = m_Backend->AddUser(2, "Quiet");
    std::vector<SSteamLobbyMembersChanged> changes;
    host.Subscribe([&](const SSteamEvent& e) {
        if (const auto* c = std::get_if<SSteamLobbyMembersChanged>(&e))
            changes.push_back(*c);
    });
    SteamId lobby = 0;
    host.Subscribe([&](const SSteamEvent& e) {
        if (const auto* c = std::get_if<SSteamLobbyCreated>(&e))
            lobby = c->lobby;
    });
    host.CreateLobby(SteamLobbyPublic, 4);
    host.RunCallbacks();
    ASSERT_NE(lobby, 0u);
    quiet.JoinLobby(lobby);
    quiet.RunCallbacks();
    host.RunCallbacks();
    changes.clear();

    ASSERT_TRUE(m_Control->Advance(4000, false));
    host.RunCallbacks();
    EXPECT_TRUE(m_Control->IsSignedIn(quiet.GetUserId()));
    ASSERT_TRUE(m_Control->Advance(2000, false));
    host.RunCallbacks();
    EXPECT_FALSE(m_Control->IsSignedIn(quiet.GetUserId()));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].changed, quiet.GetUserId());
    EXPECT_EQ(changes[0].change, uint32_t(SteamMemberDisconnected));
    EXPECT_TRUE(LogShows("dropped user " + std::to_string(quiet.GetUserId()) + ": silent for 6000 ms"));
    EXPECT_TRUE(m_Control->IsSignedIn(host.GetUserId())); // it spoke in between
}

// A packet to a peer the client's mirror names as signed in goes without waiting for the
// service: when the peer left since, the send answers true and the refusal comes later, logged
// and counted.
TEST_F(SteamService, APacketToAPeerThatLeftIsRefusedAfterTheSend)
{
    ISteamServices& gone = m_Backend->AddUser(1, "Gone");
    ISteamServices& sender = m_Backend->AddUser(2, "Sender");
    const SteamId goneId = gone.GetUserId();
    CSteamServiceClient* client = ServiceBackend_Client(*m_Backend, sender.GetUserId());
    ASSERT_NE(client, nullptr);
    std::vector<std::string> lines;
    client->SetLog([&lines](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(sender.SendPacket(goneId, "hi", 2, SteamSendReliable, 3));
    ASSERT_TRUE(m_Control->Crash(goneId)); // the sender's mirror has not heard of it yet
    ASSERT_FALSE(m_Control->IsSignedIn(goneId));

    EXPECT_TRUE(sender.SendPacket(goneId, "late", 4, SteamSendReliable, 3));
    EXPECT_EQ(client->RefusedSends(), 0u);
    client->Refresh();
    EXPECT_EQ(client->RefusedSends(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("refused a packet of 4 bytes to user " + std::to_string(goneId) + " on channel 3"),
              std::string::npos)
        << lines[0];
    // What the client can tell itself, and a user nobody named, still answer false at once.
    EXPECT_FALSE(sender.SendPacket(goneId, "x", 1, SteamSendReliable, -1));
    EXPECT_FALSE(sender.SendPacket(goneId, "x", 1, 9, 3));
    EXPECT_FALSE(sender.SendPacket(sender.GetUserId(), "x", 1, SteamSendReliable, 3));
    EXPECT_FALSE(sender.SendPacket(Steam_MakeUserId(777), "x", 1, SteamSendReliable, 3));
    // Once the mirror heard of the departure, the send asks the service and answers false.
    EXPECT_FALSE(sender.SendPacket(goneId, "x", 1, SteamSendReliable, 3));
    EXPECT_EQ(client->RefusedSends(), 1u);
}

// A copy that is killed closes its stream: the service hears it at once, not after the silence.
TEST_F(SteamService, AClosedStreamIsALostConnection)
{
    const std::string secret = m_Control->Register(2);
    CRawClient raw(Port(), true);
    ASSERT_TRUE(raw.Connected());
    raw.Send(CRawClient::Hello(Steam_MakeUserId(2), secret));
    ASSERT_FALSE(raw.WaitFor(EServiceFrame::Welcome).empty());
    EXPECT_TRUE(m_Control->IsSignedIn(Steam_MakeUserId(2)));
    raw.Close();
    EXPECT_TRUE(LogShows("lost user " + std::to_string(Steam_MakeUserId(2))));
    EXPECT_FALSE(m_Control->IsSignedIn(Steam_MakeUserId(2)));
}

// Another program holds the stream port of a service on a fixed port: the service runs on ENet
// alone, and a client on this machine that finds a stream there that closes or stays silent
// signs in over ENet all the same.
TEST(SteamServiceLink, AStreamPortHeldByAnotherProgramFallsBackToEnet)
{
    const std::string scratch = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "the other program closes" : "the other program stays silent");
        std::string error;
        const int other = Stream_Listen(htonl(INADDR_LOOPBACK), 0, &error);
        ASSERT_GE(other, 0) << error;
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ASSERT_EQ(getsockname(other, reinterpret_cast<sockaddr*>(&bound), &length), 0);
        const uint16_t port = ntohs(bound.sin_port);
        const std::string log = scratch + "/service." + std::to_string(port) + ".log";
        testsupport::ChildProcess service;
        ASSERT_TRUE(service.Start(testsupport::GameDir() + "/vesk-service",
                                  {"--test", "--listen=127.0.0.1:" + std::to_string(port), "--store=:memory:"},
                                  {}, "", log + ".err", log));
        ASSERT_TRUE(testsupport::WaitForFileText(log, "(test service)", 20000)) << testsupport::ReadTextFile(log);
        ASSERT_NE(testsupport::ReadTextFile(log).find("streams are off"), std::string::npos);
        // The other program takes each stream and closes it, or never takes it.
        std::thread closer;
        if (closes)
            closer = std::thread([other] {
                if (Stream_Wait(other, false, 10000)) {
                    const int fd = accept(other, nullptr, nullptr);
                    if (fd >= 0)
                        close(fd);
                }
            });
        CSteamServiceClient client;
        SServiceIdentity identity;
        EXPECT_TRUE(client.Connect("127.0.0.1", port, &identity, "Fallback", 4000, &error)) << error;
        EXPECT_FALSE(client.OverStream());
        EXPECT_TRUE(Steam_IsUserId(client.GetUserId()));
        if (closer.joinable())
            closer.join();
        client.Disconnect();
        close(other);
    }
}

// Frames the game's client never sends: each is refused with a log line and relays nothing, over
// ENet and over a stream alike.
TEST_F(SteamService, RefusesFramesItCannotTake)
{
    ISteamServices& target = m_Backend->AddUser(1, "Target");
    const std::string secret = m_Control->Register(2);
    const SteamId rawUser = Steam_MakeUserId(2);

    auto signedIn = [&](CRawClient& raw) {
        raw.Send(CRawClient::Hello(rawUser, secret));
        return !raw.WaitFor(EServiceFrame::Welcome).empty();
    };
    // A packet as a call that waits for its answer, or as a frame that does not.
    auto sendPacket = [&](int32_t channel, uint32_t size, bool namesSender,
                          EServiceFrame kind = EServiceFrame::Call) {
        CWireWriter w;
        w.U8(uint8_t(kind));
        if (kind == EServiceFrame::Call) {
            w.U32(1);
            w.U8(uint8_t(EServiceCall::SendPacket));
        }
        w.U64(target.GetUserId());
        w.I32(SteamSendReliable);
        w.I32(channel);
        const std::string bytes(size, 'p');
        w.Bytes(bytes.data(), size);
        if (namesSender)
            w.U64(Steam_MakeUserId(3)); // a sender field, which frames do not have
        return w;
    };
    struct SCase {
        const char* what;
        CWireWriter frame;
        const char* logged;
        EServiceFrame answer; // Refused: the connection is closed
    };
    CWireWriter unknownCall;
    unknownCall.U8(uint8_t(EServiceFrame::Call));
    unknownCall.U32(1);
    unknownCall.U8(200);
    CWireWriter control;
    control.U8(uint8_t(EServiceFrame::Control));
    control.U32(1);
    control.U8(uint8_t(EServiceControl::Grant));
    constexpr EServiceFrame kCloses = EServiceFrame::Refused, kFalse = EServiceFrame::Reply,
                            kLater = EServiceFrame::SendRefused, kSend = EServiceFrame::Send;
    const SCase cases[] = {
        {"a sender named", sendPacket(5, 8, true), "bad frame (call 20)", kCloses},
        {"a negative channel", sendPacket(-1, 8, false), "channel -1", kFalse},
        {"a packet over the cap", sendPacket(5, kSteamMaxPacketBytes + 1, false),
         "refused a packet of 262145 bytes", kFalse},
        {"a frame over the cap", sendPacket(5, 300000, false), "a frame of 300026 bytes, over the cap", kCloses},
        {"a sender named, not waiting", sendPacket(5, 8, true, kSend), "bad frame (send)", kCloses},
        {"a negative channel, not waiting", sendPacket(-2, 8, false, kSend), "channel -2", kLater},
        {"a packet over the cap, not waiting", sendPacket(5, kSteamMaxPacketBytes + 2, false, kSend),
         "refused a packet of 262146 bytes", kLater},
        {"an unknown call", unknownCall, "bad frame", kCloses},
        {"a control from a user", control, "bad frame (kind 5)", kCloses},
    };
    for (const bool stream : {false, true})
        for (const SCase& c : cases) {
            const std::string what = std::string(c.what) + (stream ? " (stream)" : " (ENet)");
            CRawClient raw(Port(), stream);
            ASSERT_TRUE(raw.Connected()) << what;
            ASSERT_TRUE(signedIn(raw)) << what;
            raw.Send(c.frame);
            const std::vector<uint8_t> answer = raw.WaitFor(c.answer);
            ASSERT_FALSE(answer.empty()) << what;
            if (c.answer == kFalse) {
                EXPECT_EQ(answer.back(), 0) << what; // the send answered false
            }
            EXPECT_TRUE(LogShows(c.logged)) << what;
        }
    // A frame before signing in, and an id without its secret.
    for (const bool stream : {false, true}) {
        {
            CRawClient raw(Port(), stream);
            CWireWriter early;
            early.U8(uint8_t(EServiceFrame::Sync));
            early.U32(1);
            raw.Send(early);
            EXPECT_FALSE(raw.WaitFor(EServiceFrame::Refused).empty());
            EXPECT_TRUE(LogShows("a frame before signing in"));
        }
        {
            CRawClient raw(Port(), stream);
            raw.Send(CRawClient::Hello(target.GetUserId(), ""));
            EXPECT_FALSE(raw.WaitFor(EServiceFrame::Refused).empty());
        }
    }
    // A stream's length is refused before anything of its frame is read: the service answers a
    // length alone, however large.
    for (const uint32_t length : {uint32_t(kServiceMaxFrameBytes + 1), uint32_t(0xffffffff)}) {
        CRawClient raw(Port(), true);
        ASSERT_TRUE(signedIn(raw));
        const uint8_t head[4] = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
        raw.SendRaw(head, 4);
        EXPECT_FALSE(raw.WaitFor(EServiceFrame::Refused).empty()) << length;
        EXPECT_TRUE(LogShows("a frame of " + std::to_string(length) + " bytes, over the cap")) << length;
    }
    // Nothing of it reached the target.
    target.AcceptSession(rawUser);
    target.RunCallbacks();
    uint32_t size = 0;
    for (int32_t channel : {-2, -1, 5})
        EXPECT_FALSE(target.IsPacketAvailable(&size, channel));
}

} // namespace

namespace {

// Two players on one service: each lists only their own stacks, and a request that names the
// other's stack is refused, logged, and changes nothing.
TEST_F(SteamService, AStackOfAnotherUserIsNeitherListedNorChanged)
{
    ISteamServices& owner = m_Backend->AddUser(1, "Owner");
    ISteamServices& other = m_Backend->AddUser(2, "Other");
    std::map<SteamItemResult, int32_t> answered;
    for (ISteamServices* s : {&owner, &other})
        s->Subscribe([&answered](const SSteamEvent& e) {
            if (const auto* r = std::get_if<SSteamInventoryResultReady>(&e))
                answered[r->handle] = r->result;
        });
    // The answer to a request and its items.
    auto ask = [&](ISteamServices& s, SteamItemResult handle, std::vector<SSteamItem>* items = nullptr) {
        EXPECT_NE(handle, kSteamNoItemResult);
        for (int i = 0; i < 400 && !answered.count(handle); ++i) {
            m_Backend->Advance(0);
            s.RunCallbacks();
        }
        if (items) {
            EXPECT_TRUE(s.GetResultItems(handle, items));
        }
        s.DestroyResult(handle);
        return answered.count(handle) ? answered[handle] : -1;
    };
    m_Backend->Grant(owner.GetUserId(), 8000, 1);
    m_Backend->Grant(owner.GetUserId(), 10001, 40);
    std::vector<SSteamItem> owned, seen;
    ASSERT_EQ(ask(owner, owner.GetAllItems(), &owned), SteamResultOk);
    ASSERT_EQ(owned.size(), 2u);
    ASSERT_EQ(ask(other, other.GetAllItems(), &seen), SteamResultOk);
    EXPECT_TRUE(seen.empty());

    const uint64_t pet = owned[0].definition == 8000 ? owned[0].instanceId : owned[1].instanceId;
    const uint64_t coins = owned[0].definition == 8000 ? owned[1].instanceId : owned[0].instanceId;
    EXPECT_EQ(ask(other, other.ExchangeItems({13011}, {1}, {pet}, {1})), SteamResultFail);
    EXPECT_TRUE(LogShows("named stack " + std::to_string(pet) + ", not one of theirs; refused"));
    EXPECT_EQ(ask(other, other.ConsumeItem(coins, 1)), SteamResultFail);
    EXPECT_EQ(ask(other, other.TransferItemQuantity(coins, 1, coins)), SteamResultFail);
    EXPECT_TRUE(LogShows("named stack " + std::to_string(coins) + ", not one of theirs; refused"));

    std::vector<SSteamItem> after;
    ASSERT_EQ(ask(owner, owner.GetAllItems(), &after), SteamResultOk);
    ASSERT_EQ(after.size(), 2u);
    for (const SSteamItem& i : after)
        EXPECT_EQ(i.quantity, i.definition == 8000 ? 1 : 40) << i.definition;
}

} // namespace
