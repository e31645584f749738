/*
 * Admits joiners on the host in two stages. Net_HandleJoinRequests first completes a join whose
 * ticket has been decided, then reads at most one new request; a request that passes the checks
 * waits in s_PendingJoins while its ticket is checked. Net_FinishJoinAuthentications later takes
 * the entry out, chooses a record afresh, fills it through FillJoiner and lets Net_SendJoinReply
 * answer and announce the member. No record is reserved during the wait, so g_LobbyMembers and
 * g_Players may change between the two stages. Refusals decided before a record is filled go out
 * through RefuseOutright and leave the records alone.
 */
#include "online/join_handshake.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/winner_sequence.h"
#include "online/match_members.h"
#include "online/player_slot_block.h"
#include "online/room_messages.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/lobby_data_values.h"
#include "online/steam/session_packets.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_types.h"
#include "match/state/player_records.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

std::string g_LobbyPassword;

std::string Net_CutJoinPassword(const std::string& password)
{
    constexpr std::size_t kKept = 80;
    if (password.size() <= kKept)
        return password;
    std::size_t n = kKept;
    // password[n] is the first byte to be dropped. While it is a UTF-8 continuation byte
    // (10xxxxxx) the cut would split a character, so it moves back to that character's lead byte.
    // With a three-byte character at bytes 79 to 81, byte 80 is a continuation and byte 79 the
    // lead, so 79 bytes are kept.
    while (n > 0 && (uint8_t(password[n]) & 0xC0) == 0x80)
        --n;
    return password.substr(0, n);
}

