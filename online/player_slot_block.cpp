/*
 * Carries the host's picture of the room to the members: building copies g_Players and
 * g_LobbyMembers into a plain SPlayerSlots, writing puts each field at its offset, and reading
 * takes it back. Applying a block on a member reads it whole before touching any state. It then
 * compares the old and new members by user id, and only after that overwrites the tables, because
 * a leaver's name exists only in the old one. Next it finds this machine's own record, which
 * decides the local slot and so whether a deck phase means a seat or a wait. Steps that belong to
 * the room's pages come back in SSlotApplyOutcome.
 */
#include "online/player_slot_block.h"

#include <algorithm>
#include <cstring>

#include "database/pet_table.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_records.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/record_bytes.h"
#include "online/record_looks.h"
#include "online/session_members.h"
#include "online/steam/session_packets.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "shell/unit_availability.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "text/text_format.h"

namespace {

// The players end at 4 + 4 * 16 = 68 and the members start at 72; 72 + 8 * 64 = 584 gives the
// whole block.
constexpr std::size_t kPlayersAt = 4, kPlayerEntryBytes = 16, kMembersAt = 72, kMemberEntryBytes = 64;
constexpr std::size_t kMemberRecords = 8;
constexpr int32_t kVoiceJoined = 41;
constexpr int kSoundLeft = 2, kSoundLeftVoice = 149, kSoundJoined = 10, kSoundJoinedFallback = 150,
              kSoundSwitched = 22, kSoundDeckPhase = 20;
constexpr int32_t kStatusInDeckPhase = 4, kStatusMatchSpectator = 3, kLastRoomStatus = 5;

// States 1 and 2 both count as present; any other value makes the record an empty one.
bool Connected(int32_t state) { return state == 1 || state == 2; }

// Records 0..3 are seats and keep their number, spectator records move up by 50: record 5 is slot
// 55.
int SlotOf(std::size_t record) { return record < 4 ? int(record) : int(record) + 50; }

// Only the name needs filling; the entry's own defaults already give state 0, user id 0 and pet
// -1.
SSlotMemberEntry DefaultMember()
{
    SSlotMemberEntry e;
    Game_SetSlotDefaultName(-1, e.nameCode);
    return e;
}

// The state comes separately from the record because a spectator's join reply can pair one
// member's details with another record's state.
SSlotMemberEntry MemberEntryOf(const SLobbyMember& m, int32_t state)
{
    if (!Connected(state))
        return DefaultMember();
    SSlotMemberEntry e;
    std::memcpy(e.nameCode, m.nameCode, sizeof e.nameCode);
    e.steamId = m.steamId;
    e.level = m.level;
    e.games = m.onlineGames;
    e.wins = m.onlineWins;
    e.state = state;
    e.unitId = m.unitId;
    e.looks[0] = m.looks[0];
    e.looks[1] = m.looks[1];
    e.petId = m.petId;
    return e;
}

// A count from a peer shown as four digits: within 0..9999, logged when it was not.
int32_t ShownCount(int32_t v, const char* what)
{
    // A level of 12000 becomes 9999 and -5 becomes 0.
    const int32_t kept = std::clamp(v, 0, kMaxShownCount);
    if (kept != v)
        Eng_DebugLog("Player slots: %s %d taken as %d.\n", what, int(v), int(kept));
    return kept;
}

// The controller kind of a seat another machine runs, as this machine runs it: a person of
// another machine (2) or its computer (4), or an empty seat.
int32_t RemoteControllerKind(int32_t kind)
{
    // The host's block already carries 2 and 4 for its own 1 and 3, so those pass unchanged;
    // mapping a raw 1 or 3 here gives the same result.
    switch (kind) {
    case 0:
    case 2:
    case 4: return kind;
    case 1: return 2;
    case 3: return 4;
    default:
        Eng_DebugLog("Player slots: controller kind %d taken as 0.\n", int(kind));
        return 0;
    }
}

// Plays an effect and notes its number in one step, so the outcome's list keeps the playing order.
// It holds a reference: the list must outlive it.
class CSounds {
public:
    explicit CSounds(std::vector<int>& played) : m_Played(played) {}
    void Effect(int n)
    {
        Snd_PlayEffect(n);
        m_Played.push_back(n);
    }
    void Announced(int n)
    {
        Snd_PlayEffectWithAnnouncerFallback(n);
        m_Played.push_back(n);
    }

private:
    std::vector<int>& m_Played;
};

// A user id with the record index it was found at; the same id at two different indexes is a
// member who moved.
struct SConnected {
    uint64_t id;
    std::size_t index;
};

bool Holds(const std::vector<SConnected>& list, uint64_t id)
{
    return std::any_of(list.begin(), list.end(), [id](const SConnected& c) { return c.id == id; });
}

} // namespace

