// The controls of a test service (vesk-service --test), taken from loopback only: its clock,
// crashes, link conditions, community values, friends, bans, grants, the users it knows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/steam/service_core.h"
#include "platform/steam/service_wire.h"

class CSteamServiceControl {
public:
    CSteamServiceControl();
    ~CSteamServiceControl();
    CSteamServiceControl(const CSteamServiceControl&) = delete;
    CSteamServiceControl& operator=(const CSteamServiceControl&) = delete;

    bool Connect(const std::string& host, uint16_t port, uint32_t timeoutMs, std::string* error);
    bool IsConnected() const;

    // Moves the clock on; with `clientsHeard` the clients count as heard at the new time (a
    // test's jump of the clock is no silence of theirs).
    bool Advance(uint32_t ms, bool clientsHeard = true);
    bool Crash(SteamId user);
    bool SetLink(SteamId from, SteamId to, const SLinkConditions& conditions);
    bool SetCommunityStat(const std::string& name, int64_t value);
    bool AddFriends(SteamId a, SteamId b);
    bool SetAuthBan(SteamId user, int32_t response);
    bool SetVacBanned(SteamId user, bool banned);
    bool Grant(SteamId user, int32_t definition, uint16_t quantity);
    std::vector<SOverlayRecord> Overlay();
    // The secret of a user id (issued now when it has none).
    std::string Register(uint32_t account);
    bool SetServiceDelay(uint32_t ms);
    bool IsSignedIn(SteamId user);
    bool Quit();

private:
    struct SImpl;
    std::unique_ptr<SImpl> m;
};
