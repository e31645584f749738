/*
 * Runs the rules page as a state machine on g_Room.state, fed by g_Room.input once per update.
 * RoomSetup_Enter builds the field list and picks the starting entry. After that RoomSetup_Update
 * gives open filter windows the input first, hit-tests the pointer into g_Room.hoverId and
 * dispatches clicks by that id. A local OK moves straight on to the next page, while an online OK
 * passes through 202 and 203 until the network object reports a result, with 204 as the failure
 * dialog. The choices stay in g_Room while the page is edited and reach g_MatchFieldNumber and
 * g_RoomBoardEvents.on when the page is accepted.
 */
#include "room/room_settings_page.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "engine/utf8.h"
#include "frontend/game_mode_button.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/title_header.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/steam/steam_network.h"
#include "room/lobby_publish.h"
#include "room/room_field_lists.h"
#include "room/room_filter_windows.h"
#include "room/room_text_field_input.h"
#include "profile/coop_unlock_display.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/base/settings_record.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "sound/effect_table.h"

// Written by an online OK and by Back in either mode, then read by RoomSetup_PrepareLobbyFields. A
// refused OK leaves it untouched.
SLastLobbySettings g_LastLobbySettings;

namespace {

constexpr int kHelpFieldSelect = 49;
constexpr int kHelpRandomFieldMinimum = 50;
constexpr int kHelpRandomEventMinimum = 51;
constexpr int kHelpSetOptions = 61;
constexpr int kHelpCreating = 62;
constexpr int kHelpCreateFailed = 63;
constexpr int kHelpNameEmpty = 64;
constexpr uint64_t kCaretBlinkMs = 700;

bool Local()
{
    return g_LocalRoomFlag != 0;
}

bool Coop()
{
    return g_GameMode == GameModeCoopBoss;
}

// True for INPUT_PRESSED alone, not for INPUT_HELD. StepTextFields relies on this: rewriting a key
// to INPUT_HELD uses up the press.
bool Pressed(int32_t state)
{
    return state == INPUT_PRESSED;
}

// Bounds are exclusive on both sides.
bool In(int x, int y, int l, int r, int t, int b)
{
    // With l = 320 and r = 400 the accepted x values are 321 to 399. Two boxes that share an edge,
    // such as Back and OK at r - 130, therefore never both claim that pixel; it belongs to
    // neither.
    return x > l && x < r && y > t && y < b;
}

void RememberLobbySettings()
{
    g_LastLobbySettings.name = g_Room.lobbyNameField.text;
    g_LastLobbySettings.password = g_Room.lobbyPasswordField.text;
    g_LastLobbySettings.gameSpeed = g_Room.gameSpeed;
}

void Refuse(int help)
{
    Menu_SetHelpLine(help, -1);
    Snd_PlayEffect(2);
}

// The checks run in a fixed order and the first failure decides the help line: ticked fields,
// enabled events, then (online) the lobby name. The field count matters only for a random field
// (-1), so two ticked fields block a random pick but not a fixed one. The event count is checked
// even when field events are switched off.
void PressOk()
{
    const int32_t field = g_Room.chosenField;
    if (field == -1 && Room_CountTickedSelectableFields() < kRandomPickMinimum) {
        Refuse(kHelpRandomFieldMinimum);
    } else if (Board_CountEnabledFieldEvents() < kRandomPickMinimum) {
        Refuse(kHelpRandomEventMinimum);
    } else if (Local()) {
        // A random choice passes through as -1; no field is drawn here.
        g_MatchFieldNumber = field;
        g_RoomBoardEvents.on = g_Room.eventsOn;
        g_Room.lobbyPassword.clear();
        g_Room.state = ROOM_RULES_FORWARD;
        Game_StartTransitionFade(5);
        Snd_PlayEffect(20);
    } else if (Eng_IsBlankText(g_Room.lobbyNameField.text)) {
        Refuse(kHelpNameEmpty);
    } else {
        // Only the request is made here; UpdateCreation does the network work on a later update.
        // The match's field and event flag are not written yet, so a failed creation leaves them
        // as they were.
        g_Room.state = 202;
        g_Room.lobbyPassword = g_Room.lobbyPasswordField.text;
        RememberLobbySettings();
        g_LastLobbySettings.eventsOn = g_Room.eventsOn;
        Snd_PlayEffect(1);
        // Starts at 1 so that record 0 is kept while the other seats are emptied for the new
        // lobby.
        for (int slot = 1; slot < int(g_LobbyMembers.size()); ++slot)
            Room_FreeMemberSlot(slot);
        if (g_LocalPlayer >= 0 && g_LocalPlayer < int32_t(g_Players.size())) {
            CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
            Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        }
    }
    // Reached by refusals too, so after any OK the character hook is gone and the player must
    // click a field to type again.
    RoomSetup_EndTextInput();
}

void PressBack()
{
    // Typing ends before the state changes, so the character hook does not outlive the page.
    RoomSetup_EndTextInput();
    if (Local()) {
        g_Room.state = ROOM_RULES_BACK_LOCAL;
        Game_StartTransitionFade(0);
    } else {
        g_Room.state = ROOM_RULES_BACK_ONLINE;
        Game_StartTransitionFade(5);
    }
    Snd_PlayEffect(2);
    RememberLobbySettings();
}

// Keeps at most one of the two flags set, since each branch clears the other. Any value other than
// LOBBY_FIELD_NAME selects the password.
void ActivateField(int field)
{
    if (field == LOBBY_FIELD_NAME) {
        g_Room.nameFieldActive = 1;
        g_Room.passwordFieldActive = 0;
    } else {
        g_Room.passwordFieldActive = 1;
        g_Room.nameFieldActive = 0;
    }
    LobbyTextField_InstallHook();
    LobbyTextField_ShowCaret();
}

// Enter or Tab: name → password → input ended (Shift: password → name).
void StepTextFields()
{
    SInputState& in = g_Room.input;
    if (!Pressed(in.keyEnter) && !Pressed(in.keyTab))
        return;
    if (g_Room.nameFieldActive) {
        ActivateField(LOBBY_FIELD_PASSWORD);
        Snd_PlayEffect(1);
    } else if (g_Room.passwordFieldActive) {
        // Cleared first because the path without Shift activates nothing. With Shift,
        // ActivateField sets both flags anew.
        g_Room.passwordFieldActive = 0;
        Snd_PlayEffect(1);
        if (in.keyShift == INPUT_PRESSED || in.keyShift == INPUT_HELD)
            ActivateField(LOBBY_FIELD_NAME);
        else
            LobbyTextField_RemoveHook();
    } else {
        // With no field active the key stays INPUT_PRESSED, so it is left for other readers of the
        // input.
        return;
    }
    // The press is marked as held so that a second look at the same input does not step another
    // field on. Without it one Enter could run from the name through the password and out.
    if (Pressed(in.keyEnter))
        in.keyEnter = INPUT_HELD;
    if (Pressed(in.keyTab))
        in.keyTab = INPUT_HELD;
}

// State 202 lasts one update: it issues the request and moves to 203, so CreateLobby is called
// once per attempt. State 203 then polls createState, where 1 is success and 2 is failure.
void UpdateCreation()
{
    QZASteamNetwork* net = g_SteamNetwork;
    if (g_Room.state == 202) {
        if (net) {
            // The old result must go before the new request; otherwise a 2 left from a failed
            // attempt would be read in 203 as the answer to this one.
            net->ResetLobbyState();
            net->CreateLobby();
        }
        Menu_SetHelpLine(kHelpCreating, -1);
        g_Room.state = 203;
        // The timeout is measured from here, so every retry gets the full kLobbyCreateTimeout
        // again.
        g_Room.frameCounter = 0;
        return;
    }
    if (g_Room.state != 203)
        return;
    // Without a network object the result counts as 2, so the page reaches the failure dialog on
    // the next update and does not wait for the timeout.
    const int32_t created = net ? net->createState : 2;
    if (created == 1) {
        g_MatchFieldNumber = g_Room.chosenField;
        g_RoomBoardEvents.on = g_Room.eventsOn;
        g_Room.state = ROOM_RULES_FORWARD;
        g_SessionId = uint16_t(Eng_RandomInt(1, 65535));
        Net_AddSystemChatMessage("CHAT_SYSTEM_LOBBYCREATED", g_Room.lobbyNameField.text);
        // Comes after the field, the event flag and the session id are stored, so anything it
        // reads from them belongs to this lobby.
        Room_PublishLobbyData();
        Game_StartTransitionFade(5);
        Snd_PlayEffect(20);
        Eng_DebugLog("Room: lobby created\n");
    } else if (created == 2 || g_Room.frameCounter > kLobbyCreateTimeout) {
        Eng_DebugLog("Room: the lobby could not be created (%s)\n",
                     created == 2 && net ? net->errorText.c_str() : "no answer");
        Menu_SetHelpLine(kHelpCreateFailed, -1);
        g_Room.state = 204;
        Snd_PlayEffect(11);
    }
}

// Two boxes of 200 by 100 pixels sit either side of the centre, below the middle. At 1280 by 720
// the left one, which retries, covers x 421 to 619 and y 431 to 529. The right one, or a right
// click anywhere, returns to the rules.
void UpdateFailureDialog()
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const SInputState& in = g_Room.input;
    const int x = in.pointerX, y = in.pointerY;
    const bool rowY = y > h / 2 + 70 && y < h / 2 + 170;
    g_Room.hoverId = -1;
    if (rowY && x > w / 2 - 220 && x < w / 2 - 20)
        g_Room.hoverId = 0;
    else if (rowY && x > w / 2 + 20 && x < w / 2 + 220)
        g_Room.hoverId = 1;
    if (Pressed(in.leftButton) && g_Room.hoverId == 0) {
        // Retrying goes back to 202 directly, without PressOk: its checks are not repeated and the
        // remembered name and password stand.
        g_Room.state = 202;
        Snd_PlayEffect(1);
    } else if ((Pressed(in.leftButton) && g_Room.hoverId == 1) || Pressed(in.rightButton)) {
        g_Room.state = ROOM_RULES;
        // Clears the failed attempt when the player gives up. A retry needs no reset here because
        // state 202 does its own.
        if (g_SteamNetwork)
            g_SteamNetwork->ResetLobbyState();
        Menu_SetHelpLine(kHelpSetOptions, -1);
        Snd_PlayEffect(2);
    }
}

