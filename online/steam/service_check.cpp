/*
 * Runs a small meeting between copies of the game, one step per frame, and logs what happens.
 * Net_UpdateServiceCheck calls Start once, then Meet each frame until a lobby is known. From then
 * on it sends a numbered series to each newly seen member, logs a change of owner and reads
 * arrivals. All progress lives in s_Check, which the event callback also writes: it marks the list
 * as answered, and Meet consumes that mark on a later frame.
 */
#include "online/steam/service_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "online/steam/steam_network.h"
#include "platform/steam/steam_platform.h"

namespace {

constexpr uint32_t kMagic = 0x4B484356; // "VCHK"
constexpr int32_t kChannels[4] = {0, 7, 20, 81};
// The smallest size has room only for the mark and the packet number; the largest also sets the
// size of the receive buffer.
constexpr uint32_t kSizes[4] = {8, 592, 8760, 65536};
constexpr uint64_t kListRetryMs = 500;
constexpr int32_t kEqual = 0;

struct SCheck {
    bool started = false;
    bool host = false;
    std::string name;
    int listener = 0;
    SteamCall listCall = 0;
    uint64_t listedAt = 0;
    bool listAnswered = false;
    uint64_t lobby = 0;
    uint64_t owner = 0;
    // Members that already got their series; an id stays in it, so a member who leaves and returns
    // is not sent a second one.
    std::set<uint64_t> sentTo;
    std::map<uint64_t, int32_t> nextFrom; // the number expected next from each sender
    std::vector<uint8_t> buffer = std::vector<uint8_t>(kSizes[3]);
};
SCheck s_Check;

ISteamServices* Running()
{
    ISteamServices* s = Steam_Services();
    return s && s->IsRunning() ? s : nullptr;
}

// Writes the low n bytes of v, lowest first, whatever the machine's byte order; GetLe reads them
// back. The vector must already reach at + n.
void PutLe(std::vector<uint8_t>& b, size_t at, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

uint64_t GetLe(const uint8_t* b, int n)
{
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= uint64_t(b[i]) << (8 * i);
    return v;
}

void OnEvent(const SSteamEvent& e)
{
    if (const auto* list = std::get_if<SSteamLobbyList>(&e)) {
        // A retry replaces listCall, so a late answer to the earlier request is ignored.
        if (list->call == s_Check.listCall)
            s_Check.listAnswered = true;
    } else if (const auto* changed = std::get_if<SSteamLobbyMembersChanged>(&e)) {
        if (changed->lobby != s_Check.lobby || s_Check.lobby == 0)
            return;
        // change is a set of bits, tested in this order; whatever is neither an entry nor a
        // disconnection is logged as "left".
        const char* what = changed->change & SteamMemberEntered        ? "entered"
                           : changed->change & SteamMemberDisconnected ? "dropped from"
                                                                       : "left";
        Eng_DebugLog("Service check: %llu %s the lobby\n", (unsigned long long)changed->changed, what);
    }
}

void Start(const std::string& option)
{
    s_Check.started = true;
    // rfind from position 0 tests only the start of the text. "host:room" makes this copy the host
    // and leaves "room" as the name, since the prefix is five characters long.
    s_Check.host = option.rfind("host:", 0) == 0;
    s_Check.name = option.substr(5);
    s_Check.listener = Steam_Subscribe(OnEvent);
    // Only the host acts here; a joining copy starts its search in Meet.
    if (s_Check.host) {
        g_SteamNetwork->ResetLobbyState();
        g_SteamNetwork->CreateLobby();
    }
}

// Finds the lobby (joiners) or names it (the host) until this copy is in it.
void Meet(ISteamServices& s, uint64_t now)
{
    if (s_Check.host) {
        if (g_SteamNetwork->createState != 1)
            return;
        s_Check.lobby = g_SteamNetwork->lobbyId;
        // This is the value the joiners' filter looks for, so the room cannot be found by name
        // before this line has run.
        s.SetLobbyData(s_Check.lobby, "check", s_Check.name);
        Eng_DebugLog("Service check: hosting lobby %llu as %s\n", (unsigned long long)s_Check.lobby,
                     s_Check.name.c_str());
        return;
    }
    if (g_SteamNetwork->joinState == 2) {
        s_Check.lobby = g_SteamNetwork->lobbyId;
        Eng_DebugLog("Service check: joined lobby %llu\n", (unsigned long long)s_Check.lobby);
        return;
    }
    if (g_SteamNetwork->joinState == 1)
        return;
    // The mark is used once. If the list was empty, listCall is now 0 and the code below asks
    // again in this same call, without waiting for the retry time.
    if (s_Check.listAnswered) {
        s_Check.listAnswered = false;
        s_Check.listCall = 0;
        if (const SteamId lobby = s.GetLobbyByIndex(0)) {
            g_SteamNetwork->ResetLobbyState();
            g_SteamNetwork->JoinLobby(lobby);
            return;
        }
    }
    // A request still unanswered after 500 ms is given up and replaced. While a younger one is
    // under way nothing is asked.
    if (s_Check.listCall == 0 || now - s_Check.listedAt >= kListRetryMs) {
        s.AddLobbyListStringFilter("check", s_Check.name, kEqual);
        s_Check.listCall = s.RequestLobbyList();
        s_Check.listedAt = now;
    }
}

void SendTo(uint64_t self, uint64_t member)
{
    for (int32_t k = 0; k < kServiceCheckPackets; ++k) {
        // k / 4 shifts the sizes by one after every four packets, so the 16 packets use each
        // pairing of channel and size once. Packet 5 goes out on channel 7 with size index (5 + 1)
        // % 4 = 2, which is 8760 bytes.
        const uint32_t size = kSizes[size_t((k + k / 4) % 4)];
        // The body is filled with the packet's number; the header then overwrites the start: mark
        // at 0, number at 4 and, if there is room, the sender's id at 8.
        std::vector<uint8_t> packet(size, uint8_t(k));
        PutLe(packet, 0, kMagic, 4);
        PutLe(packet, 4, uint64_t(k), 4);
        if (size >= 16)
            PutLe(packet, 8, self, 8);
        g_SteamNetwork->SendPacket(member, packet.data(), size, SteamSendReliable, kChannels[k % 4]);
    }
    Eng_DebugLog("Service check: sent %d packets to %llu\n", int(kServiceCheckPackets), (unsigned long long)member);
}

struct SArrival {
    uint64_t sender;
    int32_t number;
    int32_t channel;
    uint32_t size;
    bool claimsOther;
};

void SweepChannels(std::vector<SArrival>& got)
{
    for (int32_t channel : kChannels) {
        uint32_t size = 0;
        uint64_t sender = 0;
        while (g_SteamNetwork->ReadPacket(s_Check.buffer.data(), uint32_t(s_Check.buffer.size()), &size, &sender,
                                          channel)) {
            const uint8_t* p = s_Check.buffer.data();
            if (size < 8 || GetLe(p, 4) != kMagic) {
                Eng_DebugLog("Service check: a packet of %u bytes on channel %d from %llu is none of ours\n", size,
                             int(channel), (unsigned long long)sender);
                continue;
            }
            // The 8-byte packets carry no sender id, so they can never count as claiming another
            // sender.
            got.push_back({sender, int32_t(GetLe(p + 4, 4)), channel, size, size >= 16 && GetLe(p + 8, 8) != sender});
        }
    }
}

// Everything the frame delivered, channel by channel. The reader sees one channel at a time, so
// the order across channels shows at the frame's end: what arrived of a sender until then must be
// its first packets, none missing; a packet past a gap is out of order.
void ReadArrivals()
{
    std::vector<SArrival> got;
    // A read that finds nothing may fetch what is due meanwhile: the channels are swept again
    // until a sweep finds nothing, so that the frame ends with everything that had come.
    for (size_t before = size_t(-1); before != got.size();) {
        // The starting value of before cannot equal the list's size, which guarantees a first
        // sweep.
        before = got.size();
        SweepChannels(got);
    }

    // Sorting by number within each sender undoes the channel-by-channel reading: 0, 4, 1, 5, 2, 3
    // becomes 0 to 5, and only real gaps remain.
    std::stable_sort(got.begin(), got.end(),
                     [](const SArrival& x, const SArrival& y) { return x.sender < y.sender || (x.sender == y.sender && x.number < y.number); });
    for (const SArrival& a : got) {
        // A sender seen for the first time starts at 0, and the count carries over between frames.
        int32_t& expected = s_Check.nextFrom[a.sender];
        Eng_DebugLog("Service check: packet %d of %llu on channel %d, %u bytes%s%s\n", int(a.number),
                     (unsigned long long)a.sender, int(a.channel), a.size, a.number == expected ? "" : ", out of order",
                     a.claimsOther ? ", another sender claimed" : "");
        // A packet past a gap does not move the count. With 3 expected, arrivals 3 and 5 leave it
        // at 4 and log 5 as out of order; a 4 in a later frame is then accepted.
        if (a.number == expected)
            ++expected;
        if (a.number == expected - 1 && expected == kServiceCheckPackets)
            Eng_DebugLog("Service check: all %d packets of %llu arrived in order\n", int(kServiceCheckPackets),
                         (unsigned long long)a.sender);
    }
}

} // namespace

void Net_UpdateServiceCheck(uint64_t nowMs)
{
    // Asked for by one option only: without it the services are not asked whether they run.
    const std::string& option = Steam_ServiceCheck();
    if (option.empty() || !g_SteamNetwork)
        return;
    ISteamServices* s = Running();
    if (!s)
        return;
    if (!s_Check.started)
        Start(option);
    if (s_Check.lobby == 0) {
        Meet(*s, nowMs);
        return;
    }
    const uint64_t self = s->GetUserId();
    const int32_t count = s->GetLobbyMemberCount(s_Check.lobby);
    for (int32_t i = 0; i < count; ++i) {
        const uint64_t member = s->GetLobbyMemberByIndex(s_Check.lobby, i);
        // insert reports true only for an id not seen before, which makes the series go out once
        // per member. This copy's own id and empty slots are skipped.
        if (member != 0 && member != self && s_Check.sentTo.insert(member).second)
            SendTo(self, member);
    }
    // Logged only when the owner differs from the last one seen; an id of 0 is passed over and
    // leaves the remembered owner as it was.
    if (const uint64_t owner = s->GetLobbyOwner(s_Check.lobby); owner != 0 && owner != s_Check.owner) {
        s_Check.owner = owner;
        Eng_DebugLog("Service check: the lobby's owner is %llu\n", (unsigned long long)owner);
    }
    ReadArrivals();
}