namespace {

constexpr int kRoomJoin = 1, kInMatchJoin = 2;
constexpr int32_t kVoiceJoined = 41;
constexpr int32_t kSeatJoined = 2; // a seat's room status when its member has just joined
constexpr std::size_t kReplyResultAt = 4, kReplySettingsAt = 8, kReplySlotsAt = 464, kReplyPositionsAt = 1048;
// The longest password Net_CutJoinPassword keeps, 80 bytes, fits in the field together with its
// terminator.
constexpr std::size_t kPasswordAt = 26, kPasswordRoom = 82;
// The length follows the ticket's fixed space directly: 144 + 1024 = 1168.
constexpr std::size_t kTicketAt = 144, kTicketRoom = 1024, kTicketLengthAt = 1168;
constexpr std::size_t kLevelAt = 108, kPetAt = 140;
// The highest version that a request of the wrong size may name and still be answered as a newer
// game; above it the packet counts as malformed.
constexpr uint16_t kNewestVersion = 3000;

// A joiner whose ticket is being checked: it holds no record yet, so it gets no broadcast and
// its packets are nobody's until the check admits it.
struct SPendingJoin {
    uint64_t peer = 0;
    std::vector<uint8_t> request;
};
// Holds at most one entry per peer, since ServeOneRequest refuses a sender that is already
// waiting. An entry leaves when its ticket is decided or when Net_ForgetPendingJoins drops them
// all.
std::vector<SPendingJoin> s_PendingJoins;

bool IsPending(uint64_t peer)
{
    return std::any_of(s_PendingJoins.begin(), s_PendingJoins.end(), [peer](const SPendingJoin& p) { return p.peer == peer; });
}

// Echoes the request's attempt number beside the host's version. The rest stays zero, which makes
// the result byte JoinAccepted until a refusal overwrites it. The request must hold at least 4
// bytes.
std::array<uint8_t, kJoinReplyBytes> ReplyHeader(const uint8_t* request)
{
    std::array<uint8_t, kJoinReplyBytes> reply{};
    Match_PutLe16(reply.data(), kJoinVersion);
    Match_PutLe16(reply.data() + 2, Match_GetLeU16(request + 2));
    return reply;
}

// Null both when there are no services and when they are not running, so callers need a single
// test.
ISteamServices* Running()
{
    ISteamServices* s = Net_GetSteamServices();
    return s && s->IsRunning() ? s : nullptr;
}

bool Connected(const SLobbyMember& m) { return m.state == 1 || m.state == 2; }

bool SendReply(uint64_t to, const uint8_t* reply)
{
    return Net_SendGamePacket(to, reply, kJoinReplyBytes, kJoinReplyChannel);
}

// Writes the result into the caller's reply and sends it once; a failed send is not retried.
void RefuseOutright(uint64_t to, std::array<uint8_t, kJoinReplyBytes>& reply, EJoinResult result)
{
    reply[kReplyResultAt] = result;
    Eng_DebugLog("Join request of %llu refused: %d\n", (unsigned long long)to, int(result));
    SendReply(to, reply.data());
}

// The password as typed, up to its terminator within its 82 bytes; false without one.
bool TypedPassword(const uint8_t* request, std::string& typed)
{
    const uint8_t* p = request + kPasswordAt;
    const uint8_t* end = std::find(p, p + kPasswordRoom, uint8_t(0));
    if (end == p + kPasswordRoom)
        return false;
    typed.assign(reinterpret_cast<const char*>(p), std::size_t(end - p));
    return true;
}

// Gives a record index, or -1 when the peer already holds a connected record and -2 when nothing
// is free. The callers turn these two into JoinAlreadyMember and JoinNoRoom.
int ChooseRecord(int kind, uint64_t peer)
{
    return kind == kRoomJoin ? Net_ChooseRoomSlot(peer) : Net_FindFreeSpectatorSlot(peer);
}

SUnitLook UnpackLook(const uint8_t* at)
{
    SPackedUnitLook packed{};
    std::copy(at, at + kPackedUnitLookBytes, packed.begin());
    return Match_UnpackUnitLook(packed);
}

// Overwrites the whole member record, so anything that must survive, such as lastReply, has to be
// stored afterwards. The caller passes a record that ChooseRecord has just given and a request of
// full size, because the fields are read at fixed offsets without a length check.
void FillJoiner(int record, int kind, const uint8_t* request, uint64_t sender)
{
    SLobbyMember& m = g_LobbyMembers[std::size_t(record)];
    m = SLobbyMember();
    const uint64_t now = g_FrameTickCount;
    // Only a room join into records 0 to 3 takes a seat. Everyone else is a spectator with state 2
    // and leaves g_Players untouched.
    const bool seat = kind == kRoomJoin && record < 4 && std::size_t(record) < g_Players.size();
    m.state = seat ? 1 : 2;
    m.steamId = sender;
    ISteamServices* s = Running();
    m.name = s ? s->GetPersonaNameOf(sender) : std::string();
    m.level = Match_GetLeS16(request + kLevelAt);
    m.onlineGames = Net_ClampOnlineRecordValue(Match_GetLeU16(request + 110));
    m.onlineWins = Net_ClampOnlineRecordValue(Match_GetLeU16(request + 112));
    std::memcpy(m.nameCode, request + 16, sizeof m.nameCode);
    m.lastHeardTime = now;
    if (kind == kRoomJoin) {
        m.idleSince = now;
    } else {
        m.lastRequestTime = now - 120;
        m.inMatch = 0;
        m.loadFlags[0] = m.loadFlags[1] = 0;
    }
    m.unitId = Match_GetLeU16(request + 116);
    m.looks[0] = UnpackLook(request + 118);
    m.looks[1] = UnpackLook(request + 128);
    m.petId = Match_GetLe32(request + kPetAt);
    // The repair comes after the level, looks and pet are read and before the figure is shown, so
    // the room draws the repaired values.
    Net_RepairMemberProfile(m);
    if (record < 4 && g_RoomLink.showMemberFigure)
        g_RoomLink.showMemberFigure(record);
    if (!seat)
        return;
    CInGamePlayer& p = g_Players[std::size_t(record)];
    p.controllerKind = kControllerRemoteHuman;
    std::memcpy(p.encodedName, m.nameCode, sizeof p.encodedName);
    Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    p.seatState = kSeatJoined;
}

// A request of another size: read whole and answered by its version when it has one.
void AnswerMalformed(uint32_t size, int kind)
{
    (void)kind;
    std::vector<uint8_t> bytes;
    uint64_t sender = 0;
    if (Net_ReadChannelPacket(kJoinRequestChannel, 0, bytes, sender) != ENetRead::Read || sender == 0 ||
        sender == g_HostSteamId)
        return;
    std::array<uint8_t, kJoinReplyBytes> reply{};
    Match_PutLe16(reply.data(), kJoinVersion);
    EJoinResult result = JoinMalformed;
    // Both sizes are tested because the version and attempt take the first 4 bytes. A version of
    // 2100 is answered as older and 2300 as newer, while 3500, or 2226 itself with the wrong size,
    // stays malformed.
    if (size >= 4 && bytes.size() >= 4) {
        Match_PutLe16(reply.data() + 2, Match_GetLeU16(bytes.data() + 2));
        const int32_t version = Match_GetLeS16(bytes.data());
        if (version < kJoinVersion)
            result = JoinVersionOlder;
        else if (version > kJoinVersion && version <= kNewestVersion)
            result = JoinVersionNewer;
    }
    RefuseOutright(sender, reply, result);
}

// Checks run from cheap to costly, and the ticket is handed over only when all the others have
// passed. A packet from nobody, from the host or from this machine is dropped without a reply.
void ServeOneRequest(int kind)
{
    uint32_t size = 0;
    if (!Net_IsGamePacketAvailable(&size, kJoinRequestChannel))
        return;
    if (size != kJoinRequestBytes) {
        AnswerMalformed(size, kind);
        return;
    }
    std::vector<uint8_t> request;
    uint64_t sender = 0;
    if (Net_ReadChannelPacket(kJoinRequestChannel, kJoinRequestBytes, request, sender) != ENetRead::Read)
        return;
    if (sender == 0 || sender == g_HostSteamId || sender == Net_GetLocalSteamId())
        return;
    std::array<uint8_t, kJoinReplyBytes> reply = ReplyHeader(request.data());
    // A peer whose ticket is still being checked is treated like a member, so a repeated request
    // cannot start a second check. The record found here only proves that there is room now; it is
    // not kept.
    int record = IsPending(sender) ? -1 : ChooseRecord(kind, sender);
    if (record >= 50)
        record -= 50;
    const uint16_t version = Match_GetLeU16(request.data());
    const bool lobbyMatches = Match_GetLeU64(request.data() + 8) == Net_GetCurrentLobbyId();
    std::string typed;
    const bool terminated = TypedPassword(request.data(), typed);
    // Both sides compare the password as a request carries it, so a long one still matches.
    const bool passwordMatches =
        g_LobbyPassword.empty() || (terminated && Net_CutJoinPassword(typed) == Net_CutJoinPassword(g_LobbyPassword));
    // This needs its own test: with no room password set, passwordMatches is true even for a
    // password field that never ends.
    if (record >= 0 && version == kJoinVersion && lobbyMatches && !terminated) {
        RefuseOutright(sender, reply, JoinMalformed);
        return;
    }
    if (record < 0 || version != kJoinVersion || !lobbyMatches || !passwordMatches) {
        // The first matching reason wins: no record, then version, then lobby or password. A
        // connected member that asks again with an old version therefore hears JoinAlreadyMember,
        // not JoinVersionOlder.
        EJoinResult result = JoinWrongLobbyOrPassword;
        if (record == -1)
            result = JoinAlreadyMember;
        else if (record == -2)
            result = JoinNoRoom;
        else if (version < kJoinVersion)
            result = JoinVersionOlder;
        else if (version > kJoinVersion)
            result = JoinVersionNewer;
        RefuseOutright(sender, reply, result);
        return;
    }
    // A level or pet no game sends (the members would refuse the member info the host relays).
    if (Net_FindMemberProfileFault(Match_GetLeS16(request.data() + kLevelAt), Match_GetLe32(request.data() + kPetAt))) {
        RefuseOutright(sender, reply, JoinMalformed);
        return;
    }
    // Read as unsigned, so a negative length becomes a huge one and fails the upper bound.
    const uint32_t ticketLength = uint32_t(Match_GetLe32(request.data() + kTicketLengthAt));
    if (ticketLength == 0 || ticketLength > kTicketRoom) {
        RefuseOutright(sender, reply, JoinBadTicket);
        return;
    }
    // The transport checks the ticket; the reply waits for its answer. A ticket that cannot even
    // be checked is refused at once.
    uint8_t ticket[1028] = {};
    std::memcpy(ticket, request.data() + kTicketAt, kTicketRoom);
    std::memcpy(ticket + kTicketRoom, request.data() + kTicketLengthAt, 4);
    if (!Net_BeginJoinAuth(ticket, sender, g_FrameTickCount)) {
        RefuseOutright(sender, reply, JoinBadTicket);
        return;
    }
    Eng_DebugLog("Join request of %llu: waiting for its ticket's check\n", (unsigned long long)sender);
    // The whole request is kept because its profile is read only at admission and the reply header
    // is built from it again.
    s_PendingJoins.push_back({sender, std::move(request)});
}

} // namespace

