/*
 * Offers the same test operations over two forms of the platform services: a core object inside
 * the test process, and a vesk-service child process reached over the loopback address. Tests
 * create either one through a factory function and drive it as a CSteamTestBackend. Both move time
 * only on request, and both keep their store path over a restart, so a file store can be read back
 * by the next run. The child process is steered through a control connection, while its users are
 * separate clients that are refreshed after a change. The ServiceBackend_ functions reach those
 * parts and answer null, 0 or empty text for the embedded form.
 */
#include "tests/platform/steam_backends.h"

#include <gtest/gtest.h>

#include "platform/steam/service_client.h"
#include "platform/steam/service_control.h"
#include "tests/support/child_process.h"
#include "tests/support/test_paths.h"

namespace {

// Calls go straight to the core, so there are no connections to refresh. The core is replaced on a
// restart, while the path and the clock belong to this object and carry on.
class CEmbeddedBackend final : public CSteamTestBackend {
public:
    CEmbeddedBackend(const std::string& scratch, const SSteamBackendOptions& options)
        : m_Path(options.storeInMemory ? "" : scratch + "/services.db")
    {
        Start();
    }

    ISteamServices& AddUser(uint32_t account, const std::string& persona) override
    {
        return *m_Core->SignIn(Steam_MakeUserId(account), persona);
    }
    void Advance(uint64_t ms) override { m_Clock += ms; }
    void Crash(SteamId user) override { m_Core->Drop(user); }
    void SetLink(SteamId from, SteamId to, const SLinkConditions& conditions) override
    {
        m_Core->SetLinkConditions(from, to, conditions);
    }
    void SetCommunityStat(const std::string& name, int64_t value) override
    {
        m_Core->SetCommunityStat(name, value);
    }
    void MakeFriends(SteamId a, SteamId b) override { m_Core->AddFriends(a, b); }
    void SetAuthBan(SteamId user, int32_t response) override { m_Core->SetAuthBan(user, response); }
    std::vector<SOverlayRecord> Overlay() const override { return m_Core->OverlayRecords(); }
    void Grant(SteamId user, int32_t definition, uint16_t quantity) override
    {
        m_Core->Grant(user, definition, quantity);
    }
    void Restart(const std::function<void()>& whileDown) override
    {
        // The old core is destroyed before the callback runs, so the callback can work on the
        // store file while no core of this backend has it open.
        m_Core.reset();
        if (whileDown)
            whileDown();
        Start();
    }
    std::string Log() const override { return m_Log; }
    std::string StorePath() const override { return m_Path; }

private:
    void Start()
    {
        // The log covers the current run only.
        m_Log.clear();
        m_Core = std::make_unique<CSteamServiceCore>();
        SSteamCoreConfig config;
        config.databasePath = m_Path;
        // The callbacks read the members at each call, so Advance takes effect without telling the
        // core.
        config.clockMs = [this] { return m_Clock; };
        // Real time follows the test clock in whole seconds: the initial 1000 ms gives 1700000001,
        // and after Advance(5000) it is 1700000006.
        config.realTime = [this] { return uint32_t(1700000000 + m_Clock / 1000); };
        config.log = [this](const std::string& line) { m_Log += line + "\n"; };
        // The service process is started with the same seed; change both together, or seeded
        // results will differ between the backends.
        config.seed = 7;
        m_Core->Start(config);
    }

    std::string m_Path;
    std::string m_Log;
    uint64_t m_Clock = 1000;
    // Declared last, so it is destroyed first, while the log and the clock its callbacks use still
    // exist.
    std::unique_ptr<CSteamServiceCore> m_Core;
};

} // namespace

std::unique_ptr<CSteamTestBackend> MakeEmbeddedTestBackend(const std::string& scratch,
                                                           const SSteamBackendOptions& options)
{
    return std::make_unique<CEmbeddedBackend>(scratch, options);
}

