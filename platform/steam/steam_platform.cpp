#include "platform/steam/steam_platform.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "platform/steam/service_client.h"
#include "platform/steam/service_core.h"
#include "platform/steam/service_launch.h"
#include "platform/steam/service_user_files.h"
#include "platform/steam/steam_test_hooks.h"
#include "platform/win32/platform_log.h"

namespace {

ISteamServices* s_Services = nullptr;
std::unique_ptr<CSteamServiceClient> s_Client;
std::string s_ServiceAddress;

// The core; at exit without Steam_Stop the services turn null before it goes, so that other
// objects ending later find them gone rather than freed.
struct SCoreHolder {
    std::unique_ptr<CSteamServiceCore> core;
    ~SCoreHolder() { s_Services = nullptr; }
    CSteamServiceCore* get() const { return core.get(); }
    void reset() { core.reset(); }
    SCoreHolder& operator=(std::unique_ptr<CSteamServiceCore> c)
    {
        core = std::move(c);
        return *this;
    }
    explicit operator bool() const { return core != nullptr; }
    CSteamServiceCore* operator->() const { return core.get(); }
};
SCoreHolder s_Core;
bool s_SwitchedOff = false;
std::optional<SSteamTestSetup> s_TestSetup;
uint64_t s_ManualClock = 0;
std::vector<std::string> s_StartupRequests;
std::vector<std::pair<std::string, int64_t>> s_StartupCommunityStats;
std::string s_ServiceCheck;
// Never freed: objects that end after this file's statics still unsubscribe.
auto& s_Listeners = *new std::vector<std::pair<int, ISteamServices::Listener>>;
int s_NextListener = 1;

void Dispatch(const SSteamEvent& event)
{
    std::vector<int> ids;
    for (const auto& entry : s_Listeners)
        ids.push_back(entry.first);
    for (int id : ids)
        for (const auto& [key, listener] : s_Listeners)
            if (key == id) {
                ISteamServices::Listener copy = listener; // it may unsubscribe itself
                copy(event);
                break;
            }
}

std::string DefaultPersona()
{
    const char* user = std::getenv("USER");
    return user && *user ? std::string(user) : std::string("Player");
}

bool StartClient(const std::string& databasePath)
{
    std::string host;
    uint16_t port = 0;
    if (!Service_ParseAddress(s_ServiceAddress, &host, &port))
        return false;
    const std::string identityPath = Service_FolderOf(databasePath) + kSteamIdentityFileName;
    SServiceIdentity identity;
    const bool known = Service_LoadIdentity(identityPath, &identity);
    auto client = std::make_unique<CSteamServiceClient>();
    client->SetLog([](const std::string& line) { Win32_Log("  Platform services: %s\n", line.c_str()); });
    const std::string persona = known ? std::string() : DefaultPersona();
    std::string error;
    bool connected = client->Connect(host, port, &identity, persona, 1000, &error);
    if (!connected && Service_IsLoopback(host) && error == kServiceNoAnswer) {
        Win32_Log("  Platform services: no service at %s; starting %s\n", s_ServiceAddress.c_str(),
                  Service_ProgramPath().c_str());
        if (Service_StartDetached(Service_ProgramPath(), host, port))
            connected = client->Connect(host, port, &identity, persona, 2000, &error);
    }
    if (!connected) {
        Win32_Log("  Platform services: the service at %s cannot be reached (%s)\n",
                  s_ServiceAddress.c_str(), error.c_str());
        return false;
    }
    if (!known && !Service_SaveIdentity(identityPath, identity))
        Win32_Log("  Platform services: the identity could not be kept at %s\n", identityPath.c_str());
    // The test option's community values are this copy's alone over the service.
    for (const auto& [name, value] : s_StartupCommunityStats) {
        client->SetCommunityValue(name, value);
        Win32_Log("  Platform services: community value %s = %lld for this copy\n", name.c_str(),
                  static_cast<long long>(value));
    }
    s_Client = std::move(client);
    s_Services = s_Client.get();
    s_Services->Subscribe(Dispatch);
    Win32_Log("  Platform services: service at %s, user %llu \"%s\", by %s\n", s_ServiceAddress.c_str(),
              static_cast<unsigned long long>(identity.user), s_Services->GetPersonaName().c_str(),
              s_Client->OverStream() ? "a stream" : "ENet");
    return true;
}

} // namespace

bool Steam_SetServiceAddress(const std::string& address)
{
    std::string host;
    uint16_t port = 0;
    if (!address.empty() && !Service_ParseAddress(address, &host, &port))
        return false;
    s_ServiceAddress = address;
    return true;
}

