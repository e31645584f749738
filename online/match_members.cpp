/*
 * Keeps the member table of a running online match in step between the host and its clients.
 * Packets come in through one size-checking reader, then pass a sender and session test before
 * they change g_LobbyMembers. The heartbeat pass renews the lastHeardTime stamps and hands silent
 * members to Net_DropMember, which frees a spectator's record or gives a seat to a computer. The
 * host decides on drops and announces them; a client applies them and times out the host alone. A
 * freed record is reset in place, not erased, so indexes and slot ids keep their meaning.
 */
#include "online/match_members.h"

#include <algorithm>
#include <cstring>

#include "database/pet_table.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/winner_sequence.h"
#include "online/lobby_data.h"
#include "online/match_host_change.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "online/steam/steam_stat_tables.h"
#include "shell/base/frame_globals.h"
#include "shell/unit_availability.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

uint8_t g_LocalTakingOverSeat = 0;

namespace {

// 262144 bytes, the ceiling for the buffer allocated from the size the transport reports.
constexpr size_t kLargestPacket = 1u << 18;

// State 1 is counted as a player and 2 as a spectator by Net_WriteLobbyPlayerCount; any other
// state is not connected.
bool Connected(const SLobbyMember& m) { return m.state == 1 || m.state == 2; }

std::string MemberName(const SLobbyMember& m)
{
    // The name code comes first; the stored name stands in only when the code decodes to nothing.
    const std::string decoded = Text_DecodePlayerName(m.nameCode);
    return decoded.empty() ? m.name : decoded;
}

// The lobby's owner is someone else than the host: the host has left it (the lobby moves its
// ownership on by itself).
bool HostLeftLobby(uint64_t host)
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    // With no lobby to ask, the answer is false, so the heartbeat pass raises the lost-host notice
    // instead of moving the match.
    if (!s || lobby == 0)
        return false;
    const uint64_t owner = s->GetLobbyOwner(lobby);
    // An owner of 0 means the owner is unknown, which is no proof that the host has left.
    return owner != 0 && owner != host;
}

} // namespace

// Takes one packet per call, so callers loop until None. The out buffer changes only on Read;
// after Dropped it still holds whatever an earlier call left there, so callers must test the
// result before parsing it.
ENetRead Net_ReadChannelPacket(int32_t channel, uint32_t expected, std::vector<uint8_t>& out, uint64_t& sender)
{
    uint32_t size = 0;
    if (!Net_IsGamePacketAvailable(&size, channel))
        return ENetRead::None;
    // At least one byte is allocated, so that data() is a usable pointer even for an empty packet.
    std::vector<uint8_t> bytes(std::min<size_t>(std::max<uint32_t>(size, 1), kLargestPacket));
    uint32_t read = 0;
    sender = 0;
    // A failed read also answers None, which ends the caller's loop instead of letting it spin on
    // the same packet.
    if (!Net_ReadGamePacket(bytes.data(), uint32_t(bytes.size()), &read, &sender, channel))
        return ENetRead::None;
    // Both the announced and the read size must match. A caller that names a size may then read
    // fixed offsets without testing the length again.
    if (expected != 0 && (size != expected || read != expected)) {
        Eng_DebugLog("Dropped a packet of %u bytes on channel %d (%u expected).\n", size, channel, expected);
        return ENetRead::Dropped;
    }
    bytes.resize(std::min<size_t>(read, bytes.size()));
    out = std::move(bytes);
    return ENetRead::Read;
}

int Net_MemberRecordOfSlot(int slot)
{
    // Plain indexes and slot ids are both accepted: 3 gives 3, 5 gives 5 and 54 gives 4, as long
    // as the table is that long.
    const int record = slot >= 50 ? slot - 50 : slot;
    return record >= 0 && size_t(record) < g_LobbyMembers.size() ? record : -1;
}

