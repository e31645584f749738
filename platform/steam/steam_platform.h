// The game's platform services in this process: the embedded backend, a service core of its
// own hosting the player's user, with the store in the user folder.
//
// Steam_Start signs the player in; Steam_Services is then that user's services, or null when
// the backend is switched off (--steam=off, or Steam_SwitchOff in tests) or could not start (the
// store cannot be opened). The game then runs as it does without the platform.
#pragma once

#include <string>
#include <vector>

#include "platform/steam/steam_services.h"

class CSteamServiceCore;

// File name of the store in the user folder.
constexpr const char* kSteamStoreFileName = "services.db";

// Starts the backend with the store at `databasePath` (an empty path keeps it in memory), once;
// true when the player is signed in. Called again while running it changes nothing.
bool Steam_Start(const std::string& databasePath);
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
std::vector<std::string> Steam_TakeStartupRequests();