int Net_FindFreeSpectatorSlot(uint64_t steamId)
{
    for (const SLobbyMember& m : g_LobbyMembers)
        if (steamId != 0 && m.steamId == steamId && Connected(m))
            return -1;
    // A spectator record is free unless its state is 2, so leftovers of a departed member are
    // reused. Records 0 to 3 are skipped because they belong to the seats.
    for (std::size_t i = 4; i < g_LobbyMembers.size(); ++i)
        if (g_LobbyMembers[i].state != 2)
            return int(i);
    return -2;
}

int Net_ChooseRoomSlot(uint64_t steamId)
{
    for (const SLobbyMember& m : g_LobbyMembers)
        if (steamId != 0 && m.steamId == steamId && Connected(m))
            return -1;
    // A seat counts as free by its controller kind, not by its member record, so one given to a
    // computer is not offered. Once the match is under way joiners go straight to the spectator
    // records.
    if (!g_RoomLink.matchUnderWay)
        for (std::size_t i = 0; i < g_Players.size() && i < 4 && i < g_LobbyMembers.size(); ++i)
            if (g_Players[i].controllerKind == 0)
                return int(i);
    for (std::size_t i = 4; i < g_LobbyMembers.size(); ++i)
        if (!Connected(g_LobbyMembers[i]))
            return int(i);
    return -2;
}