int Net_MemberRecordOfPeerSlot(int slot)
{
    // Stricter than Net_MemberRecordOfSlot, because a peer must use the one proper id of a record:
    // 54 gives 4, but 4 and 50 both give -1.
    const int record = slot >= 0 && slot < 4 ? slot : slot >= 54 ? slot - 50 : -1;
    return record >= 0 && size_t(record) < g_LobbyMembers.size() ? record : -1;
}

// Does no range check; record 3 gives 3 and record 4 gives 54.
int Net_SlotOfMemberRecord(int record) { return record < 4 ? record : record + 50; }

SLobbyMember* Net_GetLocalMember()
{
    const int record = Net_MemberRecordOfSlot(g_LocalPlayer);
    // Points into g_LobbyMembers itself, so other functions recognise the local record by
    // comparing addresses.
    return record >= 0 ? &g_LobbyMembers[size_t(record)] : nullptr;
}

SMemberInfo Net_PackMemberInfo(int record, const SLobbyMember& member)
{
    // Starts zeroed, so the bytes between the fields go out as 0. The offsets must stay equal to
    // those in Net_ApplyMemberInfo.
    SMemberInfo b{};
    b[0] = uint8_t(record);
    Match_PutLe64(&b[8], member.steamId);
    b[16] = uint8_t(member.state);
    std::memcpy(&b[17], member.nameCode, sizeof member.nameCode);
    // Only the low 16 bits travel and the receiver reads them as signed: a level of 40000 would
    // arrive as -25536 and be refused.
    Match_PutLe16(&b[28], uint16_t(member.level));
    Match_PutLe16(&b[30], uint16_t(member.onlineGames));
    Match_PutLe16(&b[32], uint16_t(member.onlineWins));
    b[34] = member.loadFlags[0];
    b[35] = member.loadFlags[1];
    Match_PutLe16(&b[36], uint16_t(member.unitId));
    // Look 0 starts at byte 38 and look 1 at byte 48, ahead of the pet at 60.
    for (int i = 0; i < 2; ++i) {
        const SPackedUnitLook look = Match_PackUnitLook(member.looks[i]);
        std::copy(look.begin(), look.end(), b.begin() + 38 + 10 * i);
    }
    Match_PutLe32(&b[60], member.petId);
    return b;
}

// Makes every check before the first write, so a refused block cannot leave a half-changed record.
// It does not know who sent the block: callers test sender and session first.
bool Net_ApplyMemberInfo(const SMemberInfo& b)
{
    // The index may name a spectator by its slot id (50 up).
    const int record = Net_MemberRecordOfSlot(b[0]);
    const uint64_t id = Match_GetLeU64(&b[8]);
    const int32_t state = b[16];
    // The state comes from an unsigned byte, so only the upper bound needs a test.
    if (record < 0 || state > 2) {
        Eng_DebugLog("Member info refused: record %u, state %d.\n", unsigned(b[0]), state);
        return false;
    }
    const int32_t level = Match_GetLeS16(&b[28]), pet = Match_GetLe32(&b[60]);
    if (const char* fault = Net_FindMemberProfileFault(level, pet)) {
        Eng_DebugLog("Member info refused: %s (level %d, pet %d).\n", fault, level, pet);
        return false;
    }
    SLobbyMember& m = g_LobbyMembers[size_t(record)];
    // Only the local record is tied to its id. Other records may take a new one, which is how a
    // newcomer fills a record.
    if (&m == Net_GetLocalMember() && id != m.steamId) {
        Eng_DebugLog("Member info refused: it names this machine's record with another id.\n");
        return false;
    }
    m.steamId = id;
    m.state = state;
    std::memcpy(m.nameCode, &b[17], sizeof m.nameCode);
    m.level = level;
    m.onlineGames = Match_GetLeS16(&b[30]);
    m.onlineWins = Match_GetLeS16(&b[32]);
    m.loadFlags[0] = b[34] ? 1 : 0;
    m.loadFlags[1] = b[35] ? 1 : 0;
    // The block has no field of its own for inMatch; it follows the first load flag.
    m.inMatch = m.loadFlags[0];
    m.unitId = Match_GetLeS16(&b[36]);
    for (int i = 0; i < 2; ++i) {
        SPackedUnitLook look{};
        std::copy(b.begin() + 38 + 10 * i, b.begin() + 48 + 10 * i, look.begin());
        m.looks[i] = Match_UnpackUnitLook(look);
    }
    m.petId = pet;
    // Runs after the unit and both looks are stored, since it judges the looks against the unit.
    Net_RepairMemberProfile(m);
    ISteamServices* s = Net_GetSteamServices();
    // The persona name is not in the block, so it is looked up here; without running services or
    // an id it is left empty.
    m.name = s && s->IsRunning() && id != 0 ? s->GetPersonaNameOf(id) : std::string();
    // The silence limit starts counting now, not from the stamp of the record's former holder.
    m.lastHeardTime = g_FrameTickCount;
    m.lastRequestTime = g_FrameTickCount - 120;
    return true;
}

