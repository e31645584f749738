// The host's room page (states 500-503): the lobby id taken once it is known, the room messages
// polled every update, the rules edited and broadcast, friends invited, idle members sent out,
// and the deck phase started once every human is ready.
#include <algorithm>
#include <memory>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/debug_log.h"
#include "frontend/game_mode_button.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "online/match_members.h"
#include "online/room_messages.h"
#include "online/lobby_data.h"
#include "online/session_members.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/session_packets.h"
#include "online/steam/steam_services.h"
#include "room/room_session_lifecycle.h"
#include "room/lobby_publish.h"
#include "room/online_room_pages.h"
#include "room/room_deck_page_prep.h"
#include "room/room_field_lists.h"
#include "room/room_filter_windows.h"
#include "room/room_match_start.h"
#include "room/room_settings_page.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/daily_challenge_slots.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"

namespace {

constexpr int kHelpPlayersNotReady = 75, kHelpKickReadyPlayer = 76, kHelpKickNotReady = 77;
constexpr int kHelpRandomFieldMinimum = 50, kHelpRandomEventMinimum = 51;
constexpr int kFadeDeckPhase = 5;
constexpr int32_t kChangingOwnerFrames = 100;
constexpr int32_t kMatchStartDelay = 50;

bool Pressed(int32_t state)
{
    return state == INPUT_PRESSED;
}

bool RemoteHuman(int slot)
{
    // The slot is checked against the four seats and the list's length before the record is read,
    // so callers may pass any number.
    return slot >= 0 && slot < 4 && size_t(slot) < g_Players.size() &&
           g_Players[size_t(slot)].controllerKind == kControllerRemoteHuman;
}

void OpenFriendAdd(int slot)
{
    // Two lists are needed: the player record says that a remote human sits there, the member
    // record holds the Steam id.
    if (!RemoteHuman(slot) || size_t(slot) >= g_LobbyMembers.size())
        return;
    if (ISteamServices* s = Net_GetSteamFriends())
        s->OpenOverlayToUser("friendadd", g_LobbyMembers[size_t(slot)].steamId);
    Snd_PlayEffect(1);
}

void OpenDailyChallenges()
{
    // The window is created on first use and kept, so later presses just show it again.
    if (!g_Room.dailyChallengeWindow)
        g_Room.dailyChallengeWindow = std::make_unique<DailyChallengeWindow>(g_DailyChallenges, g_Room.input);
    g_Room.dailyChallengeWindow->Show();
    Snd_PlayEffect(1);
}

// The host's choice lists as its members read them: the field entries and the field events.
void FillHostChoiceLists()
{
    // Both arrays are emptied first, so that entries of a longer earlier list do not remain behind
    // the new ones. Entries beyond an array's size are dropped.
    g_HostFieldChoices.fill(SChoiceEntry());
    size_t n = 0;
    for (const SRandomFilterEntry& e : g_FieldEntries) {
        if (n >= g_HostFieldChoices.size())
            break;
        SChoiceEntry& c = g_HostFieldChoices[n++];
        c.flag = e.shown ? 1 : 0;
        // 255 marks an entry that is no event. The event list below clamps its numbers to 0 to
        // 254, so the mark stays distinct.
        c.eventId = 255;
        c.fieldIndex = int16_t(e.id);
        c.checked = e.checked;
    }
    g_HostFieldEventChoices.fill(SChoiceEntry());
    n = 0;
    for (const SFieldEventListEntry& e : g_FieldEventList) {
        if (n >= g_HostFieldEventChoices.size())
            break;
        SChoiceEntry& c = g_HostFieldEventChoices[n++];
        c.flag = uint8_t(e.selectable ? 1 : 0);
        c.eventId = uint8_t(std::clamp(e.number, 0, 254));
        c.fieldIndex = 0;
        c.checked = e.switchedOn;
    }
}

void BroadcastSettings()
{
    // The lists are rebuilt at each broadcast, so they match the ticks at the moment of sending.
    FillHostChoiceLists();
    Net_BroadcastRoomSettings();
}

void WriteLobbyData()
{
    Room_PublishLobbyData();
}

// The lobby id, the host's own record and the local player ready, once the lobby is known.
void TakeLobbyId()
{
    // Runs on every update but does its work once: as soon as g_LobbyId is valid it returns here.
    // Until the platform reports a valid lobby nothing is touched and the next update tries again.
    if (Net_IsValidSteamId(g_LobbyId))
        return;
    const uint64_t lobby = Net_GetCurrentLobbyId();
    if (!Net_IsValidSteamId(lobby))
        return;
    g_LobbyId = lobby;
    const uint64_t self = Net_GetLocalSteamId();
    g_HostSteamId = self;
    if (SLobbyMember* local = Net_GetLocalMember()) {
        local->steamId = self;
        local->state = 1;
    }
    WriteLobbyData();
    g_SpeedTableEntry = int16_t(Game_GetSpeedFactor(g_Room.gameSpeed));
    if (g_LocalPlayer >= 0 && g_LocalPlayer < 4 && size_t(g_LocalPlayer) < g_Players.size())
        g_Players[size_t(g_LocalPlayer)].seatState = kRoomReady;
}

bool EveryHumanReady()
{
    // Only humans are asked. Empty seats and computer players do not hold up the start.
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if ((p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerRemoteHuman) &&
            p.seatState != kRoomReady)
            return false;
    }
    return true;
}