// The service backend: vesk-service --test on a port of its own, its log in the scratch folder.
namespace {

class CServiceBackend final : public CSteamTestBackend {
public:
    CServiceBackend(const std::string& scratch, const SSteamBackendOptions& options)
        : m_Scratch(scratch), m_Store(options.storeInMemory ? std::string() : scratch + "/services.db"),
          m_Link(options.link)
    {
        Start();
    }
    ~CServiceBackend() override { Stop(); }

    // Registers the account over the control connection first, because the client needs the secret
    // from there to connect as that user.
    ISteamServices& AddUser(uint32_t account, const std::string& persona) override
    {
        SServiceIdentity identity;
        identity.user = Steam_MakeUserId(account);
        identity.secret = m_Control->Register(account);
        auto client = std::make_unique<CSteamServiceClient>();
        std::string error;
        // The link choice is a setting outside this object, so it is put back right after the
        // connect and does not carry over to clients made elsewhere.
        const EServiceLink chosen = Service_Link();
        Service_SetLink(m_Link);
        EXPECT_TRUE(client->Connect("127.0.0.1", m_Port, &identity, persona, 10000, &error)) << error;
        Service_SetLink(chosen);
        // Makes sure the client really runs over the link asked for: Enet must not be a stream,
        // and the other choices must be one.
        EXPECT_EQ(client->OverStream(), m_Link != EServiceLink::Enet);
        m_Clients.push_back(std::move(client));
        RefreshClients();
        // The vector holds pointers, so this reference stays good when more users are added.
        return *m_Clients.back();
    }
    // The clients of a game talk every frame: a jump of the test clock is no silence of theirs.
    void Advance(uint64_t ms) override
    {
        // The step is sent as 32 bits, so one call can move the clock by at most about 49 days.
        EXPECT_TRUE(m_Control->Advance(uint32_t(ms)));
        RefreshClients();
    }
    void Crash(SteamId user) override
    {
        // The service is told first, then the local client is given up. The client object stays in
        // the list, so a reference the test holds remains valid.
        EXPECT_TRUE(m_Control->Crash(user));
        if (CSteamServiceClient* client = Client(user))
            client->Abandon();
        RefreshClients();
    }
    void SetLink(SteamId from, SteamId to, const SLinkConditions& conditions) override
    {
        m_Control->SetLink(from, to, conditions);
    }
    void SetCommunityStat(const std::string& name, int64_t value) override
    {
        m_Control->SetCommunityStat(name, value);
        RefreshClients();
    }
    void MakeFriends(SteamId a, SteamId b) override
    {
        m_Control->AddFriends(a, b);
        RefreshClients();
    }
    void SetAuthBan(SteamId user, int32_t response) override
    {
        m_Control->SetAuthBan(user, response);
        RefreshClients();
    }
    std::vector<SOverlayRecord> Overlay() const override { return m_Control->Overlay(); }
    void Grant(SteamId user, int32_t definition, uint16_t quantity) override
    {
        m_Control->Grant(user, definition, quantity);
        RefreshClients();
    }
    // Clients are not connected again: a test adds its users anew after a restart. The port may
    // differ too, since each start asks for a free one.
    void Restart(const std::function<void()>& whileDown) override
    {
        Stop();
        if (whileDown)
            whileDown();
        Start();
    }
    std::string Log() const override { return testsupport::ReadTextFile(LogPath()); }
    std::string StorePath() const override { return m_Store; }

    CSteamServiceClient* Client(SteamId user)
    {
        // Searches from the newest, because a user added again after a restart or a crash has an
        // older client in the list as well.
        for (auto it = m_Clients.rbegin(); it != m_Clients.rend(); ++it)
            if ((*it)->GetUserId() == user)
                return it->get();
        return nullptr;
    }
    CSteamServiceControl* Control() { return m_Control.get(); }
    uint16_t Port() const { return m_Port; }
    // Each start writes a log of its own.
    std::string LogPath() const { return m_Scratch + "/service." + std::to_string(m_Starts) + ".log"; }

private:
    // What one user did reaches another's mirror with that user's next frame; the suite reads
    // it at once, so every client takes it now (notifications still wait for RunCallbacks).
    void RefreshClients()
    {
        // Clients that no longer run are kept in the list and have to be passed over.
        for (auto& client : m_Clients)
            if (client->IsRunning())
                client->Refresh();
    }