// Returns the text for the caller's log line, null meaning accepted. A level that is too high
// passes here, because Net_RepairMemberProfile lowers it afterwards.
const char* Net_FindMemberProfileFault(int32_t level, int32_t petId)
{
    if (level < 0)
        return "a negative level";
    if (petId != -1 && !Shop_FindPet(petId))
        return "a pet the pet table does not hold";
    return nullptr;
}

void Net_RepairMemberProfile(SLobbyMember& m)
{
    if (m.level > kMaxPlayerLevel) {
        Eng_DebugLog("Member level %d taken as %d.\n", m.level, kMaxPlayerLevel);
        m.level = kMaxPlayerLevel;
    }
    // The unit is settled before the looks: they must be valid for the unit that will be used,
    // which may have just become 100.
    if (!Game_IsValidUnitId(m.unitId, false))
        m.unitId = 100;
    Net_RepairUnitLooks(m.unitId, m.looks);
}

void Net_RepairUnitLooks(int32_t unitId, SUnitLook (&looks)[2])
{
    for (SUnitLook& look : looks) {
        // The colour is repaired first because the hat test takes the colour, and the hair and
        // outfit tests take the whole look. In another order they would judge against a colour
        // about to be replaced.
        if (!Game_IsLookColourValid(unitId, look.colourVariant))
            look.colourVariant = 0;
        if (!Game_IsLookHairColourValid(unitId, look))
            look.hairColour = -1;
        if (!Game_IsLookHatValid(unitId, look.colourVariant, look.hat))
            look.hat = -1;
        if (!Game_IsLookOutfitValid(unitId, look))
            look.extraValue = 0;
    }
}

std::vector<uint8_t> Net_MakeMemberInfoMessage(int record)
{
    std::vector<uint8_t> message(kMemberInfoMessageBytes, 0);
    Match_PutLe16(message.data(), g_SessionId);
    // A record outside the table leaves the block zeroed but keeps the full 72 bytes, the only
    // size receivers accept.
    if (record >= 0 && size_t(record) < g_LobbyMembers.size()) {
        const SMemberInfo block = Net_PackMemberInfo(record, g_LobbyMembers[size_t(record)]);
        std::copy(block.begin(), block.end(), message.begin() + 8);
    }
    return message;
}

bool Net_SendMemberInfoToMembers(int record)
{
    const std::vector<uint8_t> message = Net_MakeMemberInfoMessage(record);
    const SLobbyMember* local = Net_GetLocalMember();
    bool ok = true;
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        // The member the message describes is skipped as well, and so is a record without a Steam
        // id, which has no address to send to.
        if (int(i) == record || &m == local || !Connected(m) || m.steamId == 0)
            continue;
        // A failed send is remembered but does not stop the loop, so the remaining members still
        // get the message.
        if (!Net_SendGamePacket(m.steamId, message.data(), uint32_t(message.size()), kMemberInfoChannel))
            ok = false;
    }
    return ok;
}