SPlayerSlotsBlock Net_WritePlayerSlots(const SPlayerSlots& s)
{
    // Zeroed first, so the gaps between fields (bytes 2, 3 and 68..71, or 10..15 of a member
    // entry) go out as zeros.
    SPlayerSlotsBlock b{};
    CRecordWriter w(b.data(), b.size());
    w.U8(0, s.kind);
    w.U8(1, s.countdown);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = kPlayersAt + kPlayerEntryBytes * i;
        const SSlotPlayerEntry& p = s.players[i];
        w.U8(at, p.controllerKind);
        w.Bytes(at + 1, p.nameCode, sizeof p.nameCode);
        w.U8(at + 11, p.roomStatus);
        w.I32(at + 12, p.petId);
    }
    for (std::size_t m = 0; m < kMemberRecords; ++m) {
        // Member 3 starts at 72 + 3 * 64 = 264, its user id at 280.
        const std::size_t at = kMembersAt + kMemberEntryBytes * m;
        const SSlotMemberEntry& e = s.members[m];
        w.Bytes(at, e.nameCode, sizeof e.nameCode);
        w.U64(at + 16, e.steamId);
        w.I16(at + 24, e.level);
        w.I16(at + 26, e.games);
        w.I16(at + 28, e.wins);
        w.U8(at + 30, e.state);
        w.I16(at + 32, e.unitId);
        Net_WriteRecordLook(w, at + 34, e.looks[0]);
        Net_WriteRecordLook(w, at + 44, e.looks[1]);
        w.I32(at + 56, e.petId);
    }
    return b;
}

bool Net_ReadPlayerSlots(const uint8_t* data, std::size_t size, SPlayerSlots& s)
{
    // Bytes beyond 584 are ignored. In a short block the fields past the end read as 0, so the
    // result is usable only when true is returned.
    CRecordReader r(data, std::min(size, kPlayerSlotsBytes));
    s.kind = r.U8(0);
    s.countdown = r.U8(1);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = kPlayersAt + kPlayerEntryBytes * i;
        SSlotPlayerEntry& p = s.players[i];
        p.controllerKind = r.I8(at);
        r.Bytes(at + 1, p.nameCode, sizeof p.nameCode);
        p.roomStatus = r.I8(at + 11);
        p.petId = r.I32(at + 12);
    }
    for (std::size_t m = 0; m < kMemberRecords; ++m) {
        const std::size_t at = kMembersAt + kMemberEntryBytes * m;
        SSlotMemberEntry& e = s.members[m];
        r.Bytes(at, e.nameCode, sizeof e.nameCode);
        e.steamId = r.U64(at + 16);
        e.level = r.I16(at + 24);
        // Unsigned, a count of 40000 stays 40000 and is later shown as 9999; read signed it would
        // be -25536 and be shown as 0.
        e.games = r.U16(at + 26);
        e.wins = r.U16(at + 28);
        e.state = r.I8(at + 30);
        e.unitId = r.I16(at + 32);
        e.looks[0] = Net_ReadRecordLook(r, at + 34);
        e.looks[1] = Net_ReadRecordLook(r, at + 44);
        e.petId = r.I32(at + 56);
    }
    // The last field ends at byte 580, so a block of 580 to 583 bytes passes the reader's own
    // check; the size test is what refuses it.
    return r.Ok() && size >= kPlayerSlotsBytes;
}

SPlayerSlotsBlock Net_BuildPlayerSlots(int kind, int countdownSeconds)
{
    SPlayerSlots s;
    s.kind = uint8_t(kind);
    // The countdown is one byte, so 300 seconds go out as 255. Other kinds carry 0, which the
    // receiver takes as no countdown.
    s.countdown = kind == kSlotsDeckPhase || kind == kSlotsDeckPhaseChanged ? uint8_t(std::clamp(countdownSeconds, 0, 255)) : 0;
    const bool spectatorJoin = kind == kSlotsMatchSpectator;
    for (std::size_t i = 0; i < 4; ++i) {
        SSlotPlayerEntry& e = s.players[i];
        if (i >= g_Players.size()) {
            Game_SetSlotDefaultName(-1, e.nameCode);
            e.roomStatus = spectatorJoin ? kStatusMatchSpectator : 1;
            continue;
        }
        const CInGamePlayer& p = g_Players[i];
        e.controllerKind = p.controllerKind == 1 ? 2 : p.controllerKind == 3 ? 4 : p.controllerKind;
        std::memcpy(e.nameCode, p.encodedName, sizeof e.nameCode);
        e.roomStatus = spectatorJoin ? kStatusMatchSpectator : p.seatState;
        e.petId = p.petId;
    }
    for (std::size_t m = 0; m < kMemberRecords; ++m) {
        if (m >= g_LobbyMembers.size()) {
            s.members[m] = DefaultMember();
            continue;
        }
        std::size_t source = m;
        // A joining spectator must see who plays a seat now. If seat 1 was taken over by the
        // member of record 5, entry 1 carries record 5's name, id, unit and looks, but still the
        // state of record 1. Without a takeover, or when the slot has no record, the seat's own
        // record is used.
        if (spectatorJoin && m < 4 && m < g_Players.size() && g_Players[m].takeoverMember >= 0) {
            const int taken = Net_MemberRecordOfSlot(g_Players[m].takeoverMember);
            if (taken >= 0)
                source = std::size_t(taken);
        }
        s.members[m] = MemberEntryOf(g_LobbyMembers[source], g_LobbyMembers[m].state);
    }
    return Net_WritePlayerSlots(s);
}

