/*
 * Turns the host's room into a fixed 450-byte block and back into a member's globals. The host
 * gathers its globals into a settings record and writes that at fixed offsets. A member reads the
 * same offsets, refuses a block it cannot use, repairs values out of range and only then changes
 * its own state. Writer and reader must agree on every offset, so a change to one needs the same
 * change in the other.
 */
#include "online/room_settings_block.h"

#include <algorithm>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "online/record_bytes.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "match/state/coop_boss_controller.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/frame_globals.h"
#include "shell/base/settings_record.h"

std::array<SChoiceEntry, kFieldChoiceCount> g_HostFieldChoices{};
std::array<SChoiceEntry, kFieldEventChoiceCount> g_HostFieldEventChoices{};
uint8_t g_InMatchJoin = 0;
int16_t g_RoomPlayerCount = 0;

namespace {

// The lists lie back to back: 26 + 49 * 6 = 320, where the event choices start, and 320 + 21 * 6 =
// 446, where the game mode follows. A change to either count moves everything after it.
constexpr std::size_t kFieldChoicesAt = 26, kFieldEventChoicesAt = 320, kChoiceBytes = 6;
constexpr int32_t kLastGameMode = 5;

// Fills five of the entry's six bytes; the last keeps the block's 0.
void WriteChoice(CRecordWriter& w, std::size_t at, const SChoiceEntry& e)
{
    w.U8(at, e.flag);
    w.U8(at + 1, e.eventId);
    w.I16(at + 2, e.fieldIndex);
    w.U8(at + 4, e.checked);
}

SChoiceEntry ReadChoice(CRecordReader& r, std::size_t at)
{
    SChoiceEntry e;
    e.flag = r.U8(at);
    e.eventId = r.U8(at + 1);
    e.fieldIndex = int16_t(r.I16(at + 2));
    e.checked = r.U8(at + 4);
    return e;
}

// Searches the factors of speeds 1..4, since a factor is valid only if one of these speeds uses
// it.
bool IsSpeedFactor(int factor)
{
    for (int speed = 1; speed <= 4; ++speed)
        if (Game_GetSpeedFactor(speed) == factor)
            return true;
    return false;
}

} // namespace

SRoomSettingsBlock Net_WriteRoomSettings(const SRoomSettings& s)
{
    // Zeroed first, so the bytes between the fields have a fixed value.
    SRoomSettingsBlock b{};
    CRecordWriter w(b.data(), b.size());
    w.I16(0, s.receiverSlot);
    w.I16(2, s.field);
    w.U8(4, s.eventsOn);
    for (int k = 0; k < 3; ++k)
        w.I16(6 + 2 * std::size_t(k), s.events[k]);
    w.I16(12, s.playerCount);
    w.U8(14, s.speedFactor);
    w.U8(15, s.isPrivate);
    w.I16(18, s.gameSpeed);
    w.I16(20, s.hostIndex);
    w.U8(22, s.inMatchJoin);
    w.U16(24, s.sessionId);
    for (std::size_t n = 0; n < kFieldChoiceCount; ++n)
        WriteChoice(w, kFieldChoicesAt + kChoiceBytes * n, s.fields[n]);
    for (std::size_t n = 0; n < kFieldEventChoiceCount; ++n)
        WriteChoice(w, kFieldEventChoicesAt + kChoiceBytes * n, s.fieldEvents[n]);
    w.U8(446, s.gameMode);
    w.U8(447, s.bossType);
    w.U8(448, s.bossLevel);
    return b;
}

