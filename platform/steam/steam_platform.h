// The game's platform services in this process: the embedded backend, a service core of its
// own hosting the player's user, with the store in the user folder.
//
// Steam_Start signs the player in; Steam_Services is then that user's services, or null when
// the backend is switched off (--steam=off, or Steam_SwitchOff in tests) or could not start (the
// store cannot be opened). The game then runs as it does without the platform.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "platform/steam/steam_services.h"

class CSteamServiceCore;

// File name of the store in the user folder.
constexpr const char* kSteamStoreFileName = "services.db";

// The platform service's setting beside config.dat: one line, "ADDRESS[:PORT]".
constexpr const char* kSteamServiceSettingFileName = "service.txt";
// The id and secret the service issued to this user folder.
constexpr const char* kSteamIdentityFileName = "service_identity.txt";

// Starts the backend with the store at `databasePath` (an empty path keeps it in memory), once;
// true when the player is signed in. Called again while running it changes nothing; called
// after the service vanished it signs in again.
//
// With a service address set, the player signs in to that platform service instead, with the
// identity kept beside `databasePath` (made on the first sign-in). When 127.0.0.1 does not
// answer, the service program beside the game is started detached and the sign-in retried for
// 2 s. A service that cannot be reached leaves the services off, as without Steam.
bool Steam_Start(const std::string& databasePath);
// "ADDRESS[:PORT]" of the platform service; empty (the default) runs the embedded backend.
// False (and nothing set) for a text that is not an address.
bool Steam_SetServiceAddress(const std::string& address);
const std::string& Steam_ServiceAddress();
// Reads the service's setting file (outside input: one short line); true when it named an
// address, which is then set unless one was set already.
bool Steam_ReadServiceSetting(const std::string& path);
// Signs the player out and closes the store.
void Steam_Stop();
ISteamServices* Steam_Services();

// Listeners of the player's notifications that outlive the services: one added before they
// start hears them once they run (the transport object is made before the start is tried).
int Steam_Subscribe(ISteamServices::Listener listener);
void Steam_Unsubscribe(int id);

// The switch of --steam=off: while it is on, Steam_Start starts nothing.
void Steam_SwitchOff(bool off);
bool Steam_IsSwitchedOff();

// Requests of the program's options for the game's statistics code ("add-stat:N:AMOUNT",
// "unlock-achievement:N"), taken once the player's statistics arrived.
void Steam_AddStartupRequest(const std::string& request);
// A community value the embedded backend takes once it has started (the test option
// --community-stat): the global statistic of that name reads the value.
void Steam_AddStartupCommunityStat(const std::string& name, int64_t value);
std::vector<std::string> Steam_TakeStartupRequests();
// The meeting of --service-check ("host:NAME" or "join:NAME"; empty: none).
void Steam_SetServiceCheck(const std::string& check);
const std::string& Steam_ServiceCheck();
