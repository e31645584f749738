// Values of the platform services: ids, result codes, send types and the notification records
// that RunCallbacks delivers. The game calls these services through ISteamServices
// (platform/steam/steam_services.h).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using SteamId = uint64_t;       // a user or a lobby; 0 is nil
using SteamCall = uint64_t;     // an asynchronous call whose result arrives as a notification; 0 none
using SteamItemResult = int32_t; // an inventory result handle; -1 none
using SteamLeaderboard = uint64_t; // a leaderboard handle; 0 none

constexpr SteamItemResult kSteamNoItemResult = -1;

// Result codes of calls and notifications.
enum ESteamResult : int32_t {
    SteamResultOk = 1,
    SteamResultFail = 2,
    SteamResultNoConnection = 3,
    SteamResultInvalidParam = 8,
    SteamResultBusy = 10,
    SteamResultAccessDenied = 15,
    SteamResultTimeout = 16,
    SteamResultLimitExceeded = 25,
    SteamResultNotFound = 9,
};

// Answers to joining a lobby.
enum ESteamLobbyEnter : int32_t {
    SteamEnterSuccess = 1,
    SteamEnterDoesntExist = 2,
    SteamEnterNotAllowed = 3,
    SteamEnterFull = 4,
    SteamEnterError = 5,
};

// Lobby visibility.
enum ESteamLobbyType : int32_t {
    SteamLobbyPrivate = 0,
    SteamLobbyFriendsOnly = 1,
    SteamLobbyPublic = 2,
    SteamLobbyInvisible = 3,
};

// What changed for a lobby member (bits).
enum ESteamMemberChange : uint32_t {
    SteamMemberEntered = 0x01,
    SteamMemberLeft = 0x02,
    SteamMemberDisconnected = 0x04,
};

// Comparisons of the lobby list's string filters.
enum ESteamLobbyComparison : int32_t {
    SteamCompareEqual = 0,
    SteamCompareNotEqual = 3,
};

// Peer-to-peer send types: 0 and 1 may be lost (1 also when no session is up yet), 2 and 3 arrive
// once and in order (3 without waiting to fill a datagram).
enum ESteamSendType : int32_t {
    SteamSendUnreliable = 0,
    SteamSendUnreliableNoDelay = 1,
    SteamSendReliable = 2,
    SteamSendReliableWithBuffering = 3,
};

// Answers of an authentication check of a peer's ticket.
enum ESteamAuthResponse : int32_t {
    SteamAuthOk = 0,
    SteamAuthVacBanned = 3,
    SteamAuthLoggedInElsewhere = 4,
    SteamAuthTicketCanceled = 6,
    SteamAuthTicketInvalid = 8,
    SteamAuthPublisherBanned = 9,
};

// Leaderboard upload methods.
enum ESteamUploadMethod : int32_t {
    SteamUploadKeepBest = 1,
    SteamUploadForceUpdate = 2,
};

constexpr uint32_t kSteamMaxPacketBytes = 256 * 1024; // larger sends are refused
constexpr uint32_t kSteamAuthTicketBytes = 1024;
constexpr int32_t kSteamMaxLobbyMembers = 250;
constexpr uint32_t kSteamMaxLobbyChatBytes = 4096;

// Ids. A user is universe 1, individual type 1, instance 1, with a non-zero 32-bit account; a
// lobby is universe 1, chat type 7, the lobby instance flag, with its lobby number as account.
SteamId Steam_MakeUserId(uint32_t account);
SteamId Steam_MakeLobbyId(uint32_t number);
bool Steam_IsUserId(SteamId id);
bool Steam_IsLobbyId(SteamId id);

// One inventory stack as the services report it.
struct SSteamItem {
    uint64_t instanceId = 0;
    int32_t definition = 0;
    uint16_t quantity = 0;
};

// A friend's game and lobby.
struct SSteamFriendGame {
    uint32_t appId = 0;
    SteamId lobby = 0;
};

// Notifications, delivered by ISteamServices::RunCallbacks to every subscriber.
struct SSteamLobbyCreated {
    SteamCall call = 0;
    int32_t result = 0;
    SteamId lobby = 0;
};
struct SSteamLobbyEntered {
    SteamCall call = 0;
    SteamId lobby = 0;
    int32_t response = 0;
};
struct SSteamLobbyList {
    SteamCall call = 0;
    int32_t count = 0;
};
struct SSteamLobbyDataUpdate {
    SteamId lobby = 0;
    SteamId member = 0; // the member whose data changed; the lobby itself for lobby data
    bool success = false;
};
struct SSteamLobbyMembersChanged {
    SteamId lobby = 0;
    SteamId changed = 0;
    SteamId makingChange = 0;
    uint32_t change = 0; // ESteamMemberChange bits
};
struct SSteamLobbyChatMessage {
    SteamId lobby = 0;
    SteamId sender = 0;
    int32_t entry = 0;
};
struct SSteamSessionRequest {
    SteamId remote = 0;
};
struct SSteamSessionConnectFail {
    SteamId remote = 0;
    int32_t error = 0;
};
struct SSteamAuthResponse {
    SteamId peer = 0;
    int32_t response = 0;
    SteamId owner = 0;
};
struct SSteamPersonaChange {
    SteamId user = 0;
};
struct SSteamUserStatsReceived {
    uint64_t gameId = 0;
    int32_t result = 0;
    SteamId user = 0;
};
struct SSteamUserStatsStored {
    uint64_t gameId = 0;
    int32_t result = 0;
};
struct SSteamAchievementStored {
    uint64_t gameId = 0;
    std::string name;
};
struct SSteamGlobalStatsReceived {
    SteamCall call = 0;
    uint64_t gameId = 0;
    int32_t result = 0;
};
struct SSteamLeaderboardFound {
    SteamCall call = 0;
    SteamLeaderboard board = 0;
    bool found = false;
};
struct SSteamScoreUploaded {
    SteamCall call = 0;
    bool success = false;
    SteamLeaderboard board = 0;
    int32_t score = 0;
    bool changed = false;
};
struct SSteamInventoryResultReady {
    SteamItemResult handle = kSteamNoItemResult;
    int32_t result = 0;
};
struct SSteamInventoryFullUpdate {
    SteamItemResult handle = kSteamNoItemResult;
};

using SSteamEvent =
    std::variant<SSteamLobbyCreated, SSteamLobbyEntered, SSteamLobbyList, SSteamLobbyDataUpdate,
                 SSteamLobbyMembersChanged, SSteamLobbyChatMessage, SSteamSessionRequest,
                 SSteamSessionConnectFail, SSteamAuthResponse, SSteamPersonaChange,
                 SSteamUserStatsReceived, SSteamUserStatsStored, SSteamAchievementStored,
                 SSteamGlobalStatsReceived, SSteamLeaderboardFound, SSteamScoreUploaded,
                 SSteamInventoryResultReady, SSteamInventoryFullUpdate>;