bool Net_ReadRoomSettings(const uint8_t* data, std::size_t size, SRoomSettings& s)
{
    // The reader never sees past 450 bytes, so a longer packet is accepted and its tail ignored.
    CRecordReader r(data, std::min(size, kRoomSettingsBytes));
    s.receiverSlot = int16_t(r.I16(0));
    s.field = int16_t(r.I16(2));
    s.eventsOn = r.U8(4);
    for (int k = 0; k < 3; ++k)
        s.events[k] = int16_t(r.I16(6 + 2 * std::size_t(k)));
    s.playerCount = int16_t(r.I16(12));
    s.speedFactor = r.U8(14);
    s.isPrivate = r.U8(15);
    s.gameSpeed = int16_t(r.I16(18));
    s.hostIndex = int16_t(r.I16(20));
    s.inMatchJoin = r.U8(22);
    s.sessionId = r.U16(24);
    for (std::size_t n = 0; n < kFieldChoiceCount; ++n)
        s.fields[n] = ReadChoice(r, kFieldChoicesAt + kChoiceBytes * n);
    for (std::size_t n = 0; n < kFieldEventChoiceCount; ++n)
        s.fieldEvents[n] = ReadChoice(r, kFieldEventChoicesAt + kChoiceBytes * n);
    s.gameMode = r.U8(446);
    s.bossType = r.U8(447);
    s.bossLevel = r.U8(448);
    // The last field read is at 448; the block is 450 bytes.
    return r.Ok() && size >= kRoomSettingsBytes;
}

// Gathers the host's present globals into a settings record and writes it out for one receiver, or
// for all with a negative record.
SRoomSettingsBlock Net_BuildRoomSettings(int record, bool inMatch)
{
    SRoomSettings s;
    // Seats keep their number and spectators get 50 added: record 2 is sent as 2, record 4 as 54,
    // and any negative record as -1.
    s.receiverSlot = int16_t(record < 0 ? -1 : (record < 4 ? record : record + 50));
    s.field = int16_t(g_MatchFieldNumber);
    s.eventsOn = g_RoomBoardEvents.on;
    s.events[0] = g_RoomBoardEvents.first;
    s.events[1] = g_RoomBoardEvents.second;
    s.events[2] = g_RoomBoardEvents.third;
    // Capped at 4, the highest count a member accepts without repair.
    s.playerCount = int16_t(std::min<std::size_t>(g_Players.size(), 4));
    s.speedFactor = uint8_t(g_SpeedTableEntry);
    s.isPrivate = g_RoomIsPrivate;
    // The room's own speed once it has one, else the player's setting.
    s.gameSpeed = int16_t(g_RoomLink.gameSpeed >= 1 && g_RoomLink.gameSpeed <= 4 ? g_RoomLink.gameSpeed : g_Settings.gameSpeed);
    s.hostIndex = int16_t(g_HostMemberIndex);
    s.inMatchJoin = inMatch ? 1 : 0;
    s.sessionId = g_SessionId;
    s.fields = g_HostFieldChoices;
    s.fieldEvents = g_HostFieldEventChoices;
    s.gameMode = uint8_t(g_GameMode);
    s.bossType = uint8_t(g_CoopBossController.bossType);
    s.bossLevel = uint8_t(g_CoopBossController.bossLevel);
    return Net_WriteRoomSettings(s);
}

// Brings each value into range on its own, so one bad value does not cost the member the whole
// block.
void Net_RepairRoomSettings(SRoomSettings& s)
{
    if (s.field < -1 || s.field > kLastFieldIndex) {
        Eng_DebugLog("Room settings: field %d taken as 0.\n", int(s.field));
        s.field = 0;
    }
    // Must come before the speed factor, whose repair looks up the factor of this speed. A speed
    // of 9 becomes 4, and a bad factor then becomes that of speed 4.
    if (s.gameSpeed < 1 || s.gameSpeed > 4) {
        Eng_DebugLog("Room settings: game speed %d taken as 4.\n", int(s.gameSpeed));
        s.gameSpeed = 4;
    }
    if (!IsSpeedFactor(s.speedFactor)) {
        const int factor = Game_GetSpeedFactor(s.gameSpeed);
        Eng_DebugLog("Room settings: speed factor %d taken as %d.\n", int(s.speedFactor), factor);
        s.speedFactor = uint8_t(factor);
    }
    // The mode is unsigned, so only the upper end needs a test.
    if (s.gameMode > kLastGameMode) {
        Eng_DebugLog("Room settings: game mode %d taken as 0.\n", int(s.gameMode));
        s.gameMode = 0;
    }
    if (s.playerCount < 1 || s.playerCount > 4) {
        // A count of 0 becomes 1 and one of 9 becomes 4.
        const int16_t count = std::clamp<int16_t>(s.playerCount, 1, 4);
        Eng_DebugLog("Room settings: %d players taken as %d.\n", int(s.playerCount), int(count));
        s.playerCount = count;
    }
    for (int16_t& e : s.events)
        e = Board_SanitizeFieldIndex(e, true);
}

