// The frames between the platform service (vesk-service) and its clients: one bounded
// little-endian writer and reader, the frame kinds, the calls a client makes, and the codec of
// the notifications. Every frame travels on one reliable, ordered stream per connection, so
// what the service sends a client keeps its order (packets of every channel among them).
//
// A client frame never names a sender: the service stamps what it relays with the user the
// connection signed in as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/steam/steam_types.h"

constexpr uint32_t kServiceWireMagic = 0x314B5356; // "VSK1"
constexpr uint16_t kServiceDefaultPort = 47810;
// A frame carries at most one packet of the largest size and its header.
constexpr uint32_t kServiceMaxFrameBytes = kSteamMaxPacketBytes + 64;
// A client that sends nothing for longer is dropped as if its connection were lost.
constexpr uint64_t kServiceSilenceMs = 5000;
constexpr uint32_t kServiceSecretBytes = 32; // hex digits

class CWireWriter {
public:
    void U8(uint8_t v) { m_Bytes.push_back(v); }
    void U32(uint32_t v);
    void U64(uint64_t v);
    void I32(int32_t v) { U32(uint32_t(v)); }
    void I64(int64_t v) { U64(uint64_t(v)); }
    void F32(float v);
    void F64(double v);
    void Bool(bool v) { U8(v ? 1 : 0); }
    // A length (32 bits) and the bytes.
    void Bytes(const void* data, uint32_t size);
    void Str(const std::string& s) { Bytes(s.data(), uint32_t(s.size())); }
    const std::vector<uint8_t>& Data() const { return m_Bytes; }
    std::vector<uint8_t>& Data() { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Reads within its bytes only: a read past the end, or a length over its bound, gives zeros and
// marks the reader failed; a frame is taken only when it read whole and to its end.
class CWireReader {
public:
    CWireReader(const void* data, size_t size) : m_Data(static_cast<const uint8_t*>(data)), m_Size(size) {}
    uint8_t U8();
    uint32_t U32();
    uint64_t U64();
    int32_t I32() { return int32_t(U32()); }
    int64_t I64() { return int64_t(U64()); }
    float F32();
    double F64();
    bool Bool() { return U8() != 0; }
    std::string Str(uint32_t maxBytes = kServiceMaxFrameBytes);
    std::vector<uint8_t> Bytes(uint32_t maxBytes = kServiceMaxFrameBytes);
    // `n` bytes in place; null (and failed) past the end.
    const uint8_t* Raw(size_t n) { return Take(n); }
    bool Ok() const { return m_Ok; }
    bool Done() const { return m_Ok && m_Pos == m_Size; }
    void Fail() { m_Ok = false; }

private:
    const uint8_t* Take(size_t n);

    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
    bool m_Ok = true;
};

// Frame kinds: the first byte of every frame.
enum class EServiceFrame : uint8_t {
    // Client to service.
    Hello = 1,   // magic, role, user id (0: a new user), secret, persona
    Call = 2,    // sequence, call, arguments
    Sync = 3,    // sequence: deliver what is due (notifications, packets, the mirror)
    Poll = 4,    // sequence: send the packets that are due
    Control = 5, // sequence, control, arguments (test service, loopback only)
    Bye = 6,     // signs out in order
    Refresh = 7, // sequence: send the packets that are due and the mirror (no notifications)
    Send = 8,    // receiver, send type, channel, bytes: a packet, answered only when refused
    // Service to client.
    Welcome = 0x81, // user id, secret
    Refused = 0x82, // reason
    Reply = 0x83,   // sequence, results
    Packet = 0x84,  // sender, channel, bytes
    Mirror = 0x85,  // changed entries (key, value), removed keys
    Event = 0x86,   // one notification
    SyncDone = 0x87,
    PollDone = 0x88,
    ControlReply = 0x89,
    SendRefused = 0x8A, // receiver, channel, size, reason: a Send the service did not relay
};

enum class EServiceRole : uint8_t { User = 0, Control = 1 };

// The calls a client makes; each gets a Reply.
enum class EServiceCall : uint8_t {
    GetAuthTicket = 1, CancelAuthTicket, BeginAuthSession, EndAuthSession, SetPlayedWith,
    OpenOverlayToUser, OpenOverlayToWebPage, CreateLobby, JoinLobby, LeaveLobby,
    AddLobbyListStringFilter, AddLobbyListDistanceFilter, AddLobbyListResultCountFilter,
    RequestLobbyList, RequestLobbyData, SetLobbyData, SetLobbyMemberData, SetLobbyOwner,
    SendLobbyChatMessage, SendPacket, AcceptSession, CloseSession, RequestCurrentStats,
    SetStatInt, SetStatFloat, UpdateAvgRateStat, SetAchievement, ClearAchievement, StoreStats,
    RequestGlobalStats, FindLeaderboard, UploadLeaderboardScore, GetAllItems, ConsumeItem,
    ExchangeItems, TransferItemQuantity, AddPromoItem, TriggerItemDrop, DestroyResult,
    Last = DestroyResult,
};

// The controls of a test service; each gets a ControlReply.
enum class EServiceControl : uint8_t {
    Advance = 1,      // ms, whether the clients count as heard (a jump of the clock is no silence)
    Crash,            // user
    SetLink,          // from, to, loss, delay, jitter, resend, cut
    SetCommunityStat, // name, value
    AddFriends,       // a, b
    SetAuthBan,       // user, response
    SetVacBanned,     // user, banned
    Grant,            // user, definition, quantity -> ok
    Overlay,          // -> records
    Register,         // account -> user id, secret (kept when the user has one)
    SetServiceDelay,  // ms
    IsSignedIn,       // user -> connected
    Quit,
    Last = Quit,
};

void Wire_PutEvent(CWireWriter& w, const SSteamEvent& event);
bool Wire_GetEvent(CWireReader& r, SSteamEvent* event);

void Wire_PutItems(CWireWriter& w, const std::vector<SSteamItem>& items);
std::vector<SSteamItem> Wire_GetItems(CWireReader& r);

// Keys of the mirror: what a client's synchronous getters read, as the service sees it.
namespace ServiceMirror {
std::string Scalar(char name);
std::string Persona(SteamId user);
std::string FriendGame(SteamId user);
std::string Lobby(SteamId lobby, char what);
std::string LobbyData(SteamId lobby, const std::string& key);
std::string MemberData(SteamId lobby, SteamId member, const std::string& key);
std::string ChatEntry(SteamId lobby, int32_t entry);
std::string Stat(const std::string& name);
std::string Achievement(const std::string& name);
std::string GlobalStat(const std::string& name);
std::string Score(SteamLeaderboard board);
std::string Result(SteamItemResult handle);
std::string Ids(const std::vector<SteamId>& ids);
std::vector<SteamId> GetIds(const std::string& bytes);
} // namespace ServiceMirror