void Net_ReceiveMemberJoined()
{
    // The host learns of joins from the requests themselves, through Net_HandleJoinRequests.
    if (g_IsMatchHost)
        return;
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    for (ENetRead r; (r = Net_ReadChannelPacket(kMemberJoinedChannel, kMemberInfoMessageBytes, b, sender)) != ENetRead::None;) {
        // The Read test must come first: after a dropped packet, b may be empty or hold old bytes.
        if (r != ENetRead::Read || !Net_IsValidSessionPacket(sender, g_HostMemberIndex, Match_GetLeU16(b.data())))
            continue;
        SMemberInfo block{};
        std::copy(b.begin() + 8, b.end(), block.begin());
        // A block the table cannot take announces nobody.
        if (!Net_ApplyMemberInfo(block))
            continue;
        // The lookup cannot give -1 here, as Net_ApplyMemberInfo has just accepted the same index
        // byte.
        const SLobbyMember& joined = g_LobbyMembers[size_t(Net_MemberRecordOfSlot(block[0]))];
        Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERJOINEDLOBBY", Text_DecodePlayerName(joined.nameCode));
        Net_MarkPlayedWith(joined.steamId);
        Snd_PlayEffectWithAnnouncerFallback(150);
    }
}

std::array<uint8_t, kHeartbeatBytes> Net_MakeHeartbeat(int16_t kind, int16_t slot, uint16_t tag, uint16_t value)
{
    std::array<uint8_t, kHeartbeatBytes> b{};
    // Negative kinds travel as two's complement: -1 is sent as the bytes FF FF and read back as -1
    // by Match_GetLeS16.
    Match_PutLe16(&b[0], uint16_t(kind));
    Match_PutLe16(&b[2], uint16_t(slot));
    Match_PutLe16(&b[4], tag);
    Match_PutLe16(&b[6], value);
    return b;
}

void Net_SendHeartbeat(int16_t kind, int16_t slot)
{
    const auto message = Net_MakeHeartbeat(kind, slot, g_SessionId, 0);
    const bool fromLocal = slot == g_LocalPlayer;
    if (g_IsMatchHost) {
        // -1 matches no index, so a heartbeat about the local slot skips nobody here; the loop
        // leaves out the local record by its address.
        const int skipped = fromLocal ? -1 : Net_MemberRecordOfSlot(slot);
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            const SLobbyMember& m = g_LobbyMembers[i];
            if (int(i) == skipped || m.steamId == 0 || &m == Net_GetLocalMember())
                continue;
            // A seat counts only while a remote human controls it, so computer seats are sent
            // nothing. Spectators have no such entry and are judged by their state.
            const bool remoteSeat = i < 4 && i < g_Players.size() && g_Players[i].controllerKind == kControllerRemoteHuman;
            if (remoteSeat || (i >= 4 && m.state == 2))
                Net_SendGamePacket(m.steamId, message.data(), kHeartbeatBytes, kHeartbeatChannel);
        }
    } else if (g_HostSteamId != 0) {
        Net_SendGamePacket(g_HostSteamId, message.data(), kHeartbeatBytes, kHeartbeatChannel);
    }
    // For the local record, lastHeardTime means the time of the last own heartbeat;
    // Net_UpdateMatchHeartbeat paces the next one by it.
    if (fromLocal)
        if (SLobbyMember* local = Net_GetLocalMember())
            local->lastHeardTime = g_FrameTickCount;
}