const std::string& Steam_ServiceAddress()
{
    return s_ServiceAddress;
}

bool Steam_ReadServiceSetting(const std::string& path)
{
    std::string address;
    if (!Service_ReadSettingLine(path, &address))
        return false;
    if (!s_ServiceAddress.empty())
        return true;
    if (!Steam_SetServiceAddress(address)) {
        Win32_Log("  Platform services: %s names no address\n", path.c_str());
        return false;
    }
    return true;
}

bool Steam_Start(const std::string& databasePath)
{
    if (s_Services && s_Services->IsRunning())
        return true;
    if (s_Services)
        Steam_Stop(); // the service vanished: sign in anew
    if (s_SwitchedOff) {
        Win32_Log("  Platform services switched off\n");
        return false;
    }
    if (!s_ServiceAddress.empty())
        return StartClient(databasePath);
    auto core = std::make_unique<CSteamServiceCore>();
    SSteamCoreConfig config;
    config.databasePath = databasePath;
    config.log = [](const std::string& line) { Win32_Log("  %s\n", line.c_str()); };
    if (s_TestSetup) {
        const SSteamTestSetup setup = *s_TestSetup;
        s_ManualClock = setup.startMs;
        if (setup.manualClock) {
            config.clockMs = [] { return s_ManualClock; };
            config.realTime = [setup] {
                return setup.realTime + uint32_t((s_ManualClock - setup.startMs) / 1000);
            };
        }
        config.seed = setup.seed;
    }
    if (!core->Start(config)) {
        Win32_Log("  Platform services not started: no store at %s\n", databasePath.c_str());
        return false;
    }
    SteamId user = s_TestSetup ? Steam_MakeUserId(s_TestSetup->playerAccount) : core->LocalUser();
    std::string persona = s_TestSetup ? s_TestSetup->playerName : core->StoredPersona(user);
    s_Services = core->SignIn(user, persona.empty() ? DefaultPersona() : persona);
    if (!s_Services)
        return false;
    s_Services->Subscribe(Dispatch);
    s_Core = std::move(core);
    for (const auto& [name, value] : s_StartupCommunityStats) {
        s_Core->SetCommunityStat(name, value);
        Win32_Log("  Platform services: community value %s = %lld\n", name.c_str(), static_cast<long long>(value));
    }
    Win32_Log("  Platform services: embedded, user %llu \"%s\", store %s\n",
                 static_cast<unsigned long long>(user), s_Services->GetPersonaName().c_str(),
                 databasePath.empty() ? "in memory" : databasePath.c_str());
    return true;
}

void Steam_Stop()
{
    if (s_Core && s_Services)
        s_Core->SignOut(s_Services->GetUserId());
    s_Services = nullptr;
    s_Client.reset();
    s_Core.reset();
}

ISteamServices* Steam_Services()
{
    return s_Services;
}

int Steam_Subscribe(ISteamServices::Listener listener)
{
    const int id = s_NextListener++;
    s_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Steam_Unsubscribe(int id)
{
    for (auto it = s_Listeners.begin(); it != s_Listeners.end(); ++it)
        if (it->first == id) {
            s_Listeners.erase(it);
            return;
        }
}

void Steam_SwitchOff(bool off)
{
    s_SwitchedOff = off;
}

bool Steam_IsSwitchedOff()
{
    return s_SwitchedOff;
}

void Steam_AddStartupRequest(const std::string& request)
{
    s_StartupRequests.push_back(request);
}

void Steam_AddStartupCommunityStat(const std::string& name, int64_t value)
{
    s_StartupCommunityStats.emplace_back(name, value);
}

std::vector<std::string> Steam_TakeStartupRequests()
{
    return std::exchange(s_StartupRequests, {});
}

void Steam_SetServiceCheck(const std::string& check)
{
    s_ServiceCheck = check;
}

const std::string& Steam_ServiceCheck()
{
    return s_ServiceCheck;
}

void SteamTest_Setup(const SSteamTestSetup& setup)
{
    s_TestSetup = setup;
}

void SteamTest_Reset()
{
    s_TestSetup.reset();
}

void SteamTest_Advance(uint64_t ms)
{
    s_ManualClock += ms;
}

uint64_t SteamTest_Now()
{
    return s_Core ? s_Core->Now() : s_ManualClock;
}

CSteamServiceCore* SteamTest_Core()
{
    return s_Core.get();
}