int32_t ApplyChosenField()
{
    g_Room.chosenField = Room_GetChosenChoice();
    return g_Room.chosenField;
}

} // namespace

void RoomSetup_EndTextInput()
{
    LobbyTextField_RemoveHook();
    g_Room.nameFieldActive = 0;
    g_Room.passwordFieldActive = 0;
}

void RoomSetup_PrepareLobbyFields()
{
    LobbyTextField_SetText(LOBBY_FIELD_NAME, g_LastLobbySettings.name);
    LobbyTextField_SetText(LOBBY_FIELD_PASSWORD, g_LastLobbySettings.password);
    // Before a room of this run chose one, the player's game-speed setting.
    const uint32_t speed = g_LastLobbySettings.gameSpeed >= 1 && g_LastLobbySettings.gameSpeed <= 4
                               ? g_LastLobbySettings.gameSpeed
                               : g_Settings.gameSpeed;
    // A remembered speed of 0 falls through to the player's setting, and the clamp then covers
    // that setting as well: 0 becomes 1 and 9 becomes 4.
    g_Room.gameSpeed = uint16_t(std::clamp<uint32_t>(speed, 1, 4));
}

// Local() decides the help line, title and fade, so g_LocalRoomFlag must be set before this is
// called. Without keepField the three event slots are put back to -2 and the last list entry is
// shown.
void RoomSetup_Enter(bool keepField)
{
    g_Room.state = ROOM_RULES_ENTER;
    g_Room.chosenField = -1;
    if (Local()) {
        Menu_SetHelpLine(kHelpFieldSelect, -1);
        Menu_SetMenuTitle(7);
    } else {
        Menu_SetHelpLine(kHelpSetOptions, -1);
        Menu_SetMenuTitle(18);
    }
    Room_BuildFieldChoiceList();
    // The last entry is the fallback for a field that is not offered. The max keeps the index at 0
    // when the list is empty, where size - 1 would give -1.
    const int32_t last = std::max<int32_t>(0, int32_t(g_FieldChoices.size()) - 1);
    if (keepField) {
        const auto at = std::find(g_FieldChoices.begin(), g_FieldChoices.end(), g_MatchFieldNumber);
        g_FieldChoiceIndex = at == g_FieldChoices.end() ? last : int32_t(at - g_FieldChoices.begin());
        if (at == g_FieldChoices.end() && g_MatchFieldNumber != -1)
            Eng_DebugLog("Room: the match's field %d is not offered; the random field is shown", g_MatchFieldNumber);
        g_Room.chosenField = Room_GetChosenChoice();
    } else {
        g_FieldChoiceIndex = last;
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = -2;
    }
    // The previous scene is rewritten once it has been used, so entering the page again takes the
    // ordinary fade unless the id is set to 12 again.
    if (g_Game.previousSceneId == 12 && Local()) {
        Game_StartTransitionFade(2);
        g_Game.previousSceneId = 7;
    } else {
        Game_StartTransitionFade(6);
    }
}