// Sends the own heartbeat, then reads the waiting ones, and tests for silence last. A heartbeat
// read in this pass thus renews its sender's stamp before that member is judged.
void Net_UpdateMatchHeartbeat()
{
    const uint64_t now = g_FrameTickCount;
    SLobbyMember* local = Net_GetLocalMember();
    if (local && now - local->lastHeardTime >= kHeartbeatIntervalMs) {
        const CInGamePlayer* own = Match_GetPlayer(g_LocalPlayer);
        // Only a client reports auto-play as -2; the host sends its match phase even when its own
        // player is on auto-play.
        const int16_t kind = !g_IsMatchHost && own && own->autoPlay ? int16_t(-2) : int16_t(g_MatchPhase);
        Net_SendHeartbeat(kind, int16_t(g_LocalPlayer));
    }
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    // The host takes at most eight packets a pass, wrongly sized ones included, and leaves the
    // rest for the next pass. A client reads until the channel is empty.
    for (int n = 0; g_IsMatchHost ? n < 8 : true; ++n) {
        const ENetRead r = Net_ReadChannelPacket(kHeartbeatChannel, kHeartbeatBytes, b, sender);
        if (r == ENetRead::None)
            break;
        if (r == ENetRead::Dropped)
            continue;
        const int16_t kind = Match_GetLeS16(&b[0]);
        const int16_t slot = Match_GetLeS16(&b[2]);
        const uint16_t tag = Match_GetLeU16(&b[4]);
        // A member's slot id is a seat's 0..3 or a spectator's 54 up; 4..53 names no member.
        const int record = Net_MemberRecordOfPeerSlot(slot);
        if (g_IsMatchHost) {
            // For the host a heartbeat is only a sign of life: kind and value are not looked at,
            // and the sender must fit the slot it names.
            if (record >= 0 && Net_IsValidSessionPacket(sender, slot, tag))
                g_LobbyMembers[size_t(record)].lastHeardTime = now;
            else
                Eng_DebugLog("Heartbeat refused: slot %d.\n", slot);
            continue;
        }
        // A client listens to the host alone, and only under the current session id.
        if (sender != g_HostSteamId || tag != g_SessionId)
            continue;
        if (kind == kDropLostConnection || kind == kDropLeftLobby) {
            // A drop naming the host is refused, because Net_DropMember would answer it with a
            // change of host.
            if (record >= 0 && record != g_HostMemberIndex)
                Net_DropMember(slot, kind);
            else
                Eng_DebugLog("Heartbeat refused: slot %d.\n", slot);
            continue;
        }
        // The host's word that the next match has a new session id; taken when the match is left.
        if (kind == kSessionChangeKind)
            g_PendingSessionId = Match_GetLeU16(&b[6]);
        // Any other kind from the host, a session change included, renews its stamp.
        if (g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size())
            g_LobbyMembers[size_t(g_HostMemberIndex)].lastHeardTime = now;
    }
    // While a session change is pending the host is not timed out: its heartbeats carry the new
    // id, which this machine takes only when it leaves the match.
    if (!g_IsMatchHost && g_PendingSessionId == 0 && g_HostMemberIndex >= 0 &&
        size_t(g_HostMemberIndex) < g_LobbyMembers.size()) {
        SLobbyMember& host = g_LobbyMembers[size_t(g_HostMemberIndex)];
        // Notice 2 marks a host loss already dealt with; without this test each later pass would
        // play the sounds and raise the notice again.
        if (host.steamId != 0 && now - host.lastHeardTime >= kMemberSilenceLimitMs && g_OnlineMatchNotice.kind != 2) {
            Snd_PlayEffect(11);
            if (HostLeftLobby(host.steamId)) {
                Net_DropMember(g_HostMemberIndex, kDropLostConnection); // moves the match to a new host
            } else {
                // The silent host still owns the lobby: it may come back to it, not to this match.
                g_OnlineMatchNotice.kind = 2;
                g_OnlineMatchNotice.updatesSinceRaised = 0;
                Snd_PlayEffect(5);
                Snd_PlayEffectWithAnnouncerFallback(149);
                g_MatchState.tallies.leaveRequested = 1;
            }
        }
    }
    // Nobody is dropped for silence while the winner sequence is active.
    if (g_IsMatchHost && !g_WinnerSequence.active) {
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            const SLobbyMember& m = g_LobbyMembers[i];
            // 30000 ms is six heartbeat intervals: a member last heard at tick 100000 is dropped
            // by the first pass at 130000 or later.
            if (&m != local && Connected(m) && m.steamId != 0 && now - m.lastHeardTime >= kMemberSilenceLimitMs)
                Net_DropMember(Net_SlotOfMemberRecord(int(i)), kDropLostConnection);
        }
    }
}