    // A function of its own because the ASSERT_ macros return from the function they are in, which
    // a constructor does not allow.
    void Start()
    {
        // Counted before the path is built, as the number is part of the name: the first start
        // writes service.1.log.
        ++m_Starts;
        const std::string log = LogPath();
        m_Process = std::make_unique<testsupport::ChildProcess>();
        // Port 0 lets the system choose a free port, so backends running side by side do not
        // collide. An empty store path is passed on as ":memory:".
        ASSERT_TRUE(m_Process->Start(testsupport::GameDir() + "/vesk-service",
                                     {"--test", "--listen=127.0.0.1:0", "--seed=7",
                                      "--store=" + (m_Store.empty() ? std::string(":memory:") : m_Store)},
                                     {}, "", log + ".err", log));
        const std::string marker = "listening on 127.0.0.1:";
        // The port is known only from the log, so this waits up to 20 seconds for the test
        // service's text before reading it.
        ASSERT_TRUE(testsupport::WaitForFileText(log, "(test service)", 20000))
            << testsupport::ReadTextFile(log);
        const std::string text = testsupport::ReadTextFile(log);
        // stoi stops at the first character that is not a digit, so "40123" followed by a space
        // gives 40123.
        m_Port = uint16_t(std::stoi(text.substr(text.find(marker) + marker.size())));
        m_Control = std::make_unique<CSteamServiceControl>();
        std::string error;
        ASSERT_TRUE(m_Control->Connect("127.0.0.1", m_Port, 10000, &error)) << error;
    }
    // Asks the service to quit, gives it 10 seconds and then kills it. Both pointers end up null,
    // so calling this again, as the destructor may, does nothing.
    void Stop()
    {
        if (m_Control)
            m_Control->Quit();
        if (m_Process && !m_Process->Wait(10000))
            m_Process->Signal(9);
        m_Control.reset();
        m_Process.reset();
    }
    std::string m_Scratch;
    std::string m_Store;
    EServiceLink m_Link;
    std::unique_ptr<testsupport::ChildProcess> m_Process;
    std::unique_ptr<CSteamServiceControl> m_Control;
    uint16_t m_Port = 0;
    int m_Starts = 0;
    // Clients of earlier starts stay: a test may still hold their services.
    std::vector<std::unique_ptr<CSteamServiceClient>> m_Clients;
};

} // namespace

std::unique_ptr<CSteamTestBackend> MakeServiceTestBackend(const std::string& scratch,
                                                          const SSteamBackendOptions& options)
{
    return std::make_unique<CServiceBackend>(scratch, options);
}

std::unique_ptr<CSteamTestBackend> MakeServiceEnetTestBackend(const std::string& scratch,
                                                              const SSteamBackendOptions& options)
{
    // The caller's options are const, so the link is changed in a copy; the store choice passes
    // through unchanged.
    SSteamBackendOptions enet = options;
    enet.link = EServiceLink::Enet;
    return std::make_unique<CServiceBackend>(scratch, enet);
}

CSteamServiceControl* ServiceBackend_Control(CSteamTestBackend& backend)
{
    auto* service = dynamic_cast<CServiceBackend*>(&backend);
    return service ? service->Control() : nullptr;
}

// Null also when the user was never added to this backend.
CSteamServiceClient* ServiceBackend_Client(CSteamTestBackend& backend, SteamId user)
{
    auto* service = dynamic_cast<CServiceBackend*>(&backend);
    return service ? service->Client(user) : nullptr;
}

// Ask again after a restart rather than keeping the number.
uint16_t ServiceBackend_Port(CSteamTestBackend& backend)
{
    auto* service = dynamic_cast<CServiceBackend*>(&backend);
    return service ? service->Port() : 0;
}

// Reads the log file of the latest start, not those of earlier ones.
std::string ServiceBackend_Log(CSteamTestBackend& backend)
{
    auto* service = dynamic_cast<CServiceBackend*>(&backend);
    return service ? service->Log() : std::string();
}
