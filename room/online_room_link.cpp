// The room's part of the host's room messages: the settings' speed and choice lists, the slots'
// start of the deck phase and its countdown, the game setup's start, the table's order.
#include <algorithm>

#include "engine/debug_log.h"
#include "frontend/game_mode_button.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "online/room_messages.h"
#include "room/choice_countdown.h"
#include "room/online_room_pages.h"
#include "room/room_deck_page_prep.h"
#include "room/room_figures.h"
#include "room/room_match_start.h"
#include "room/room_member_order.h"
#include "shell/base/frame_globals.h"
#include "shell/screen_fade.h"

namespace {

constexpr int kHelpSpectatorWaitingDecks = 79;
constexpr int kFadeDeckPhase = 5;

std::vector<SRandomFilterEntry> FieldEntries(const SRoomSettings& s)
{
    std::vector<SRandomFilterEntry> out;
    for (const SChoiceEntry& c : s.fields) {
        // Flag 255 ends the list, and any other non-zero flag means shown: flags 1, 0, 255 give
        // two entries, the second with shown = 0.
        if (c.flag == 255)
            break;
        SRandomFilterEntry e;
        e.id = c.fieldIndex;
        e.shown = c.flag ? 1 : 0;
        e.checked = c.checked;
        out.push_back(e);
    }
    return out;
}

// Follows the same list rules as FieldEntries, with the event id as the key.
std::vector<SRandomFilterEntry> EventEntries(const SRoomSettings& s)
{
    std::vector<SRandomFilterEntry> out;
    for (const SChoiceEntry& c : s.fieldEvents) {
        if (c.flag == 255)
            break;
        SRandomFilterEntry e;
        e.id = c.eventId;
        e.shown = c.flag ? 1 : 0;
        e.checked = c.checked;
        out.push_back(e);
    }
    return out;
}

void TakeRoomSettings(const SRoomSettings& s)
{
    SRoomState& r = g_Room;
    // Values outside 1 to 4 are pulled to the nearer end, so 0 becomes 1 and 9 becomes 4.
    r.gameSpeed = uint16_t(std::clamp<int>(s.gameSpeed, 1, 4));
    g_SpeedTableEntry = int16_t(s.speedFactor);
    r.eventsOn = s.eventsOn;
    // The lists are kept even while no window exists, because ShowFilterView builds one later from
    // these copies. A window that is already there has to be given the new entries itself.
    r.memberFieldEntries = FieldEntries(s);
    r.memberEventEntries = EventEntries(s);
    if (r.memberFieldFilterWindow)
        r.memberFieldFilterWindow->SetEntries(r.memberFieldEntries);
    if (r.memberEventFilterWindow)
        r.memberEventFilterWindow->SetEntries(r.memberEventEntries);
    if (r.gameModeButton)
        r.gameModeButton->Load();
}

void TakePlayerSlots(const SSlotApplyOutcome& o)
{
    SRoomState& r = g_Room;
    Room_ShowSeatedFigures();
    // The flag is only raised here, so a later message without it does not take it back.
    if (o.matchUnderWay)
        r.matchUnderWay = 1;
    // A negative countdownMs leaves a running countdown untouched; 0 or more starts one afresh
    // with nothing elapsed.
    if (o.countdownMs >= 0) {
        r.countdownRunning = 1;
        r.countdownElapsed = 0.0f;
        r.countdownLimit = float(o.countdownMs);
        r.countdownLastSecond = 0;
    }
    if (o.deckPhase && r.state >= kMemberPage && r.state <= kMemberToPlayerConfirm) {
        r.state = kMemberToDecks;
        r.stateTimer = 0;
        // The start flag is lowered as the deck phase begins, so that only a game set-up arriving
        // afterwards, through TakeGameSetup, can start the match.
        g_RoomLink.matchStartFlag = 0;
        Game_StartTransitionFade(kFadeDeckPhase);
        Room_PrepareDeckPage(g_LocalPlayer);
        Eng_DebugLog("Room: the deck phase begins.\n");
    } else if (o.spectatorWaits) {
        Menu_SetHelpLine(kHelpSpectatorWaitingDecks, -1);
    }
    if (o.resetToPlayerPage)
        Room_ResetToPlayerPage();
}

void TakeGameSetup(const SGameSetupPacket& p)
{
    g_RoomRandomFieldFlag = p.setup.randomField;
    for (int k = 0; k < 3; ++k)
        g_RoomSavedFieldEvents[k] = int16_t(p.setup.roomEvents[k]);
    g_RoomLink.matchStartFlag = 1;
}

int CountdownSeconds()
{
    if (!g_Room.countdownRunning)
        return 0;
    // The cast cuts off the fraction: a limit of 30000 with 8500 elapsed gives 21. Past the limit
    // the result is held at 0.
    return std::max(0, int((g_Room.countdownLimit - g_Room.countdownElapsed) / 1000.0f));
}

} // namespace

void OnlineRoom_InstallSessionHooks()
{
    // These are plain assignments, so OnlineRoom_UpdateMember can repeat them on every update.
    SRoomLink& l = g_RoomLink;
    l.takeRoomSettings = TakeRoomSettings;
    l.takePlayerSlots = TakePlayerSlots;
    l.takeGameSetup = TakeGameSetup;
    l.resetToPlayerPage = Room_ResetToPlayerPage;
    l.compactMembers = Net_CompactMembers;
    l.countdownSeconds = CountdownSeconds;
    l.showMemberFigure = Room_ShowMemberFigure;
}