void Room_FreeMemberSlot(int slot)
{
    // Only slots 0 to 3 have a player entry to empty; a spectator's slot goes straight to its
    // record.
    if (slot >= 0 && slot < 4 && size_t(slot) < g_Players.size()) {
        CInGamePlayer& p = g_Players[size_t(slot)];
        p.controllerKind = 0;
        p.seatState = 1;
        std::fill(std::begin(p.encodedName), std::end(p.encodedName), uint8_t(0));
    }
    const int record = Net_MemberRecordOfSlot(slot);
    if (record < 0)
        return;
    SLobbyMember& m = g_LobbyMembers[size_t(record)];
    if (ISteamServices* s = Net_GetSteamServices(); s && s->IsRunning() && Net_IsValidSteamId(m.steamId)) {
        // The host's check of the member's ticket ends with its record: a member who comes back
        // is checked afresh.
        if (g_IsMatchHost)
            s->EndAuthSession(m.steamId);
        s->CloseSession(m.steamId);
    }
    // The reset comes last, because ending the ticket check and closing the session need the
    // record's Steam id.
    m = SLobbyMember();
}

void Net_MakePlayerComputer(int record)
{
    // Must run before the seat is filled: it zeroes the controller kind and the name, and would
    // empty the computer's seat if called later.
    Room_FreeMemberSlot(record);
    if (record < 0 || record >= 4 || size_t(record) >= g_Players.size())
        return;
    CInGamePlayer& p = g_Players[size_t(record)];
    p.autoPlay = 0;
    // The encoded name is set first, as both display texts are built from it.
    Game_SetSlotDefaultName(record, p.encodedName);
    Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    Game_MakeSmallPlayerNameText(p.nameTextSmall, p.encodedName, 1.0f);
    p.controllerKind = g_IsMatchHost ? kControllerLocalCpu : kControllerRemoteCpu;
    p.steamId = 0;
    SMatchTallies& t = g_MatchState.tallies;
    if (t.remotePlayerCounters[0] > 0)
        --t.remotePlayerCounters[0];
    // Written after the record is freed, so the departed player is no longer counted.
    if (Net_IsLobbyOwner())
        Net_WriteLobbyPlayerCount();
    // While online humans remain, only this player's idle timer stops; once there are none, every
    // player's does.
    if (Match_HasOnlineHumans()) {
        p.idleTimer.Stop();
    } else {
        for (CInGamePlayer& q : g_Players)
            q.idleTimer.Stop();
    }
}

void Net_DropMember(int slot, int16_t kind)
{
    const int record = Net_MemberRecordOfSlot(slot);
    if (record < 0)
        return;
    SLobbyMember& m = g_LobbyMembers[size_t(record)];
    // The name is read now, since the steps below wipe the record.
    Net_AddSystemChatMessage(kind == kDropLostConnection ? "CHAT_SYSTEM_LOSTCONNECTIONTOPLAYER" : "CHAT_SYSTEM_PLAYERHASLEFTGAME",
                             MemberName(m));
    Eng_DebugLog("Member #%d dropped (%d).\n", record, int(kind));
    if (g_IsMatchHost) {
        // A notice of kind 12 about this member would otherwise outlast the member.
        if (g_OnlineMatchNotice.kind == 12 && Net_MemberRecordOfSlot(g_OnlineMatchNotice.member) == record)
            Net_ClearOnlineMatchNotice(g_OnlineMatchNotice);
    } else if (record == g_HostMemberIndex) {
        // A client that loses its host stops here: it changes host and raises the notice, and the
        // steps below do not run.
        Net_MigrateMatchHost();
        g_OnlineMatchNotice.kind = kind == kDropLostConnection ? 2 : 1;
        g_OnlineMatchNotice.updatesSinceRaised = 0;
        Snd_PlayEffect(5);
        Snd_PlayEffectWithAnnouncerFallback(149);
        return;
    }
    // Both sides are compared as records, so a claim stored as 54 matches record 4. An unclaimed
    // seat holds -1, which matches no record.
    for (CInGamePlayer& p : g_Players)
        if (Net_MemberRecordOfSlot(p.takeoverMember) == record)
            p.takeoverMember = -1;
    if (record > 3)
        Room_FreeMemberSlot(slot);
    else
        Net_MakePlayerComputer(record);
    if (g_IsMatchHost)
        Net_SendHeartbeat(kind, int16_t(record));
    // Restarts the wait for this machine's next own heartbeat.
    if (SLobbyMember* local = Net_GetLocalMember())
        local->lastHeardTime = g_FrameTickCount;
    Snd_PlayEffect(5);
    Snd_PlayEffectWithAnnouncerFallback(149);
}

