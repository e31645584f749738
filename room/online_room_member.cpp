// A member's room page (states 600-604): the host's room messages read, the ready state reported,
// seat changes asked for and timed out, the lobby's ownership handed to the host, the host's
// silence watched, and the wait of a member who joined a running match.
#include <algorithm>
#include <memory>

#include "board/field_info.h"
#include "engine/byte_order.h"
#include "engine/debug_log.h"
#include "frontend/game_mode_button.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "room/room_host_change.h"
#include "room/room_session_lifecycle.h"
#include "room/online_room_join_wait.h"
#include "room/online_room_pages.h"
#include "room/room_match_start.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/daily_challenge_slots.h"
#include "shell/scene_switch.h"
#include "sound/effect_table.h"

namespace {

constexpr int32_t kChangingOwnerFrames = 100;
// Compared with >, so 40000 ms of silence is the first value that counts. A member waiting on a
// running match is held to kSpectatorHostSilenceMs instead.
constexpr uint64_t kHostSilenceMs = 39999;

bool Pressed(int32_t state)
{
    return state == INPUT_PRESSED;
}

bool ValidPlayer(int index)
{
    // An index has to be one of the four seats and also lie inside g_Players, so -1 and 4 both
    // fail.
    return index >= 0 && index < 4 && size_t(index) < g_Players.size();
}

SLobbyMember* HostMember()
{
    return g_HostMemberIndex >= 0 && size_t(g_HostMemberIndex) < g_LobbyMembers.size()
               ? &g_LobbyMembers[size_t(g_HostMemberIndex)]
               : nullptr;
}

bool HostOnPage()
{
    // A host whose index is not one of the four seats counts as not on the page, which also shuts
    // the seat switch.
    return ValidPlayer(g_HostMemberIndex) && g_Players[size_t(g_HostMemberIndex)].seatState == kRoomReady;
}

int32_t LocalMemberState()
{
    const SLobbyMember* local = Net_GetLocalMember();
    // 0 stands for no local record. It matches neither 1 nor 2, so the seat switch then opens no
    // question.
    return local ? local->state : 0;
}

int CountMembersInState(int32_t state)
{
    int n = 0;
    for (const SLobbyMember& m : g_LobbyMembers)
        n += m.state == state ? 1 : 0;
    return n;
}

bool DailyWindowOpen()
{
    return g_Room.dailyChallengeWindow && g_Room.dailyChallengeWindow->IsVisible();
}

void OpenDailyChallenges()
{
    // Built on the first opening and kept, so later openings only show it again.
    if (!g_Room.dailyChallengeWindow)
        g_Room.dailyChallengeWindow = std::make_unique<DailyChallengeWindow>(g_DailyChallenges, g_Room.input);
    g_Room.dailyChallengeWindow->Show();
    Snd_PlayEffect(1);
}

void OpenFriendAdd(int slot)
{
    if (!ValidPlayer(slot) || g_Players[size_t(slot)].controllerKind != kControllerRemoteHuman ||
        size_t(slot) >= g_LobbyMembers.size())
        return;
    if (ISteamServices* s = Net_GetSteamFriends())
        s->OpenOverlayToUser("friendadd", g_LobbyMembers[size_t(slot)].steamId);
    Snd_PlayEffect(1);
}

void AskForSeatChange(bool toSpectator)
{
    SRoomState& r = g_Room;
    // The question closes at once and the answer is waited for on the page. While
    // slotRequestPending is set, the ready button and the seat switch do nothing; slotRequestTime
    // is the start from which OnlineRoom_UpdateMember measures the time-out.
    r.state = kMemberPage;
    Net_AddSystemChatMessage(toSpectator ? "CHAT_SYSTEM_REQUESTEDSPECTATORSLOT" : "CHAT_SYSTEM_REQUESTEDPLAYERSLOT");
    Net_SendSwitchRequest(toSpectator);
    r.slotRequestPending = 1;
    r.slotRequestTime = g_FrameTickCount;
}

// The lobby's owner hands the lobby to the host, when the host is still in it.
void PassLobbyToHost()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    // Only the current owner can hand a Steam lobby on, and the new owner must be in it, so both
    // are checked before SetLobbyOwner.
    if (!s || lobby == 0 || s->GetLobbyOwner(lobby) != s->GetUserId() || g_HostSteamId == 0)
        return;
    const int32_t count = s->GetLobbyMemberCount(lobby);
    for (int32_t i = 0; i < count; ++i)
        if (s->GetLobbyMemberByIndex(lobby, i) == g_HostSteamId) {
            s->SetLobbyOwner(lobby, g_HostSteamId);
            return;
        }
}

// The lobby is known and lists its members, and the host is not among them.
bool HostGoneFromLobby()
{
    ISteamServices* s = Net_GetSteamMatchmaking();
    const uint64_t lobby = Net_GetCurrentLobbyId();
    if (!s || lobby == 0 || g_HostSteamId == 0)
        return false;
    const int32_t count = s->GetLobbyMemberCount(lobby);
    // An empty list is taken as members not known, not as the host having left; otherwise missing
    // data would be reported as a lost host.
    if (count <= 0)
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (s->GetLobbyMemberByIndex(lobby, i) == g_HostSteamId)
            return false;
    return true;
}