bool AnyOtherMember()
{
    // The host's own record is recognised by its slot and left out. Spectators, state 2, count as
    // well as seated members.
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
        if (Net_SlotOfMemberRecord(int(i)) != g_LocalPlayer &&
            (g_LobbyMembers[i].state == 1 || g_LobbyMembers[i].state == 2))
            return true;
    return false;
}

// Moves the room from its page to the decks. The empty seats are filled before the deck page is
// prepared, and all seat states are set before the slots are broadcast, so the members receive the
// finished line-up.
void StartDeckPhase()
{
    SRoomState& r = g_Room;
    r.state = kHostToDecks;
    // From now on OnlineRoom_UpdateHost returns before it handles the page's input, so BEGIN
    // cannot be pressed a second time. The timer starts at 0 because the match start waits for it
    // to pass kMatchStartDelay.
    r.matchUnderWay = 1;
    r.stateTimer = 0;
    Game_StartTransitionFade(kFadeDeckPhase);
    Snd_PlayEffect(20);
    Net_SetLobbyStatus("deck");
    for (size_t i = 0; i < 4 && i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        // Seats that are already taken keep their kind and name.
        if (p.controllerKind != 0)
            continue;
        p.controllerKind = kControllerLocalCpu;
        Game_SetSlotDefaultName(int(i), p.encodedName);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
    }
    Room_PrepareDeckPage(g_LocalPlayer);
    for (CInGamePlayer& p : g_Players)
        p.seatState = kRoomDeckPhase;
    Net_BroadcastPlayerSlots(kSlotsDeckPhase);
    // A private room has no countdown; neither has a room of the host alone.
    r.countdownRunning = !g_RoomIsPrivate && AnyOtherMember() ? 1 : 0;
    r.countdownElapsed = 0.0f;
    r.countdownLimit = 90000.0f;
    r.countdownLastSecond = 0;
    Eng_DebugLog("Room: the host starts the deck phase.\n");
}

void PressStart()
{
    // The conditions are tested in turn and the first that fails gives its help line. The minimum
    // of ticked fields matters only when the field is random, -1; the minimum of events applies to
    // every field.
    if (!EveryHumanReady()) {
        Menu_SetHelpLine(kHelpPlayersNotReady, -1);
        Snd_PlayEffect(2);
    } else if (g_MatchFieldNumber == -1 && Room_CountTickedSelectableFields() < kRandomPickMinimum) {
        Menu_SetHelpLine(kHelpRandomFieldMinimum, -1);
        Snd_PlayEffect(2);
    } else if (Board_CountEnabledFieldEvents() < kRandomPickMinimum) {
        Menu_SetHelpLine(kHelpRandomEventMinimum, -1);
        Snd_PlayEffect(2);
    } else {
        StartDeckPhase();
    }
}

void PressKick(int slot)
{
    if (!RemoteHuman(slot))
        return;
    // A ready member cannot be sent out; any other must have been idle for at least kKickIdleMs.
    if (g_Players[size_t(slot)].seatState == kRoomReady) {
        Menu_SetHelpLine(kHelpKickReadyPlayer, -1);
        Snd_PlayEffect(2);
    } else if (size_t(slot) < g_LobbyMembers.size() &&
               g_FrameTickCount - g_LobbyMembers[size_t(slot)].idleSince >= kKickIdleMs) {
        // The slot is kept here because the removal happens later, when the dialog is confirmed
        // through AcceptKick, which takes no argument.
        g_Room.kickedSlot = slot;
        g_Room.state = kHostKickConfirm;
        Snd_PlayEffect(1);
    } else {
        Menu_SetHelpLine(kHelpKickNotReady, -1);
        Snd_PlayEffect(2);
    }
}