// Sets the local flag before anything else because RoomSetup_Enter reads it. With keepRules the
// page is entered at once on the match's field; otherwise the rules are cleared and ROOM_TO_RULES
// is left for the room's state handling.
void RoomSetup_StartLocal(bool keepRules)
{
    g_LocalRoomFlag = 1;
    g_OnlineSession = false;
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    if (!keepRules) {
        g_MatchFieldNumber = 0;
        g_RoomBoardEvents.on = 0;
        for (int k = 0; k < 3; ++k)
            Room_EventSlot(k) = -2;
    }
    // The old records are released while the list still has its former size, since shrinking it
    // first would destroy some of them unreleased. The reset then covers all four seats, and seat
    // 0 is filled in afterwards.
    Game_ReleasePlayerRecords(g_Players, true);
    g_Players.resize(4);
    for (CInGamePlayer& p : g_Players)
        Game_ResetPlayerRecord(p);
    g_LobbyMembers.clear();
    CInGamePlayer& me = g_Players[0];
    me.controllerKind = 1;
    std::copy(std::begin(g_SaveData.PlayerName), std::end(g_SaveData.PlayerName), me.encodedName);
    Game_MakePlayerNameText(me.nameText, me.encodedName, 1.0f);
    g_Room.statsReady = 0;
    if (keepRules)
        RoomSetup_Enter(true);
    else
        g_Room.state = ROOM_TO_RULES;
}

