// The transport object: creates, joins and leaves lobbies, sends and reads peer-to-peer packets,
// accepts incoming sessions and keeps the authentication checks of peers that asked to join
// this machine's room. It only moves packets; the session protocol decides what they mean.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/steam/lobby_browser.h"
#include "platform/steam/steam_services.h"

// An authentication check of a joining peer: authResult -1 while the services have not answered.
struct SPeerAuth {
    uint64_t peer = 0;
    uint64_t startTime = 0;
    int32_t authResult = -1;
};

// The lobby's notification block: member-count changes of the current lobby.
class CQZASteamLobby {
public:
    CQZASteamLobby();
    ~CQZASteamLobby();
    CQZASteamLobby(const CQZASteamLobby&) = delete;
    CQZASteamLobby& operator=(const CQZASteamLobby&) = delete;

    // Sets (or, null, clears) the function called with the new member count.
    void SetMemberCountCallback(void (*hook)(int32_t));

    uint64_t lobbyId = 0;
    int32_t memberCount = 0;
    void (*memberCountHook)(int32_t) = nullptr;

private:
    void OnEvent(const SSteamEvent& event);
    int m_Listener = 0;
};

class QZASteamNetwork {
public:
    QZASteamNetwork();
    ~QZASteamNetwork();
    QZASteamNetwork(const QZASteamNetwork&) = delete;
    QZASteamNetwork& operator=(const QZASteamNetwork&) = delete;

    // Starts creating a public lobby of 8; the caller resets the state first and polls createState.
    void CreateLobby();
    void JoinLobby(uint64_t lobbyId);
    void LeaveLobby();
    void ResetLobbyState();
    uint64_t GetLobbyId() const { return lobbyId; }
    int32_t GetJoinState() const { return joinState; }
    int32_t GetJoinFailure() const { return joinFailure; }

    bool SendPacket(uint64_t peer, const void* data, uint32_t size, int32_t sendType, int32_t channel);
    // Zeroes dest's first word, then reads a waiting packet; false when none was read (dest left
    // as it was when the services do not run).
    bool ReadPacket(void* dest, uint32_t capacity, uint32_t* size, uint64_t* sender, int32_t channel);

    // ticket: 1,024 bytes of ticket followed by its used length (u32, little-endian).
    void BeginPeerAuth(const uint8_t (&ticket)[1028], uint64_t peer, uint64_t now);
    // The first check in arrival order that has its answer or began 5,000 ms or more ago.
    SPeerAuth* NextDecidedPeerAuth(uint64_t now);
    void RemovePeerAuth(uint64_t peer);
    void ClearPeerAuths();

    uint64_t lobbyId = 0;
    int32_t createState = 0; // 0 none, 1 created, 2 failed
    int32_t joinState = 0;   // 0 none, 1 requested, 2 entered, 3 failed
    int32_t joinFailure = 0;
    std::string errorText;
    CQZASteamLobby lobby;
    CQZASteamLobbyBrowser browser;
    std::vector<SPeerAuth> peerAuths;

private:
    void OnEvent(const SSteamEvent& event);
    void OnLobbyCreated(const SSteamLobbyCreated& result);
    void OnLobbyEntered(const SSteamLobbyEntered& result);

    int m_Listener = 0;
    SteamCall m_CreateCall = 0; // the bound creation, 0 none
    SteamCall m_JoinCall = 0;
};

extern QZASteamNetwork* g_SteamNetwork;

// What a failed lobby creation shows for its result code (empty for a code without a text).
const char* Net_LobbyCreationErrorText(int32_t result);

// Marks that the player played with the peer; false when the services do not run.
bool Net_SetPlayedWith(uint64_t peer);
