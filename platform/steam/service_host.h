// The platform service's host (vesk-service): the service core for several machines, over ENet.
// Each connection signs in as one user, with the secret the service issued to that user id on
// its first sign-in; its calls run on that user's services, and every packet it relays is
// stamped with that user. A client that sends nothing for kServiceSilenceMs is dropped as if its
// connection were lost; a client frame never reaches the operator's grant.
//
// The test service (testMode) runs on a manual clock and takes controls (time, crashes, link
// conditions, community values, grants, bans), from loopback addresses only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/steam/service_wire.h"

struct SServiceHostConfig {
    std::string address = "127.0.0.1"; // the address to listen on
    uint16_t port = kServiceDefaultPort; // 0: any free port (Port() tells which)
    std::string databasePath;          // the service's own store; empty: in memory
    bool testMode = false;
    uint64_t seed = 0;
    std::function<void(const std::string&)> log;
};

class CSteamServiceHost {
public:
    CSteamServiceHost();
    ~CSteamServiceHost();
    CSteamServiceHost(const CSteamServiceHost&) = delete;
    CSteamServiceHost& operator=(const CSteamServiceHost&) = delete;

    // False when the address cannot be bound or no store can be opened.
    bool Start(const SServiceHostConfig& config);
    uint16_t Port() const;
    // Serves for at most `waitMs`: frames, due packets, silent clients.
    void Serve(uint32_t waitMs);
    // A test service's Quit control was taken.
    bool QuitRequested() const;
    // Signs every user out and closes the connections and the store.
    void Stop();

private:
    struct SImpl;
    std::unique_ptr<SImpl> m;
};