void Net_OnLobbyMembersChanged(int memberCount)
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    if (!s || lobby == 0)
        return;
    int connected = 0;
    for (const SLobbyMember& m : g_LobbyMembers)
        connected += Connected(m) ? 1 : 0;
    // Someone is missing only when the lobby holds fewer people than there are connected records:
    // with four records, a count of 3 goes on and a count of 4 stops here.
    if (memberCount >= connected)
        return;
    std::vector<uint64_t> present;
    for (int i = 0; i < memberCount; ++i)
        if (const uint64_t id = s->GetLobbyMemberByIndex(lobby, i); id != 0)
            present.push_back(id);
    const SLobbyMember* local = Net_GetLocalMember();
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
        const SLobbyMember& m = g_LobbyMembers[i];
        if (&m == local || !Connected(m) || std::find(present.begin(), present.end(), m.steamId) != present.end())
            continue;
        const int slot = Net_SlotOfMemberRecord(int(i));
        // The claim on a seat is cleared on clients too, even when they leave the drop itself to
        // the host.
        for (CInGamePlayer& p : g_Players)
            if (p.takeoverMember == slot) {
                p.takeoverMember = -1;
                break;
            }
        // A client acts by itself only when the host has left; other departures are the host's to
        // decide.
        if (g_IsMatchHost || int(i) == g_HostMemberIndex) {
            if (Net_IsLobbyOwner())
                Net_WriteLobbyPlayerCount();
            Net_DropMember(slot, kDropLeftLobby);
        }
    }
}

bool Net_IsLobbyOwner()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    // Owning the lobby is not the same as hosting the match, so g_IsMatchHost cannot replace this
    // test.
    return s && lobby != 0 && s->GetLobbyOwner(lobby) == s->GetUserId();
}

// Does not test ownership itself; callers ask Net_IsLobbyOwner first.
void Net_WriteLobbyPlayerCount()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    if (!s || lobby == 0)
        return;
    // Players and spectators apart, as the lobby list shows them: "3", or "3 (1)".
    int32_t players = 0, spectators = 0;
    for (const SLobbyMember& m : g_LobbyMembers) {
        players += m.state == 1 ? 1 : 0;
        spectators += m.state == 2 ? 1 : 0;
    }
    s->SetLobbyData(lobby, "players", Net_FormatLobbyPlayers(players, spectators));
}

void Net_SyncLobbyOwnerWithHost()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    if (!s || lobby == 0 || s->GetLobbyOwner(lobby) != s->GetUserId())
        return;
    const uint64_t hostId = g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size()
                                ? g_LobbyMembers[size_t(g_HostMemberIndex)].steamId
                                : 0;
    if (hostId == 0)
        return;
    const std::string host = std::to_string(hostId);
    // Written only when it differs, so repeated calls do not keep updating the lobby.
    if (s->GetLobbyData(lobby, "hostid") != host)
        s->SetLobbyData(lobby, "hostid", host);
    // The lobby's ownership follows the game host, when the host is still in the lobby.
    if (g_HostSteamId == 0 || g_HostSteamId == s->GetUserId())
        return;
    const int32_t count = s->GetLobbyMemberCount(lobby);
    for (int32_t i = 0; i < count; ++i)
        if (s->GetLobbyMemberByIndex(lobby, i) == g_HostSteamId) {
            // After the handover this machine is no longer the owner, and later calls return at
            // the first test.
            s->SetLobbyOwner(lobby, g_HostSteamId);
            return;
        }
}

