/*
 * Drives a client's attempt to enter another player's room as a state machine on g_Room.state,
 * stepped by Room_UpdateJoining. State 360 starts the lobby join and sends the request, then 361
 * watches both the lobby join and the host's packets. An accepted reply builds the room through
 * EnterRoom; Fail records a failure and leads through 3630, which closes the session, to the
 * dialog of 363, while a wrong password goes through 365. The attempt number and g_HostSteamId,
 * both set while sending, tie a later reply to this attempt.
 */
#include "room/room_joining.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "online/chat.h"
#include "online/join_handshake.h"
#include "online/match_members.h"
#include "online/player_slot_block.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/lobby_data_values.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_types.h"
#include "room/online_room_join_wait.h"
#include "room/lobby_settings_prep.h"
#include "room/room_figures.h"
#include "room/room_member_lists.h"
#include "room/room_session_close.h"
#include "room/room_text_field_input.h"
#include "shell/base/display_state.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"

namespace {

constexpr int kAnnouncerConnected = 146, kAnnouncerLobbyFull = 147, kAnnouncerConnectFailed = 148;
constexpr int kHelpSelectLobby = 65;
constexpr uint32_t kJoinFade = 5;
constexpr int32_t kSpectatorSlotBase = 50;
constexpr int32_t kMidMatchStatus = 3;
constexpr std::size_t kShortestAnswer = 7;
constexpr std::size_t kReplySettingsAt = 8, kReplySlotsAt = 464, kReplyPositionsAt = 1048;

ISteamServices* Running()
{
    ISteamServices* s = Net_GetSteamServices();
    return s && s->IsRunning() ? s : nullptr;
}

// Null without results, with nothing selected (-1) or with an index past the end, such as 5 in a
// list of 5. The pointer leads into the result list and holds only while that list is unchanged.
const SLobbyListEntry* SelectedEntry()
{
    const SRoomState& r = g_Room;
    if (!r.browserResults || r.selectedLobby < 0 || std::size_t(r.selectedLobby) >= r.browserResults->size())
        return nullptr;
    return &(*r.browserResults)[std::size_t(r.selectedLobby)];
}

// Only records the kind and sets the state; the session is closed when state 3630 runs on the next
// call of Room_UpdateJoining. A caller that writes another state afterwards skips that closing.
void Fail(int32_t kind)
{
    g_Room.joinError = kind;
    g_Room.state = 3630;
}

void SendRequest()
{
    SRoomState& r = g_Room;
    r.countdownRunning = 0;
    g_InMatchJoin = 0;
    // Zero marks the lobby as not yet entered: WaitForReply looks for no reply until the join has
    // finished and the id is filled in.
    g_LobbyId = 0;
    const SLobbyListEntry* e = SelectedEntry();
    if (!e || !g_SteamNetwork) {
        Fail(JoinFailConnect);
        return;
    }
    // The lobby join is only started here and its outcome is polled in WaitForReply; the request
    // goes to the host without waiting for it.
    g_SteamNetwork->JoinLobby(e->lobbyId);
    g_HostSteamId = e->hostId;
    std::vector<uint8_t> request(kJoinRequestBytes, 0);
    const auto header = LobbyJoin_BuildRequestHeader(e->lobbyId);
    std::copy(header.begin(), header.end(), request.begin());
    uint8_t ticket[1028] = {};
    g_AuthTicket = LobbyJoin_GetAuthTicket(ticket);
    std::memcpy(request.data() + kJoinHeaderBytes, ticket, sizeof ticket);
    Eng_DebugLog("Room: join request %u sent to %llu for lobby %llu\n", unsigned(g_JoinAttempt),
                 (unsigned long long)g_HostSteamId, (unsigned long long)e->lobbyId);
    if (!Net_SendGamePacket(g_HostSteamId, request.data(), kJoinRequestBytes, kJoinRequestChannel)) {
        Fail(JoinFailConnect);
        return;
    }
    r.state = 361;
    r.stateTimer = 0;
}

// The accepted reply builds the room as the host has it; false when its blocks cannot be taken.
bool EnterRoom(const std::vector<uint8_t>& reply)
{
    SRoomState& r = g_Room;
    r.startIssued = 0;
    g_RoomInMatch = 0;
    // The lists are sized first, as the host is written into member 0 just below and that entry
    // has to exist.
    Room_ResetPlayerRecords(4);
    Room_ResetMemberList(8);
    g_HostMemberIndex = 0;
    g_LobbyMembers[0].steamId = g_HostSteamId;
    SRoomSettings settings;
    if (Net_ApplyRoomSettings(reply.data() + kReplySettingsAt, kRoomSettingsBytes, true, &settings) !=
        ERoomSettingsApply::Applied) {
        Eng_DebugLog("Room: the join reply's room settings were refused\n");
        return false;
    }
    r.gameSpeed = uint16_t(settings.gameSpeed);
    r.chosenField = settings.field;
    r.eventsOn = settings.eventsOn;
    const SSlotApplyOutcome slots =
        Net_ApplyPlayerSlots(reply.data() + kReplySlotsAt, kPlayerSlotsBytes, true, false, r.matchUnderWay != 0);
    if (!slots.applied) {
        Eng_DebugLog("Room: the join reply's player slots were refused\n");
        return false;
    }
    if (slots.matchUnderWay)
        r.matchUnderWay = 1;
    Room_ShowSeatedFigures();
    Eng_DebugLog("Room: the room settings applied: speed %d, field %d, mode %d\n", int(settings.gameSpeed),
                 int(settings.field), int(settings.gameMode));

    ISteamServices* s = Running();
    const std::string lobbyName = Net_CutLobbyName(s ? s->GetLobbyData(g_LobbyId, "lobbyname") : std::string());
    LobbyTextField_SetText(LOBBY_FIELD_NAME, lobbyName);
    g_LobbyPassword = r.joinPasswordField.text;
    // The mode is taken from the lobby's data; the one in the settings block is only logged here.
    g_GameMode = Net_ParseLobbyPlayMode(s ? s->GetLobbyData(g_LobbyId, "playmode") : std::string());

    // Numbers 0 to 3 are seats and give member state 1; from 50 on they are spectators, so 53
    // marks member record 3 with state 2. Room_UpdateCountdown does not confirm a deck for a
    // member whose state is not 1.
    const int local = g_LocalPlayer;
    if (local >= 0 && local < 4)
        g_LobbyMembers[std::size_t(local)].state = 1;
    else if (const int record = local >= kSpectatorSlotBase ? local - kSpectatorSlotBase : local;
             record >= 0 && std::size_t(record) < g_LobbyMembers.size())
        g_LobbyMembers[std::size_t(record)].state = 2;
    Net_AddSystemChatMessage("CHAT_SYSTEM_LOBBYJOINED", lobbyName);
    if (!g_InMatchJoin) {
        if (Match_IsValidPlayerIndex(local))
            g_Players[std::size_t(local)].seatState = 1;
    } else {
        for (std::size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
            // The four turn places lie at 1048, 1052, 1056 and 1060; the clamp keeps a received
            // value within 0 to 3, so 7 becomes 3.
            g_Players[i].turnSlot = std::clamp(Match_GetLe32(reply.data() + kReplyPositionsAt + 4 * i), 0, 3);
            g_Players[i].seatState = kMidMatchStatus;
        }
        r.snapshotReceived = 0;
        // The match runs: the member page waits for its snapshot as a spectator.
        g_SpectatorJoin = SSpectatorJoin();
        g_SpectatorJoin.midMatchJoin = 1;
    }
    Snd_PlayEffectWithAnnouncerFallback(kAnnouncerConnected);
    Eng_DebugLog("Room: joined lobby %llu as %s, slot %d\n", (unsigned long long)g_LobbyId,
                 local < 4 ? "member" : "spectator", local);
    r.state = ROOM_MEMBER_JOINED;
    r.frameCounter = 0;
    Game_StartTransitionFade(kJoinFade);
    return true;
}

// A reply of the join size from the host for this attempt.
void TakeReply(const std::vector<uint8_t>& reply)
{
    SRoomState& r = g_Room;
    const int32_t version = Match_GetLeU16(reply.data());
    const int32_t result = reply[4];
    Eng_DebugLog("Room: join result %d (host version %d)\n", result, version);
    if (version == kJoinVersion && result == JoinAccepted) {
        if (!EnterRoom(reply))
            Fail(JoinFailConnect);
        return;
    }
    Fail(LobbyJoin_FailureOfReply(version, result));
    // Fail has just set 3630; a wrong password replaces it with 365, so the session stays open
    // until WrongPassword closes it.
    if (version == kJoinVersion && result == JoinWrongLobbyOrPassword) {
        r.state = 365;
        Snd_PlayEffect(11);
    }
}

// A reply carries the attempt number at offset 2, so a late one for an earlier request is passed
// over and the wait goes on. At least four bytes must be present.
bool IsOurs(const std::vector<uint8_t>& bytes, uint64_t sender)
{
    return Net_IsSameSteamId(sender, g_HostSteamId) && Match_GetLeU16(bytes.data() + 2) == g_JoinAttempt;
}

// Works in two stages: until the lobby join reports state 2 and the lobby id is known, no packet
// is looked for; after that an update handles at most one. The timeout and a failed join are
// checked at the end in both stages.
void WaitForReply()
{
    SRoomState& r = g_Room;
    if (g_LobbyId == 0) {
        if (g_SteamNetwork && g_SteamNetwork->GetJoinState() == 2)
            g_LobbyId = g_SteamNetwork->GetLobbyId();
    } else {
        uint32_t size = 0;
        if (Net_IsGamePacketAvailable(&size, kJoinReplyChannel)) {
            std::vector<uint8_t> bytes;
            uint64_t sender = 0;
            const bool read = Net_ReadChannelPacket(kJoinReplyChannel, 0, bytes, sender) == ENetRead::Read;
            if (size == kJoinReplyBytes) {
                if (!read || bytes.size() != kJoinReplyBytes) {
                    Snd_PlayEffectWithAnnouncerFallback(kAnnouncerConnectFailed);
                    r.joinError = JoinFailConnect;
                } else if (IsOurs(bytes, sender)) {
                    TakeReply(bytes);
                }
            } else if (!read) {
                Fail(JoinFailConnect);
            } else if (Net_IsSameSteamId(sender, g_HostSteamId)) {
                // An answer of another size from the host: a failure, told by its version and result.
                if (bytes.size() < kShortestAnswer)
                    Fail(JoinFailConnect);
                else if (Match_GetLeU16(bytes.data() + 2) == g_JoinAttempt)
                    Fail(LobbyJoin_FailureOfReply(Match_GetLeU16(bytes.data()), bytes[4]));
            }
        }
    }
    // A reply that moved the state on wins over a timeout falling on the same update.
    if (r.state != 361)
        return;
    // Without a network object the join counts as failed (3), which ends the wait at once instead
    // of after 2,000 updates.
    const int32_t joinState = g_SteamNetwork ? g_SteamNetwork->GetJoinState() : 3;
    if (r.stateTimer >= kJoinReplyWaitUpdates || joinState == 3) {
        if (g_SteamNetwork && g_SteamNetwork->GetJoinFailure() == SteamEnterFull && joinState == 3) {
            Snd_PlayEffectWithAnnouncerFallback(kAnnouncerLobbyFull);
            Fail(JoinFailFull);
        } else {
            Snd_PlayEffectWithAnnouncerFallback(kAnnouncerConnectFailed);
            Fail(JoinFailConnect);
        }
        Eng_DebugLog("Room: the join ended without a reply (kind %d)\n", g_Room.joinError);
    }
}

void WrongPassword()
{
    SRoomState& r = g_Room;
    Snd_PlayEffectWithAnnouncerFallback(kAnnouncerConnectFailed);
    if (r.stateTimer < kWrongPasswordUpdates)
        return;
    // State 365 bypasses 3630, so the session has to be closed here before the password prompt of
    // 352 takes over.
    Room_CloseOnlineSession();
    r.state = 352;
    LobbyTextField_InstallHook();
    r.stateTimer = 0;
    r.hoverId = -1;
}

bool Inside(int x, int y, int left, int right, int top, int bottom)
{
    return x > left && x < right && y > top && y < bottom;
}

void FailureDialog()
{
    SRoomState& r = g_Room;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int x = r.input.pointerX, y = r.input.pointerY;
    r.hoverId = -1;
    // Kinds 5 to 8 offer no retry, just one centred button with id 1; the others get retry (0) on
    // the left and cancel (1) on the right. At 800x600 the centred one covers x 301 to 499 and
    // retry x 181 to 379, with y 371 to 469 for both.
    if (r.joinError >= JoinFailHostNewer && r.joinError <= JoinFailHostBanned) {
        if (Inside(x, y, W / 2 - 100, W / 2 + 100, H / 2 + 70, H / 2 + 170))
            r.hoverId = 1;
    } else if (y > H / 2 + 70 && y < H / 2 + 170) {
        if (x > W / 2 - 220 && x < W / 2 - 20)
            r.hoverId = 0;
        else if (x > W / 2 + 20 && x < W / 2 + 220)
            r.hoverId = 1;
    }
    const bool left = r.input.leftButton == INPUT_PRESSED;
    if (left && r.hoverId == 0) {
        // selectedLobby is kept, so a retry asks for the same lobby again, under a newly drawn
        // attempt number.
        r.state = 360;
        r.stateTimer = 0;
        Snd_PlayEffect(1);
    } else if ((left && r.hoverId == 1) || r.input.rightButton == INPUT_PRESSED) {
        Net_PrepareLobbySettings();
        r.state = 350;
        r.hoverId = -1;
        Snd_PlayEffect(2);
        r.selectedLobby = -1;
        Menu_SetHelpLine(kHelpSelectLobby, W - int(10.0 * W / 800));
    }
}

} // namespace

