// The backends the platform services' conformance suite runs on. Each hosts one service for
// several users; a test drives every user through ISteamServices only, plus the few service
// controls below (time, crashes, link conditions, configuration), so another host of the same
// core (a service process) can run the same suite by adding a backend here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/steam/service_client.h"
#include "platform/steam/service_core.h"

class CSteamTestBackend {
public:
    virtual ~CSteamTestBackend() = default;
    // Signs a user in; the services stay valid until the backend is restarted or destroyed.
    virtual ISteamServices& AddUser(uint32_t account, const std::string& persona) = 0;
    // Moves time on by `ms`.
    virtual void Advance(uint64_t ms) = 0;
    // The user's connection is lost.
    virtual void Crash(SteamId user) = 0;
    virtual void SetLink(SteamId from, SteamId to, const SLinkConditions& conditions) = 0;
    virtual void SetCommunityStat(const std::string& name, int64_t value) = 0;
    virtual void MakeFriends(SteamId a, SteamId b) = 0;
    virtual void SetAuthBan(SteamId user, int32_t response) = 0;
    virtual std::vector<SOverlayRecord> Overlay() const = 0;
    // The service's own grant (its operator's), never a game's or a peer's request.
    virtual void Grant(SteamId user, int32_t definition, uint16_t quantity) = 0;
    // Stops the service and starts it again over the same store; every user signs in anew.
    // `whileDown` runs between the two (with nothing holding the store open).
    virtual void Restart(const std::function<void()>& whileDown = {}) = 0;
    // The service's log lines of this start, one a line.
    virtual std::string Log() const = 0;
    // The store's file (empty for a store in memory).
    virtual std::string StorePath() const = 0;
};

struct SSteamBackendOptions {
    // A store in memory: for runs of thousands of transactions, each a synchronous write on disk.
    bool storeInMemory = false;
    // How the service backend's clients reach it (a service on this machine: a stream).
    EServiceLink link = EServiceLink::Default;
};

struct SSteamBackendFactory {
    std::string name;
    std::function<std::unique_ptr<CSteamTestBackend>(const std::string& scratch, const SSteamBackendOptions&)> make;
};
// A test's parameter prints as its backend's name (not the factory's bytes, which change by run).
inline void PrintTo(const SSteamBackendFactory& factory, std::ostream* out)
{
    *out << factory.name;
}

// The in-process core on a store in the scratch folder, with a clock that moves only by Advance.
std::unique_ptr<CSteamTestBackend> MakeEmbeddedTestBackend(const std::string& scratch,
                                                           const SSteamBackendOptions& options = {});
// A test service process (build/game/vesk-service --test) on loopback with its store in the
// scratch folder; every user is a client of its own connection.
std::unique_ptr<CSteamTestBackend> MakeServiceTestBackend(const std::string& scratch,
                                                          const SSteamBackendOptions& options = {});

// The same, its clients on ENet (as a client across the network reaches it).
std::unique_ptr<CSteamTestBackend> MakeServiceEnetTestBackend(const std::string& scratch,
                                                              const SSteamBackendOptions& options = {});

// The service backend's own: its control connection and the clients of its users.
class CSteamServiceControl;
class CSteamServiceClient;
CSteamServiceControl* ServiceBackend_Control(CSteamTestBackend& backend);
CSteamServiceClient* ServiceBackend_Client(CSteamTestBackend& backend, SteamId user);
uint16_t ServiceBackend_Port(CSteamTestBackend& backend);
std::string ServiceBackend_Log(CSteamTestBackend& backend);