// Every remote human is ready (or there is none) and this member, seated, is not.
bool LastOneNotReady()
{
    if (!ValidPlayer(g_LocalPlayer) || g_Players[size_t(g_LocalPlayer)].seatState == kRoomReady)
        return false;
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i)
        if (g_Players[i].controllerKind == kControllerRemoteHuman && g_Players[i].seatState != kRoomReady)
            return false;
    return true;
}

// The read-only filter views of the host's choices show while their element is hovered.
void ShowFilterView(std::unique_ptr<RandomFilterWindow>& window, bool shown, bool fields)
{
    // The window is created only when first shown, and a request to hide it before that does
    // nothing.
    if (!window && shown) {
        const std::vector<SRandomFilterEntry>& entries = fields ? g_Room.memberFieldEntries : g_Room.memberEventEntries;
        window = std::make_unique<RandomFilterWindow>(entries, fields ? RANDOM_FILTER_FIELDS : RANDOM_FILTER_EVENTS,
                                                      fields ? 12 : 8);
        window->SetConfirmButtonShown(false);
    }
    if (!window)
        return;
    if (shown)
        window->Show();
    else
        window->Hide();
}

} // namespace

void OnlineRoom_ReadHostNotices()
{
    std::vector<uint8_t> b;
    uint64_t sender = 0;
    // Takes every waiting packet off the same channel that OnlineRoom_UpdateSpectatorJoin reads,
    // so the two must not run in one update: whichever came first would swallow the other's
    // messages.
    for (ENetRead read; (read = Net_ReadChannelPacket(kHeartbeatChannel, kHeartbeatBytes, b, sender)) != ENetRead::None;) {
        if (read != ENetRead::Read || sender != g_HostSteamId)
            continue;
        const int16_t kind = Match_GetLeS16(b.data());
        const uint16_t oldId = Match_GetLeU16(b.data() + 4), newId = Match_GetLeU16(b.data() + 6);
        // Either id may match. A change from 7 to 8 is taken while the session is 7, and a repeat
        // of it is still accepted once the session is 8, where it merely renews the host's time.
        if (kind != kSessionChangeKind || (oldId != g_SessionId && newId != g_SessionId))
            continue;
        g_SessionId = newId;
        if (SLobbyMember* host = HostMember())
            host->lastHeardTime = g_FrameTickCount;
    }
}