// Pure lookup from a point to an id. The tests run in order and a later match replaces an earlier
// one, so where boxes overlap the last test wins, and moving a block can change which element is
// hit.
int32_t RoomSetup_FindElement(int x, int y)
{
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const float sx = float(w) / 800.0f, sy = float(h) / 600.0f;
    // Only the 10-unit margin scales with the resolution; the panel's own offsets are fixed
    // pixels. At 1280 by 720 r is 1264, b is 532 and bottom is 708, which puts OK between x 1134
    // and 1254.
    const int r = w - int(10 * sx);
    const int b = h - int(10 * sy) - 176;
    const int bottom = h - int(10 * sy);
    const bool local = Local();
    const int state = g_Room.state;
    int32_t id = -1;
    if (g_Room.chosenField == -1 && In(x, y, 320, 400, h / 2 - 40, h / 2 + 40))
        id = SETUP_RANDOM_FILTER;
    if (In(x, y, r - 250, r - 130, bottom - 52, bottom - 2))
        id = SETUP_BACK;
    if (In(x, y, r - 130, r - 10, bottom - 52, bottom - 2))
        id = SETUP_OK;
    if (!local) {
        if (state == ROOM_RULES) {
            if (In(x, y, r - 49, r - 21, b - 129, b - 103))
                id = SETUP_FOLD;
            if (In(x, y, r - 290, r - 27, b - 104, b - 72))
                id = SETUP_NAME_FIELD;
            if (In(x, y, r - 290, r - 27, b - 50, b - 16))
                id = SETUP_PASSWORD_FIELD;
            const int sl[4] = {r - 168, r - 136, r - 100, r - 63}, sr[4] = {r - 139, r - 104, r - 69, r - 30};
            for (int k = 0; k < 4; ++k)
                if (In(x, y, sl[k], sr[k], b - 15, b + 5))
                    id = SETUP_SPEED + k;
        }
        if (state == 201 && In(x, y, r - 49, r - 21, b + 1, b + 26))
            id = SETUP_UNFOLD;
    }
    if (!Coop()) {
        if (local) {
            if (In(x, y, r - 138, r - 98, b + 4, b + 34))
                id = SETUP_EVENTS_ON;
            if (In(x, y, r - 90, r - 50, b + 4, b + 34))
                id = SETUP_EVENTS_OFF;
        } else if (state != 201) {
            if (In(x, y, r - 128, r - 81, b + 5, b + 26))
                id = SETUP_EVENTS_ON;
            if (In(x, y, r - 78, r - 27, b + 5, b + 26))
                id = SETUP_EVENTS_OFF;
        }
        const int c = local ? r - 170 : r - 164;
        // Neighbouring boxes overlap by a few pixels and the later one wins: x = c + 9 lies in the
        // first two and gives SETUP_EVENT_FILTER + 1, which is SETUP_DEFAULT_EVENTS.
        const int l3[3] = {c - 11, c + 7, c + 26}, r3[3] = {c + 11, c + 29, c + 48};
        for (int k = 0; k < 3; ++k)
            if (In(x, y, l3[k], r3[k], b + 7, b + 31))
                id = SETUP_EVENT_FILTER + k;
    }
    // Co-op has two rows of arrows, boss and difficulty; otherwise there are three, one for each
    // event slot.
    const int last = Coop() ? SETUP_RULE_ARROW + 3 : SETUP_RULE_ARROW + 5;
    for (int a = SETUP_RULE_ARROW; a <= last; ++a) {
        // The parity test works because SETUP_RULE_ARROW is even. Id 5023 gives k = 1 and j = 1,
        // the right-hand arrow of the second row.
        const int k = (a - SETUP_RULE_ARROW) / 2, j = a % 2;
        if (In(x, y, r - 295 + 252 * j, r - 271 + 252 * j, b + 27 + 25 * k, b + 51 + 25 * k))
            id = a;
    }
    return id;
}