// Reads, checks, repairs and then stores the host's settings. Every refusal returns before the
// first global is written, so a refused block leaves the room as it was.
ERoomSettingsApply Net_ApplyRoomSettings(const uint8_t* data, std::size_t size, bool first, SRoomSettings* applied)
{
    SRoomSettings s;
    if (!Net_ReadRoomSettings(data, size, s)) {
        Eng_DebugLog("Room settings refused: %u bytes.\n", unsigned(size));
        return ERoomSettingsApply::Short;
    }
    // The host holds a seat: a record past the seats or the table would be written below.
    if (s.hostIndex < 0 || s.hostIndex >= 4 || std::size_t(s.hostIndex) >= g_LobbyMembers.size()) {
        Eng_DebugLog("Room settings refused: host record %d.\n", int(s.hostIndex));
        return ERoomSettingsApply::BadHostIndex;
    }
    const bool seat = s.receiverSlot >= 0 && s.receiverSlot <= 3;
    const bool spectator = s.receiverSlot >= 54 && s.receiverSlot <= 57;
    // Only the first block assigns the local slot, so only there must the receiver be a real one.
    // Later blocks may be broadcasts with -1.
    if (first && !seat && !spectator) {
        Eng_DebugLog("Room settings refused: receiver slot %d.\n", int(s.receiverSlot));
        return ERoomSettingsApply::BadReceiverSlot;
    }
    Net_RepairRoomSettings(s);
    // Later blocks leave both values alone, or a broadcast's -1 would overwrite the local slot.
    if (first) {
        g_LocalPlayer = s.receiverSlot;
        g_InMatchJoin = s.inMatchJoin;
    }
    g_IsMatchHost = 0;
    g_RoomPlayerCount = s.playerCount;
    g_RoomBoardEvents.on = s.eventsOn;
    // Compared before the new field is stored. The animation restarts only for a changed field or
    // the first block, not each time other settings arrive.
    const bool fieldChanged = g_MatchFieldNumber != s.field;
    g_MatchFieldNumber = s.field;
    if (fieldChanged || first)
        Board_ResetFieldAnimation(s.field, 0);
    g_RoomIsPrivate = s.isPrivate;
    g_GameMode = s.gameMode;
    Season_SetCoopBossSelection(s.bossType, s.bossLevel);
    g_HostMemberIndex = s.hostIndex;
    // The index was checked against the table above. The block itself counts as hearing from the
    // host.
    g_LobbyMembers[std::size_t(s.hostIndex)].lastHeardTime = g_FrameTickCount;
    g_SessionId = s.sessionId;
    g_RoomBoardEvents.first = s.events[0];
    g_RoomBoardEvents.second = s.events[1];
    g_RoomBoardEvents.third = s.events[2];
    // A spectator's slot, 54..57, has no player entry and is skipped.
    if (g_LocalPlayer >= 0 && g_LocalPlayer < 4 && std::size_t(g_LocalPlayer) < g_Players.size())
        g_Players[std::size_t(g_LocalPlayer)].seatState = 1;
    // The caller gets the repaired values, the same ones that were stored here.
    if (applied)
        *applied = s;
    return ERoomSettingsApply::Applied;
}