bool Net_IsSameSteamId(uint64_t a, uint64_t b)
{
    return a == b;
}

// The version decides first: an older host gives 6 and a newer one 5, whatever the result. With
// equal versions the results 1 to 9 pass through as the kind, while 0 or 10 becomes 1.
int32_t LobbyJoin_FailureOfReply(int32_t version, int32_t result)
{
    if (version < kJoinVersion)
        return JoinFailHostOlder;
    if (version > kJoinVersion)
        return JoinFailHostNewer;
    return result >= 1 && result <= 9 ? result : JoinFailConnect;
}

// Bytes not written stay zero from the initialiser, and the password's end relies on that. Its
// field runs from 26 up to the level at 108, 82 bytes, so the cut text must be shorter than that
// to keep a terminator. The two looks start at 118 and 128.
std::array<uint8_t, kJoinHeaderBytes> LobbyJoin_BuildRequestHeader(uint64_t lobbyId)
{
    if (!g_OnlineRecordRead)
        Room_ReadOnlineRecord();
    std::array<uint8_t, kJoinHeaderBytes> h{};
    Match_PutLe16(h.data(), kJoinVersion);
    // The header and the global must hold the same number, or IsOurs would pass over the host's
    // reply.
    g_JoinAttempt = uint16_t(Eng_RandomInt(1, 65535));
    Match_PutLe16(h.data() + 2, g_JoinAttempt);
    Match_PutLe64(h.data() + 8, lobbyId);
    std::memcpy(h.data() + 16, g_SaveData.PlayerName, 10);
    const std::string password = Net_CutJoinPassword(g_Room.joinPasswordField.text);
    std::memcpy(h.data() + 26, password.data(), password.size()); // its terminator: the zeros after
    Match_PutLe16(h.data() + 108, uint16_t(g_OnlineLevel));
    Match_PutLe16(h.data() + 110, uint16_t(g_OnlineGames));
    Match_PutLe16(h.data() + 112, uint16_t(g_OnlineWins));
    Match_PutLe16(h.data() + 116, uint16_t(g_ProfileUnitId));
    for (int i = 0; i < 2; ++i) {
        const SPackedUnitLook packed = Match_PackUnitLook(g_ProfileUnitLooks[i]);
        std::copy(packed.begin(), packed.end(), h.begin() + 118 + 10 * i);
    }
    Match_PutLe32(h.data() + 140, g_SaveData.SelectedPet);
    return h;
}

uint32_t LobbyJoin_GetAuthTicket(uint8_t (&ticket)[1028])
{
    std::memset(ticket, 0, sizeof ticket);
    ISteamServices* s = Running();
    if (!s)
        return 0;
    uint32_t length = 0;
    const uint32_t handle = s->GetAuthTicket(ticket, kSteamAuthTicketBytes, &length);
    // The cap keeps the stored length within the ticket bytes that stand before it.
    length = std::min(length, kSteamAuthTicketBytes);
    Match_PutLe32(ticket + kSteamAuthTicketBytes, int32_t(length));
    if (length == 0) {
        s->CancelAuthTicket(handle);
        return 0;
    }
    return handle;
}

void Room_UpdateJoining()
{
    switch (g_Room.state) {
    case 360: SendRequest(); break;
    case 361: WaitForReply(); break;
    case 365: WrongPassword(); break;
    // Lasts a single update, so the close and the sound happen once and the dialog runs after the
    // session is closed.
    case 3630:
        Room_CloseOnlineSession();
        g_Room.state = 363;
        g_Room.stateTimer = 0;
        Snd_PlayEffect(11);
        break;
    case 363: FailureDialog(); break;
    default: break;
    }
}