bool StepField(bool next)
{
    // False tells the caller that nothing changed, so no settings are broadcast.
    if (g_FieldChoices.size() < 2)
        return false;
    // The step plays its sound, applies the field's own events and restarts its animation.
    if (next)
        Room_NextField();
    else
        Room_PreviousField();
    // The choice is held in two places, the match's field number and the room's chosen field, and
    // both have to follow the step.
    g_MatchFieldNumber = Room_GetChosenChoice();
    g_Room.chosenField = g_MatchFieldNumber;
    return true;
}

// A left press on the page's element id; whether the rules changed.
bool Press(int32_t id)
{
    // The result makes the caller broadcast the settings and rewrite the lobby data. Branches that
    // merely open a window or dialog return false; filter changes are broadcast by
    // OnlineRoom_UpdateHost while the window is open and when it closes.
    SRoomState& r = g_Room;
    if (id == ROOMPAGE_LEAVE) {
        r.state = kHostLeaveConfirm;
        Snd_PlayEffect(2);
    } else if (id == ROOMPAGE_START) {
        PressStart();
    } else if (id == ROOMPAGE_PREV_FIELD || id == ROOMPAGE_NEXT_FIELD) {
        return StepField(id == ROOMPAGE_NEXT_FIELD);
    } else if (id >= ROOMPAGE_SPEED && id < ROOMPAGE_SPEED + 4) {
        // The four speed elements have consecutive ids: ROOMPAGE_SPEED + 2 is speed 3. Pressing
        // the current speed still sounds but reports no change.
        const uint16_t speed = uint16_t(id - ROOMPAGE_SPEED + 1);
        const bool changed = speed != r.gameSpeed;
        r.gameSpeed = speed;
        g_SpeedTableEntry = int16_t(Game_GetSpeedFactor(speed));
        Snd_PlayEffect(1);
        return changed;
    } else if (id == ROOMPAGE_EVENTS_ON || id == ROOMPAGE_EVENTS_OFF) {
        const uint8_t on = id == ROOMPAGE_EVENTS_ON ? 1 : 0;
        // The switch is stored twice; comparing both means that a difference between them is also
        // reported and sent out.
        const bool changed = on != r.eventsOn || on != g_RoomBoardEvents.on;
        r.eventsOn = on;
        g_RoomBoardEvents.on = on;
        Snd_PlayEffect(1);
        return changed;
    } else if (id >= ROOMPAGE_INVITE && id < ROOMPAGE_INVITE + 4) {
        OpenFriendAdd(id - ROOMPAGE_INVITE);
    } else if (id >= ROOMPAGE_KICK && id < ROOMPAGE_KICK + 4) {
        PressKick(id - ROOMPAGE_KICK);
    } else if (id == ROOMPAGE_RANDOM_FILTER) {
        if (g_MatchFieldNumber == -1) {
            Room_OpenFieldFilterWindow();
            Snd_PlayEffect(1);
        }
    } else if (id == ROOMPAGE_CHALLENGES) {
        OpenDailyChallenges();
    } else if (id >= ROOMPAGE_RULE_ARROW && id <= ROOMPAGE_RULE_ARROW + 5) {
        // All six arrow ids lead here. The step is given g_FieldChoiceIndex, not the arrow's
        // number.
        return RoomSetup_StepRule(g_FieldChoiceIndex);
    } else if (id == ROOMPAGE_EVENT_FILTER) {
        Room_OpenEventFilterWindow();
        Snd_PlayEffect(1);
    } else if (id == ROOMPAGE_DEFAULT_EVENTS) {
        Room_ApplyFieldEvents(g_MatchFieldNumber);
        Snd_PlayEffect(1);
        return true;
    } else if (id == ROOMPAGE_RESET_EVENTS) {
        // -1 empties a slot, and the rules panel then finds no text for it.
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = -1;
        Snd_PlayEffect(1);
        return true;
    }
    return false;
}

void UpdateConfirm(int32_t ok, void (*accept)())
{
    SRoomState& r = g_Room;
    const int32_t id = r.hoverId;
    // Shared by the host's two dialogs. The element after OK is cancel, and a right press cancels
    // wherever the pointer is. An accepted dialog leaves the next state to its callback:
    // AcceptKick returns to the page itself.
    if ((Pressed(r.input.leftButton) && id == ok + 1) || Pressed(r.input.rightButton)) {
        r.state = kHostPage;
        Snd_PlayEffect(2);
    } else if (Pressed(r.input.leftButton) && id == ok) {
        accept();
    }
}

void AcceptLeave()
{
    Snd_PlayEffect(1);
    Net_EndMatchSession(true, 0, 1);
}

void AcceptKick()
{
    Net_RemoveChosenMember(); // plays its sound, frees the member and rewrites "players"
    g_Room.state = kHostPage;
}

} // namespace