// Works on g_Room.hoverId, so the hit test must have run first. Outside co-op it only steps an
// event slot; in co-op a step also rebuilds the field list and resets the field and its events.
bool RoomSetup_StepRule(int32_t fieldChoiceIndex)
{
    const int32_t id = g_Room.hoverId;
    if (id < SETUP_RULE_ARROW || id > SETUP_RULE_ARROW + 5)
        return false;
    const int32_t field = fieldChoiceIndex >= 0 && fieldChoiceIndex < int32_t(g_FieldChoices.size())
                              ? g_FieldChoices[size_t(fieldChoiceIndex)]
                              : -1;
    if (!Coop()) {
        const int slot = (id - SETUP_RULE_ARROW) / 2;
        if (id % 2 == 0)
            Room_PreviousFieldEvent(slot, field);
        else
            Room_NextFieldEvent(slot, field);
        Snd_PlayEffect(1);
        return true;
    }
    if (id > SETUP_RULE_ARROW + 3)
        return false;
    CCoopBossController& c = g_CoopBossController;
    if (id >= SETUP_RULE_ARROW + 2) {
        // The difficulties the boss allows (the beast's hyper level only once the summer event
        // gave it), stepped through from the current one's place (the first when it is not one).
        std::vector<int32_t> allowed;
        for (int32_t d = 0; d <= 3; ++d)
            if (Room_IsBossTypeAvailable(d))
                allowed.push_back(d);
        if (!allowed.empty()) {
            const auto at = std::find(allowed.begin(), allowed.end(), c.bossLevel);
            const int32_t n = int32_t(allowed.size());
            const int32_t i = at == allowed.end() ? 0 : int32_t(at - allowed.begin());
            const int32_t step = id == SETUP_RULE_ARROW + 2 ? -1 : 1;
            // Adding n before the second modulo keeps the index from going negative. With levels
            // 0, 1, 2 allowed and level 0 current, a step back gives -1, then 2, so it wraps to
            // the highest.
            Season_SetCoopBossSelection(c.bossType, allowed[size_t(((i + step) % n + n) % n)]);
        }
    } else {
        // During the spring-2019 event only the bosses its stages have reached.
        int32_t bosses = 4;
        if (Season_GetCurrentEventId() == 8)
            if (const auto* spring = dynamic_cast<const CQZAEvent_Spring2019*>(Season_GetEventById(8)))
                bosses = std::clamp(spring->GetBossStage(), 1, 4);
        const int32_t step = id == SETUP_RULE_ARROW ? -1 : 1;
        const int32_t type = ((c.bossType + step) % bosses + bosses) % bosses;
        // The new boss is stored with the old level before that level is tested, because the test
        // takes only a level. If the level is refused, the boss is stored again at level 1.
        Season_SetCoopBossSelection(type, c.bossLevel >= 0 && c.bossLevel <= 3 ? c.bossLevel : 1);
        if (!Room_IsBossTypeAvailable(c.bossLevel))
            Season_SetCoopBossSelection(type, 1);
    }
    Snd_PlayEffect(1);
    Eng_DebugLog("Room: co-op boss %d at level %d\n", int(c.bossType), int(c.bossLevel));
    Room_BuildFieldChoiceList();
    if (g_Room.fieldFilterWindow)
        g_Room.fieldFilterWindow->SetEntries(g_FieldEntries);
    // The rebuilt list may no longer hold the former field, so the first entry is taken, or 0 when
    // there is none.
    g_MatchFieldNumber = g_FieldChoices.empty() ? 0 : g_FieldChoices.front();
    Room_ApplyFieldEvents(g_MatchFieldNumber);
    // A field number of -1 is passed on as 0 here, since it names no actual field.
    Board_ResetFieldAnimation(std::max(g_MatchFieldNumber, 0), 0);
    Profile_BuildCoopBossCaption();
    return true;
}