std::array<int32_t, 4> Net_GetPlayerDisplayPositions()
{
    std::array<int32_t, 4> positions{};
    for (std::size_t i = 0; i < g_Players.size() && i < 4; ++i)
        positions[i] = g_Players[i].turnSlot;
    return positions;
}

void Net_HandleJoinRequests(int kind)
{
    // Runs before the host and kind tests, so a decided ticket is also taken up on a machine that
    // is not the host. Finishing first also lets the next request see the record just filled.
    Net_FinishJoinAuthentications(kind);
    if (!g_IsMatchHost || (kind != kRoomJoin && kind != kInMatchJoin))
        return;
    ServeOneRequest(kind);
}

void Net_ForgetPendingJoins()
{
    if (ISteamServices* s = Running())
        for (const SPendingJoin& p : s_PendingJoins)
            s->EndAuthSession(p.peer);
    // Cleared even when the services are not running, so no old entry can block its peer as still
    // pending.
    s_PendingJoins.clear();
}

void Net_FinishJoinAuthentications(int kind)
{
    uint64_t peer = 0;
    int32_t answer = -1;
    if (!Net_NextDecidedJoinAuth(g_FrameTickCount, &peer, &answer))
        return;
    // Removed before the lookup, so an answer whose entry has already been forgotten is used up
    // and does not return on the next call.
    Net_RemoveJoinAuth(peer);
    const auto pending = std::find_if(s_PendingJoins.begin(), s_PendingJoins.end(),
                                      [peer](const SPendingJoin& p) { return p.peer == peer; });
    if (pending == s_PendingJoins.end())
        return;
    // Moved out first, because erasing the entry invalidates the iterator.
    const std::vector<uint8_t> request = std::move(pending->request);
    s_PendingJoins.erase(pending);
    // Only a ticket the services accepted admits the joiner: no answer in 5 s, a ticket in use
    // elsewhere or cancelled are refused like an invalid one.
    uint8_t result = JoinBadTicket;
    if (answer == SteamAuthOk)
        result = JoinAccepted;
    else if (answer == SteamAuthVacBanned || answer == SteamAuthPublisherBanned)
        result = JoinBanned;
    // A banned host admits only the banned.
    if (ISteamServices* s = Running(); s && s->IsVacBanned())
        result = result == JoinBanned ? JoinAccepted : JoinHostBanned;
    std::array<uint8_t, kJoinReplyBytes> reply = ReplyHeader(request.data());
    // The room may have filled during the wait: if another joiner took the last record, this gives
    // -2 and the reply says JoinNoRoom. The value -3 marks a refusal by the ticket result, apart
    // from the chooser's own -1 and -2.
    int record = result == JoinAccepted ? ChooseRecord(kind, peer) : -3;
    if (record >= 50)
        record -= 50;
    if (record < 0) {
        // A refused joiner's check ends here: asking again is checked afresh.
        if (ISteamServices* s = Running())
            s->EndAuthSession(peer);
        RefuseOutright(peer, reply, record == -3 ? EJoinResult(result) : record == -1 ? JoinAlreadyMember : JoinNoRoom);
        return;
    }
    FillJoiner(record, kind, request.data(), peer);
    // Must follow FillJoiner, which resets the record and would wipe the reply.
    g_LobbyMembers[std::size_t(record)].lastReply = reply;
    Net_SendJoinReply(record, kind);
}