SSlotApplyOutcome Net_ApplyPlayerSlots(const uint8_t* data, std::size_t size, bool first, bool onMemberPage,
                                       bool matchUnderWay)
{
    SSlotApplyOutcome out;
    SPlayerSlots s;
    // A refused block changes nothing and leaves applied false.
    if (!Net_ReadPlayerSlots(data, size, s)) {
        Eng_DebugLog("Player slots refused: %u bytes.\n", unsigned(size));
        return out;
    }
    out.applied = true;
    CSounds sounds(out.sounds);
    // The loops below index all eight records, so the table is grown to that size first.
    if (g_LobbyMembers.size() < kMemberRecords)
        g_LobbyMembers.resize(kMemberRecords);
    // Taken before g_LocalPlayer can change below; it later tells this machine's own switch from
    // those of others.
    const int localRecord = Net_MemberRecordOfSlot(g_LocalPlayer);

    // Who left and who joined, by user id.
    std::vector<SConnected> before, after;
    // A joiner's first block has no earlier picture to compare with, and would announce everyone
    // already present as a newcomer.
    if (!first) {
        for (std::size_t r = 0; r < kMemberRecords; ++r)
            if (Connected(g_LobbyMembers[r].state))
                before.push_back({g_LobbyMembers[r].steamId, r});
        for (std::size_t m = 0; m < kMemberRecords; ++m)
            if (Connected(s.members[m].state))
                after.push_back({s.members[m].steamId, m});
        bool leaveHeard = false;
        for (const SConnected& c : before) {
            // Matched by user id and not by index, so a member who only changed places is not
            // reported as leaving.
            if (Holds(after, c.id))
                continue;
            // The name is read from the old record before the slot is freed.
            Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERHASLEFTGAME", Text_DecodePlayerName(g_LobbyMembers[c.index].nameCode));
            Room_FreeMemberSlot(SlotOf(c.index));
            if (onMemberPage && !leaveHeard) {
                sounds.Effect(kSoundLeft);
                sounds.Announced(kSoundLeftVoice);
            }
            leaveHeard = true;
        }
        bool joinHeard = false;
        for (const SConnected& c : after) {
            if (Holds(before, c.id))
                continue;
            const SSlotMemberEntry& e = s.members[c.index];
            Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERJOINEDLOBBY", Text_DecodePlayerName(e.nameCode));
            // Only seats 0..3 try a character voice. A spectator, or a seat whose voice does not
            // play, gets the fallback effect, once per such joiner, while the common join sound
            // plays once per block.
            const bool voiced = c.index < 4 && Snd_PlayCharacterVoice(e.unitId, kVoiceJoined, 2, int(c.index), -1, nullptr, -1.0f, false);
            if (!voiced)
                sounds.Effect(kSoundJoinedFallback);
            Net_SetPlayedWith(e.steamId);
            if (!joinHeard)
                sounds.Effect(kSoundJoined);
            joinHeard = true;
        }
    }

    for (std::size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        const SSlotPlayerEntry& e = s.players[i];
        // This machine's own seat arrives as another machine's person too; the search by user id
        // further down sets it back to 1, so it must run after this loop.
        p.controllerKind = RemoteControllerKind(e.controllerKind);
        std::memcpy(p.encodedName, e.nameCode, sizeof e.nameCode);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        // -1 means no pet and is kept; an id the pet table does not know becomes -1 too.
        Match_SetPlayerPet(p, e.petId == -1 || Shop_FindPet(e.petId) ? e.petId : -1);
        // The local seat keeps its own room status, judged by the slot held before this block.
        if (int(i) != g_LocalPlayer)
            p.seatState = std::clamp(e.roomStatus, 0, kLastRoomStatus);
    }

    ISteamServices* services = Net_GetSteamServices();
    for (std::size_t m = 0; m < kMemberRecords; ++m) {
        SLobbyMember& r = g_LobbyMembers[m];
        const SSlotMemberEntry& e = s.members[m];
        std::memcpy(r.nameCode, e.nameCode, sizeof r.nameCode);
        r.steamId = e.steamId;
        if (services && services->IsRunning() && Net_IsValidSteamId(e.steamId))
            r.name = services->GetPersonaNameOf(e.steamId);
        r.level = ShownCount(e.level, "level");
        r.onlineGames = ShownCount(e.games, "games");
        r.onlineWins = ShownCount(e.wins, "wins");
        r.state = e.state >= 0 && e.state <= 2 ? e.state : 0;
        if (Connected(r.state)) {
            r.unitId = e.unitId;
            // Unit 0 skips the unit check and look repair, and goes without a pet.
            if (r.unitId == 0) {
                r.petId = -1;
                continue;
            }
            // The unit is settled before the looks, since their repair depends on the unit id.
            if (!Game_IsValidUnitId(r.unitId, false))
                r.unitId = 100;
            r.looks[0] = e.looks[0];
            r.looks[1] = e.looks[1];
            Net_RepairUnitLooks(r.unitId, r.looks);
            r.petId = e.petId == -1 || Shop_FindPet(e.petId) ? e.petId : -1;
        } else {
            // Clears what a former occupant left in the record.
            r.unitId = 0;
            r.looks[0] = r.looks[1] = SUnitLook();
            r.petId = -1;
        }
    }

    const uint64_t own = Net_GetLocalSteamId();
    // An own id of 0 must not be searched for: empty records carry 0 as well and would match.
    for (std::size_t j = 0; own != 0 && j < kMemberRecords; ++j) {
        if (g_LobbyMembers[j].steamId != own)
            continue;
        // Moving from record 5 to record 2 makes the local slot 2 and reports a switch to player;
        // from 2 to 5 it becomes slot 55 and reports a switch to spectator. A move between two
        // seats changes the slot silently.
        if (int(j) != localRecord) {
            g_LocalPlayer = SlotOf(j);
            if (localRecord >= 4 && j < 4) {
                sounds.Effect(kSoundSwitched);
                Net_AddSystemChatMessage("CHAT_SYSTEM_SWITCHEDTOPLAYER");
            } else if (localRecord >= 0 && localRecord < 4 && j >= 4) {
                sounds.Effect(kSoundSwitched);
                Net_AddSystemChatMessage("CHAT_SYSTEM_SWITCHEDTOSPECTATOR");
            }
        }
        if (j < 4 && j < g_Players.size())
            g_Players[j].controllerKind = 1;
        break;
    }

    if (!first) {
        bool switched = false;
        for (const SConnected& c : before) {
            // This machine's own move was already told above.
            if (int(c.index) == localRecord)
                continue;
            for (const SConnected& a : after) {
                if (a.id != c.id || a.index == c.index)
                    continue;
                const std::string name = Text_DecodePlayerName(s.members[a.index].nameCode);
                // Only crossing between 0..3 and 4..7 is a switch; a move from seat 0 to seat 2
                // says nothing.
                if (c.index < 4 && a.index >= 4) {
                    Net_AddSystemChatMessage("CHAT_SYSTEM_PLAYERSWITCHEDTOSPECTATOR", name);
                    switched = true;
                } else if (c.index >= 4 && a.index < 4) {
                    Net_AddSystemChatMessage("CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER", name);
                    switched = true;
                }
            }
        }
        if (switched)
            sounds.Effect(kSoundSwitched);
        if (s.kind == kSlotsDeckPhase) {
            // Covers the local seat too, which the loop over the players left alone.
            for (CInGamePlayer& p : g_Players)
                p.seatState = kStatusInDeckPhase;
            out.matchUnderWay = true;
            // One second is taken off the host's count: 90 gives 89000 ms. With 0 the limit stays
            // -1 and no countdown starts.
            if (s.countdown != 0)
                out.countdownMs = (int32_t(s.countdown) - 1) * 1000;
            // Uses the local slot as this block has just set it, so someone moved to a seat by the
            // same block enters the deck page.
            const bool seat = g_LocalPlayer >= 0 && g_LocalPlayer < 4 && std::size_t(g_LocalPlayer) < g_Players.size();
            out.deckPhase = seat;
            out.spectatorWaits = !seat;
            sounds.Effect(kSoundDeckPhase);
        } else if (s.kind == kSlotsSilentRemoved && matchUnderWay) {
            out.resetToPlayerPage = true;
        }
    } else if (s.kind == kSlotsDeckPhaseChanged) {
        // Someone joining during the deck phase picks up the remaining time: 31 seconds sent give
        // 30000 ms. For members already in the room, kind 2 leaves the countdown alone.
        out.matchUnderWay = true;
        if (s.countdown != 0)
            out.countdownMs = (int32_t(s.countdown) - 1) * 1000;
    }
    return out;
}