void RoomSetup_Update()
{
    SInputState& in = g_Room.input;
    g_Room.hoverId = -1;
    if (g_Room.gameModeButton)
        g_Room.gameModeButton->Update(in);
    bool closed = false;
    // While this returns true nothing below runs, including the caret blink. The closed flag lets
    // the right-click test further down ignore the click that closed a window.
    if (Room_UpdateRulesFilterWindows(closed))
        return;
    const int state = g_Room.state;
    if (state == 202 || state == 203) {
        UpdateCreation();
    } else if (state == 204) {
        UpdateFailureDialog();
    } else {
        // Blanks the shared input itself while the page is leaving, so no further click or key
        // acts during that time.
        if (state == ROOM_RULES_BACK_LOCAL)
            in = SInputState();
        // The arrows come before the chosen field is read, so a click handled in this update
        // already sees the field they moved to.
        Room_UpdateFieldArrows();
        const int32_t field = ApplyChosenField();
        g_Room.hoverId = RoomSetup_FindElement(in.pointerX, in.pointerY);
        const int32_t id = g_Room.hoverId;
        const bool left = Pressed(in.leftButton);
        if (left && id == SETUP_RANDOM_FILTER && field == -1) {
            Room_OpenFieldFilterWindow();
        } else if ((left && id == SETUP_BACK) || (Pressed(in.rightButton) && !closed)) {
            PressBack();
        } else if (left && id == SETUP_OK) {
            PressOk();
        } else if (left) {
            const bool wasName = g_Room.nameFieldActive, wasPassword = g_Room.passwordFieldActive;
            if (id == SETUP_NAME_FIELD || id == SETUP_PASSWORD_FIELD) {
                ActivateField(id == SETUP_NAME_FIELD ? LOBBY_FIELD_NAME : LOBBY_FIELD_PASSWORD);
                // A left click anywhere else on the page ends typing, apart from Back and OK,
                // which end it themselves.
                Snd_PlayEffect(1);
            } else if (wasName || wasPassword) {
                RoomSetup_EndTextInput();
            }
        }
        StepTextFields();
        // Compares with the state taken at the start: a click that has just left the page through
        // OK or Back must not also act on an element.
        if (left && g_Room.state == state) {
            if (id == SETUP_FOLD && state == ROOM_RULES) {
                g_Room.state = 201;
                RoomSetup_EndTextInput();
                Snd_PlayEffect(4);
            } else if (id == SETUP_UNFOLD && state == 201) {
                g_Room.state = ROOM_RULES;
                Snd_PlayEffect(4);
            } else if (state == ROOM_RULES && id >= SETUP_SPEED && id < SETUP_SPEED + 4) {
                // The ids run in step with the speeds: SETUP_SPEED + 2 stores speed 3.
                g_Room.gameSpeed = uint16_t(id - SETUP_SPEED + 1);
                Snd_PlayEffect(1);
            } else if (state == ROOM_RULES && (id == SETUP_EVENTS_ON || id == SETUP_EVENTS_OFF)) {
                g_Room.eventsOn = id == SETUP_EVENTS_ON ? 1 : 0;
                Snd_PlayEffect(1);
                Eng_DebugLog("Room: field events %s\n", g_Room.eventsOn ? "on" : "off");
            } else if (state == ROOM_RULES && id == SETUP_EVENT_FILTER) {
                Room_OpenEventFilterWindow();
            } else if (state == ROOM_RULES && id == SETUP_DEFAULT_EVENTS) {
                Room_ApplyFieldEvents(field);
                Snd_PlayEffect(1);
            } else if (state == ROOM_RULES && id == SETUP_RESET_EVENTS) {
                for (int k = 0; k < 3; ++k)
                    Room_EventSlot(k) = -1;
                Snd_PlayEffect(1);
            } else if ((state == ROOM_RULES || state == 201) && id >= SETUP_RULE_ARROW &&
                       id <= SETUP_RULE_ARROW + 5) {
                RoomSetup_StepRule(g_FieldChoiceIndex);
            }
        }
        if (g_Room.gameModeButton && g_Room.gameModeButton->ConsumeClick()) {
            Room_ToggleCoopMode();
            // The mode decides which fields are offered, so the list is rebuilt straight after the
            // switch.
            Room_BuildFieldChoiceList();
        }
    }
    // Runs in the creation and failure states too. The caret flips once more than 700 ms have
    // passed, and the clock restarts from the current tick, so a long pause causes one flip and
    // not several.
    if (g_FrameTickCount > g_Room.caretClock + kCaretBlinkMs) {
        g_Room.caretVisible = g_Room.caretVisible ? 0 : 1;
        g_Room.caretClock = g_FrameTickCount;
    }
}