void Net_SendJoinReply(int record, int kind)
{
    if (record < 0 || std::size_t(record) >= g_LobbyMembers.size())
        return;
    SLobbyMember& m = g_LobbyMembers[std::size_t(record)];
    const int slot = Net_SlotOfMemberRecord(record);
    const bool inMatch = kind == kInMatchJoin;
    const auto settings = Net_BuildRoomSettings(record, inMatch);
    std::copy(settings.begin(), settings.end(), m.lastReply.begin() + kReplySettingsAt);
    if (!inMatch) {
        const SPlayerSlotsBlock slots =
            Net_BuildPlayerSlots(g_RoomLink.matchUnderWay ? kSlotsDeckPhaseChanged : kSlotsRoomChanged, 0);
        std::copy(slots.begin(), slots.end(), m.lastReply.begin() + kReplySlotsAt);
    } else {
        // A spectator joining a running match sees each seat's member as it plays now.
        const SPlayerSlotsBlock slots = Net_BuildPlayerSlots(kSlotsMatchSpectator, 0);
        // The slots fill bytes 464 to 1047 and the positions follow at 1048; the fourth starts at
        // 1048 + 12 = 1060 and ends the 1064-byte reply.
        std::copy(slots.begin(), slots.end(), m.lastReply.begin() + kReplySlotsAt);
        const auto positions = Net_GetPlayerDisplayPositions();
        for (std::size_t i = 0; i < 4; ++i)
            Match_PutLe32(m.lastReply.data() + kReplyPositionsAt + 4 * i, positions[i]);
    }
    const uint64_t joiner = m.steamId;
    if (m.lastReply[kReplyResultAt] != JoinAccepted) {
        Eng_DebugLog("Join of %llu refused after its authentication: %d\n", (unsigned long long)joiner,
                     int(m.lastReply[kReplyResultAt]));
        SendReply(joiner, m.lastReply.data());
        Room_FreeMemberSlot(slot);
        return;
    }
    // A joiner that cannot be answered loses its record before any chat line, sound or player
    // count mentions it.
    if (!SendReply(joiner, m.lastReply.data())) {
        Room_FreeMemberSlot(slot);
        return;
    }
    Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERJOINEDLOBBY", Text_DecodePlayerName(m.nameCode));
    const bool seat = !inMatch && record < 4;
    // A spectator skips the voice and gets the effect at once; a seated joiner gets the effect
    // only when its character voice did not play.
    if (!seat || !Snd_PlayCharacterVoice(m.unitId, kVoiceJoined, kControllerRemoteHuman, record, -1, nullptr, -1.0f, false))
        Snd_PlayEffectWithAnnouncerFallback(150);
    Net_WriteLobbyPlayerCount();
    Net_MarkPlayedWith(joiner);
    Snd_PlayEffect(10);
    if (!inMatch) {
        Eng_DebugLog("Join of %llu admitted to record %d\n", (unsigned long long)joiner, record);
        Game_FlashWindowIfInactive();
        return;
    }
    // A member who joins after the match ended follows the next one.
    if (g_WinnerSequence.active) {
        const auto change = Net_MakeHeartbeat(kSessionChangeKind, int16_t(g_LocalPlayer), g_PrevSessionId, g_SessionId);
        Net_SendGamePacket(joiner, change.data(), kHeartbeatBytes, kHeartbeatChannel);
    }
    const std::vector<uint8_t> joined = Net_MakeMemberInfoMessage(record);
    const SLobbyMember* local = Net_GetLocalMember();
    for (std::size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& other = g_LobbyMembers[i];
        // Skips the new member, this machine's own record, and records that are empty or no longer
        // connected.
        if (int(i) != record && &other != local && other.steamId != 0 && Connected(other))
            Net_SendGamePacket(other.steamId, joined.data(), kMemberInfoMessageBytes, kMemberJoinedChannel);
    }
}