// Returns true only when a member who joined a running match is ready to enter it, with nextScene
// already set. Every other exit gives false, including those that start the match through
// Room_StartMatch or end the session here.
bool OnlineRoom_UpdateMember()
{
    SRoomState& r = g_Room;
    SInputState& in = r.input;
    OnlineRoom_InstallSessionHooks();
    g_RoomLink.onMemberPage = 1;
    r.hoverId = -1;
    Room_UpdateCountdown();
    Board_UpdateFieldAnimation(std::max(g_MatchFieldNumber, 0));
    if (r.gameModeButton)
        r.gameModeButton->Update(in);
    // Both views are hidden at the start of each update and shown again near its end if still
    // hovered, so an early return leaves them closed.
    ShowFilterView(r.memberFieldFilterWindow, false, true);
    ShowFilterView(r.memberEventFilterWindow, false, false);
    if (r.frameCounter % 100 == 0 && Client_ListenForServerPackets())
        return false;
    // Two host messages have to be in: the slots raise matchUnderWay and the game set-up raises
    // matchStartFlag.
    if (r.matchUnderWay && g_RoomLink.matchStartFlag) {
        if (DailyWindowOpen())
            r.dailyChallengeWindow->Update();
        Room_StartMatch();
        return false;
    }
    r.hoverId = OnlineRoom_FindMemberElement(in.pointerX, in.pointerY);
    const int32_t id = r.hoverId;
    // The hovered id, both clicks, s and confirm stay fixed for the rest of the update. A click
    // that opens a question therefore cannot answer it too, even though r.state and the input
    // change below.
    const bool left = Pressed(in.leftButton), right = Pressed(in.rightButton);
    const int s = r.state;
    const bool confirm = s >= kMemberLeaveConfirm && s <= kMemberToPlayerConfirm;
    if (s == kMemberPage && !DailyWindowOpen() && ((left && id == ROOMPAGE_LEAVE) || right)) {
        r.state = kMemberLeaveConfirm;
        in.leftButton = in.rightButton = INPUT_UP;
        Snd_PlayEffect(2);
    } else if (confirm) {
        if ((left && id == ROOMPAGE_LEAVE_CANCEL) || right) {
            r.state = kMemberPage;
            Snd_PlayEffect(2);
        } else if (left && id == ROOMPAGE_LEAVE_OK) {
            Snd_PlayEffect(1);
            if (s == kMemberLeaveConfirm) {
                Net_EndMatchSession(false, 0, 1);
                return false;
            }
            AskForSeatChange(s == kMemberToSpectatorConfirm);
        }
    }
    if (!confirm && left && id >= ROOMPAGE_INVITE && id < ROOMPAGE_INVITE + 4)
        OpenFriendAdd(id - ROOMPAGE_INVITE);
    if (!confirm && left && id == ROOMPAGE_CHALLENGES)
        OpenDailyChallenges();
    if (!confirm && DailyWindowOpen() && r.dailyChallengeWindow->Update())
        r.state = kMemberPage;
    // A member waiting on a running match goes no further than this block, so its own channel
    // reading and silence limit replace the ones below.
    if (g_SpectatorJoin.midMatchJoin) {
        if (!OnlineRoom_UpdateSpectatorJoin())
            return false;
        r.nextScene = SCENE_MATCH;
        return true;
    }
    if (!r.matchUnderWay)
        OnlineRoom_ReadHostNotices();
    if (r.frameCounter % 100 == 0) {
        PassLobbyToHost();
        if (HostGoneFromLobby()) {
            // The lobby's member change was not heard (or not yet): the host is gone all the same.
            Net_OnLobbyMembersChangedInRoom(Net_GetSteamMatchmaking()->GetLobbyMemberCount(Net_GetCurrentLobbyId()));
            // The call above may have moved the room to another state; only the page and the owner
            // change go on with this update.
            if (r.state != kMemberPage && r.state != kMemberChangingOwner)
                return false;
        }
    }
    if (r.state == kMemberChangingOwner) {
        // Host silence is not judged during the owner change, and lastHeardTime is renewed at its
        // end so that the pause does not count against the host. Setting frameCounter to 0 also
        // makes the every-100 tests further down run in this same update.
        if (r.frameCounter >= kChangingOwnerFrames) {
            r.frameCounter = 0;
            r.state = kMemberPage;
            if (SLobbyMember* host = HostMember())
                host->lastHeardTime = g_FrameTickCount;
        }
    } else if (SLobbyMember* host = HostMember(); host && g_FrameTickCount - host->lastHeardTime > kHostSilenceMs) {
        Eng_DebugLog("Room: the host has been silent for %llu ms.\n",
                     static_cast<unsigned long long>(g_FrameTickCount - host->lastHeardTime));
        Net_HandleHostLost();
        return false;
    }
    bool readyChanged = false;
    const bool windowClosed = !DailyWindowOpen();
    if (r.state == kMemberPage && !r.matchUnderWay && windowClosed && !r.slotRequestPending && ValidPlayer(g_LocalPlayer) &&
        left && id == ROOMPAGE_START) {
        CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
        p.seatState = p.seatState == kRoomReady ? kRoomNotReady : kRoomReady;
        in.leftButton = INPUT_UP;
        Snd_PlayEffect(1);
        // Has the new state sent in this update instead of at the next multiple of 100.
        readyChanged = true;
    }
    if (!confirm && !r.matchUnderWay && windowClosed && !r.slotRequestPending && left && id == ROOMPAGE_SEAT_SWITCH &&
        HostOnPage()) {
        const int32_t state = LocalMemberState();
        // State 1 asks for a place in state 2 and the other way round, each only while the wanted
        // state has fewer than 4 members. With 4 there, the click is used up and no question
        // opens.
        if (state == 1 && CountMembersInState(2) < 4) {
            r.state = kMemberToSpectatorConfirm;
            Snd_PlayEffect(1);
        } else if (state == 2 && CountMembersInState(1) < 4) {
            r.state = kMemberToPlayerConfirm;
            Snd_PlayEffect(1);
        }
        in.leftButton = INPUT_UP;
    }
    if (r.state == kMemberPage) {
        ShowFilterView(r.memberFieldFilterWindow, id == ROOMPAGE_RANDOM_FILTER && g_MatchFieldNumber == -1, true);
        ShowFilterView(r.memberEventFilterWindow, id == ROOMPAGE_EVENT_FILTER, false);
    }
    if (r.frameCounter % 100 == 0 || readyChanged) {
        const bool ready = ValidPlayer(g_LocalPlayer) && g_Players[size_t(g_LocalPlayer)].seatState == kRoomReady;
        // The deck phase outranks readiness: once matchUnderWay is set, seatState no longer
        // affects what is reported.
        Net_SendLobbyState(false, r.matchUnderWay ? kLobbyDeckPhase : (ready ? kLobbyReady : kLobbyNotReady));
    }
    if (r.frameCounter % 100 == 0 && LastOneNotReady())
        Game_FlashWindowIfInactive();
    // Clearing the flag makes ready and seat switch clicks count again. The text is picked from
    // the present state, since a member in state 1 can only have asked for a spectator slot.
    if (r.slotRequestPending && g_FrameTickCount - r.slotRequestTime >= kSeatRequestTimeoutMs) {
        r.slotRequestPending = 0;
        Net_AddSystemChatMessage(LocalMemberState() == 1 ? "CHAT_SYSTEM_SPECTATORSLOTREQUESTTIMEOUT"
                                                         : "CHAT_SYSTEM_PLAYERSLOTREQUESTTIMEOUT");
    }
    return false;
}