// One update of the host's page. The order matters: the countdown, the lobby and the messages are
// served before the state is looked at, so an open dialog or filter window does not stop them.
// Input comes last and reaches the page only when nothing lies over it.
void OnlineRoom_UpdateHost()
{
    SRoomState& r = g_Room;
    OnlineRoom_InstallSessionHooks();
    g_RoomLink.onMemberPage = 0;
    g_RoomLink.hostChangingOwner = r.state == kHostChangingOwner ? 1 : 0;
    // Cleared on every update, so that nothing stays lit when one of the early returns below is
    // taken.
    r.hoverId = -1;
    if (Room_UpdateCountdown())
        return;
    // The random field, -1, animates field 0, the one the page draws as its preview.
    Board_UpdateFieldAnimation(std::max(g_MatchFieldNumber, 0));
    TakeLobbyId();
    // The host has no READY of its own: while it is on its page its seat is ready, which is how
    // the members know it is there (their seat switch waits for it) and how BEGIN counts it.
    if (!r.matchUnderWay && g_LocalPlayer >= 0 && g_LocalPlayer < 4 && size_t(g_LocalPlayer) < g_Players.size())
        g_Players[size_t(g_LocalPlayer)].seatState = kRoomReady;
    if (r.frameCounter % 1000 == 0) {
        Net_SyncLobbyOwnerWithHost();
        Net_WriteLobbyPlayerCount();
    }
    // The messages are polled on each update; the argument is true on every hundredth frame.
    Net_PollRoomHost(r.frameCounter % 100 == 0);
    // After BEGIN the page does nothing but wait: with a delay of 50 the match starts once the
    // timer reaches 51.
    if (r.matchUnderWay) {
        if (r.stateTimer > kMatchStartDelay)
            Room_StartMatch();
        return;
    }
    SInputState& in = r.input;
    switch (r.state) {
    case kHostChangingOwner:
        // The new host's page opens after 100 frames. The members' times are set to now, so that
        // silence is measured from this moment and not from before the change, and the settings
        // are sent so that all hold this host's rules.
        if (r.frameCounter >= kChangingOwnerFrames) {
            r.frameCounter = 0;
            r.state = kHostPage;
            for (SLobbyMember& m : g_LobbyMembers)
                m.lastHeardTime = g_FrameTickCount;
            BroadcastSettings();
        }
        return;
    case kHostLeaveConfirm:
        // The dialogs need their own hit test, because the page's one further down is not reached
        // from here.
        r.hoverId = OnlineRoom_FindHostElement(in.pointerX, in.pointerY);
        UpdateConfirm(ROOMPAGE_LEAVE_OK, AcceptLeave);
        return;
    case kHostKickConfirm:
        r.hoverId = OnlineRoom_FindHostElement(in.pointerX, in.pointerY);
        UpdateConfirm(ROOMPAGE_KICK_OK, AcceptKick);
        return;
    default:
        break;
    }
    // An open filter window holds the page; an entry switched there goes to the members at once,
    // and its closing writes the save and tells them again.
    bool closed = false, switched = false;
    if (Room_UpdateRulesFilterWindows(closed, &switched)) {
        if (switched)
            BroadcastSettings();
        return;
    }
    if (closed)
        BroadcastSettings();
    if (r.dailyChallengeWindow && r.dailyChallengeWindow->IsVisible() && !r.dailyChallengeWindow->Update())
        return;
    r.hoverId = OnlineRoom_FindHostElement(in.pointerX, in.pointerY);
    CQZAGameModeButton* mode = r.gameModeButton;
    if (mode)
        mode->Update(in);
    bool changed = false;
    // The press that closed a filter window is still set in this update. The test of closed keeps
    // it from also pressing the element beneath.
    if (!closed && Pressed(in.leftButton))
        changed = Press(r.hoverId);
    else if (!closed && Pressed(in.rightButton)) {
        r.state = kHostLeaveConfirm;
        Snd_PlayEffect(2);
    }
    // ConsumeClick is called before the last two tests, so a click is used up even when it is then
    // ignored and cannot take effect later. matchUnderWay is tested again because Press may have
    // just started the deck phase.
    if (mode && mode->ConsumeClick() && !r.matchUnderWay && !closed) {
        // The mode is switched first and the field choices are rebuilt after it, so that the
        // broadcast carries the new mode's state.
        Room_ToggleCoopMode();
        Room_BuildFieldChoiceList();
        BroadcastSettings();
    } else if (changed) {
        BroadcastSettings();
        WriteLobbyData();
    }
}
