/*
 * Holds the session's globals and the helpers the rest of the online code uses to judge user ids,
 * match a sender to a member and send to the connected members. Lookup and broadcast walk
 * g_LobbyMembers, where a steamId of 0 marks a free record. Packets leave through Send, which
 * chooses between two transports. Net_ResetSessionGlobals frees the records and clears
 * g_OnlineRecordRead, which Room_ReadOnlineRecord sets after a full read.
 */
#include "online/session_members.h"

#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_services.h"

uint64_t g_LobbyId = 0;
uint16_t g_JoinAttempt = 0;
uint32_t g_AuthTicket = 0;
uint8_t g_RoomIsPrivate = 0;
uint8_t g_OnlineRecordRead = 0;
int32_t g_OnlineLevel = 1;
int32_t g_OnlineGames = 0;
int32_t g_OnlineWins = 0;

namespace {

// The parts of an id: account number (32 bits), instance (20), account type (4), universe (8).
constexpr uint32_t Account(uint64_t id) { return uint32_t(id); }
// Bits 32 to 51. For example 0x0110000100000007 splits into account 7, instance 1, account type 1
// and universe 1.
constexpr uint32_t Instance(uint64_t id) { return uint32_t(id >> 32) & 0xFFFFF; }
constexpr uint32_t AccountType(uint64_t id) { return uint32_t(id >> 52) & 0xF; }
constexpr uint32_t Universe(uint64_t id) { return uint32_t(id >> 56); }

constexpr uint32_t kTypeInvalid = 0, kTypeIndividual = 1, kTypeGameServer = 3, kTypeAnonGameServer = 4,
                   kTypeClan = 7, kTypeCount = 11;
constexpr uint32_t kUniverseCount = 5;
constexpr uint32_t kMaxDesktopInstance = 4;

bool Connected(const SLobbyMember& m) { return m.state == 1 || m.state == 2; }

// Slot ids leave a gap after the four players: record 3 is slot 3, record 4 is slot 54.
int SlotOfRecord(size_t record) { return record < 4 ? int(record) : int(record) + 50; }

// g_SteamNetwork wins whenever it is set, and its result is final: a failed send there is not
// tried again through the services. Without it, missing or stopped services give false.
bool Send(uint64_t peer, const void* data, uint32_t size, int32_t sendType, int32_t channel)
{
    if (g_SteamNetwork)
        return g_SteamNetwork->SendPacket(peer, data, size, sendType, channel);
    ISteamServices* s = Net_GetSteamServices();
    return s && s->IsRunning() && s->SendPacket(peer, data, size, sendType, channel);
}

} // namespace

bool Net_IsOtherSteamId(uint64_t a, uint64_t b)
{
    return a != b;
}

bool Net_IsValidSteamId(uint64_t id)
{
    const uint32_t type = AccountType(id), universe = Universe(id);
    if (type == kTypeInvalid || type >= kTypeCount || universe == 0 || universe >= kUniverseCount)
        return false;
    if (type == kTypeIndividual)
        return Account(id) != 0 && Instance(id) <= kMaxDesktopInstance;
    if (type == kTypeClan)
        return Account(id) != 0 && Instance(id) == 0;
    if (type == kTypeGameServer)
        return Account(id) != 0;
    if (type == kTypeAnonGameServer)
        return Account(id) != 0 || Instance(id) != 0;
    // Account types in range without a rule of their own pass on type and universe alone.
    return true;
}

int Net_FindMemberBySender(uint64_t sender)
{
    // No user is 0: a free record holds 0, and must not be found as a sender.
    if (sender == 0)
        return -1;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        // g_LocalPlayer is compared as a slot id here, so the record index has to be converted
        // first.
        const int slot = SlotOfRecord(i);
        if (slot == g_LocalPlayer)
            continue;
        if (g_LobbyMembers[i].steamId == sender)
            return slot;
    }
    return -1;
}

void Net_BroadcastPacket(const void* data, int32_t size, int32_t sendType, int32_t channel, uint64_t excluded)
{
    // The size is cast to unsigned for Send, where -1 would become 4294967295.
    if (size < 0)
        return;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        if (int(i) == g_LocalPlayer || !Connected(m) || (excluded != 0 && m.steamId == excluded))
            continue;
        Eng_DebugLog("Sending packet (%d bytes) to player #%d: %s\n", int(size), int(i), m.name.c_str());
        Send(m.steamId, data, uint32_t(size), sendType, channel);
    }
}

bool Room_ReadOnlineRecord()
{
    if (!Net_IsSteamAvailable())
        return false;
    int32_t* const targets[3] = {&g_OnlineLevel, &g_OnlineGames, &g_OnlineWins};
    // Paired by index with the targets above, so the two arrays must keep the same order.
    const int32_t stats[3] = {3, 5, 6};
    // If statistic 5 fails, for example, the level is already the new one, games becomes 0, wins
    // keeps its old value and g_OnlineRecordRead is left as it was.
    for (int k = 0; k < 3; ++k) {
        const int32_t v = Net_GetStat(stats[k]);
        if (v < 0) {
            *targets[k] = 0;
            return false;
        }
        *targets[k] = v;
    }
    g_OnlineRecordRead = 1;
    return true;
}

// The join attempt, the private-room flag and the three statistics keep their values; only the
// flag that says the statistics were read is cleared.
void Net_ResetSessionGlobals()
{
    for (SLobbyMember& m : g_LobbyMembers)
        m = SLobbyMember();
    g_HostSteamId = 0;
    g_LobbyId = 0;
    g_HostMemberIndex = 0;
    g_OnlineRecordRead = 0;
    g_AuthTicket = 0;
}
