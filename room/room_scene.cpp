/*
 * Runs the room scene as a state machine on g_Room.state, from the rules and lobby pages through
 * the deck page to the match intro. Room_Update drives a frame: it enters the scene if sceneInit
 * is set, reads input, lets Dispatch act on the state, then either leaves or draws. Page changes
 * are split by fades: one state waits for the transition fade to end, then sets the next state and
 * starts another fade. Handlers don't switch scenes directly but raise g_LeaveAsked, which
 * Room_Update acts on after dispatching.
 */
#include "room/room_scene.h"

#include <algorithm>

#include "board/field_info.h"
#include "campaign/campaign_flow.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/game_mode_button.h"
#include "frontend/help_line.h"
#include "frontend/room_state.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/tooltip.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unit_picker.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "online/chat.h"
#include "profile/coop_unlock_display.h"
#include "room/room_figures.h"
#include "room/room_entry.h"
#include "online/session_members.h"
#include "room/room_intro.h"
#include "room/lobby_list_page.h"
#include "room/room_match_start.h"
#include "room/room_member_lists.h"
#include "room/online_room_pages.h"
#include "room/room_joining.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_prep.h"
#include "room/room_field_lists.h"
#include "room/room_deck_page_draw.h"
#include "room/room_settings_page.h"
#include "room/room_random.h"
#include "room/room_run_options.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/default_game_mode.h"
#include "rules/starting_decks.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/unit_availability.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

// Read by Room_Enter to choose the way in and cleared at its end, so the next entry counts as a
// fresh one unless it is set again.
uint8_t g_RoomReturnFromOnlineMatch = 0;

namespace {

constexpr int kTitleOnlineRoom = 8;
constexpr int kTitleDeck = 9;
constexpr int kTitleIntro = 10;
constexpr int kTitleLobbyList = 15;
constexpr int kHelpChooseGameType = 48;
constexpr int kHelpDeckPrepare = 52;
constexpr int kHelpDeckReady = 57;
constexpr int kHelpSelectLobby = 65;
constexpr int kFadeFromBlack = 2;
constexpr int kFadeTilesOut = 6;
constexpr int kMusicRoom = 2;
constexpr int kMusicMatch = 0;
constexpr int kLeaveKicked = 4;

// Holds for one update: Room_Update clears it before dispatching and tests it afterwards, so a
// handler can finish its work before the room's windows are released.
bool g_LeaveAsked = false;
// The last state seen by the log. Room_Leave puts it back to -1, so a page is logged again after
// the scene is re-entered in the same state.
int32_t g_LoggedState = -1;

// The log tells when a page is shown and takes input (process tests wait on these lines).
void LogPageShown()
{
    const int32_t s = g_Room.state;
    if (s == g_LoggedState)
        return;
    g_LoggedState = s;
    switch (s) {
    case ROOM_RULES: Eng_DebugLog("Room: the rules page takes clicks\n"); break;
    case ROOM_DECK: Eng_DebugLog("Room: the deck page takes clicks\n"); break;
    case ROOM_INTRO: Eng_DebugLog("Room: the intro runs\n"); break;
    case ROOM_LOBBY_LIST: Eng_DebugLog("Room: the lobby list takes clicks\n"); break;
    default: break;
    }
}

// Concerns the transition fade between pages; ROOM_LEAVE waits for the separate screen fade
// instead.
bool FadeDone()
{
    return !g_TransitionFade.active;
}

int WideHelp()
{
    return g_ResolutionWidth - 265;
}

// Multiplies before dividing, so the margin scales in whole pixels: at width 1024 it is 10240 /
// 800 = 12, giving 1012.
int ScaledHelp()
{
    return g_ResolutionWidth - 10 * g_ResolutionWidth / 800;
}

void PlaceModeButtonOnline()
{
    if (CQZAGameModeButton* b = g_Room.gameModeButton)
        b->SetPosition(float(g_ResolutionWidth / 2 - 320), float(g_ResolutionHeight / 2 + 190));
}

// 220: forward from the rules page.
void ForwardFromRules()
{
    SRoomState& r = g_Room;
    if (g_LocalRoomFlag) {
        Room_ClearFieldChoiceList();
        r.state = ROOM_DECK_ENTER;
        Menu_SetMenuTitle(kTitleDeck);
        Menu_SetHelpLine(kHelpDeckPrepare, WideHelp());
        g_OnlineSession = false;
        r.countdownRunning = 0;
        // Seat 0 is left out. Seats that already have a controller keep it and their name; empty
        // ones (kind 0) become computers with a default name, before the deck page is prepared.
        for (size_t i = 1; i < g_Players.size(); ++i) {
            CInGamePlayer& p = g_Players[i];
            if (p.controllerKind != 0)
                continue;
            p.controllerKind = kControllerLocalCpu;
            Game_SetSlotDefaultName(int(i), p.encodedName);
            Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        }
        Room_PrepareDeckPage(g_LocalPlayer);
    } else {
        Menu_SetMenuTitle(kTitleOnlineRoom);
        Net_RefreshMemberFigures();
        PlaceModeButtonOnline();
        r.state = ROOM_HOST_ENTER;
        // Shown straight away, since the room itself is entered by a later update, once
        // ROOM_HOST_ENTER finds the fade finished.
        Room_DrawLoadingFrame();
        g_OnlineSession = true;
        r.countdownRunning = 0;
        r.matchUnderWay = 0;
    }
    // Both branches need this fade: the enter state just set waits for it to end before the page
    // takes over.
    Game_StartTransitionFade(kFadeTilesOut);
}

// 730: back out of the deck page.
void BackFromDeckPage()
{
    // A campaign stage has no rules page to go back to, so the campaign flow is moved on and the
    // room left; a free battle restarts the local setup.
    if (g_IsCampaignStage) {
        g_CampaignFlowState = 700;
        g_Game.sceneInit = 1;
        Story_AdvanceCampaignFlow();
        g_LeaveAsked = true;
        return;
    }
    RoomSetup_StartLocal(true);
}

// Called on every update of a waiting state and does nothing until the fade ends. Changing the
// state then stops further calls, so the switch happens once. The hover id is cleared so that an
// id from the old page is not carried into the new one.
void AfterFade(int next, int title, int help, int helpWidth)
{
    if (!FadeDone())
        return;
    g_Room.state = next;
    g_Room.hoverId = -1;
    Menu_SetMenuTitle(title);
    Menu_SetHelpLine(help, helpWidth);
    Game_StartTransitionFade(kFadeTilesOut);
}

// Handles one state per update. A state set here is dispatched on the next update, but drawing in
// the same update already uses it.
void Dispatch()
{
    SRoomState& r = g_Room;
    switch (r.state) {
    case ROOM_TO_RULES:
        if (FadeDone())
            RoomSetup_Enter(false);
        break;
    case ROOM_LEAVE:
        if (!g_ScreenFade.active)
            g_LeaveAsked = true;
        break;
    case 200: case 201: case 202: case 203: case 204: RoomSetup_Update(); break;
    case ROOM_RULES_BACK_LOCAL:
        RoomSetup_Update(); // the page keeps running, deaf to input, while the room fades out
        if (FadeDone()) {
            r.nextScene = SCENE_CAMPAIGN_SELECT;
            g_LeaveAsked = true;
        }
        break;
    case ROOM_RULES_ENTER:
        if (FadeDone())
            r.state = ROOM_RULES;
        break;
    case ROOM_RULES_FORWARD:
        if (FadeDone())
            ForwardFromRules();
        break;
    case ROOM_RULES_BACK_ONLINE:
        AfterFade(ROOM_LOBBY_LIST, kTitleLobbyList, kHelpSelectLobby, ScaledHelp());
        break;
    case ROOM_LOBBY_LIST: case 350: case 351: case 352: case ROOM_LOBBY_NOTICE: case 366:
        LobbyList_Update();
        break;
    case 360: case 361: case 363: case 365: case 3630: Room_UpdateJoining(); break;
    case ROOM_MEMBER_JOINED:
        if (FadeDone()) {
            Menu_SetMenuTitle(kTitleOnlineRoom);
            if (CQZAGameModeButton* b = r.gameModeButton)
                b->SetAnimatedFlip(0);
            PlaceModeButtonOnline();
            r.state = ROOM_MEMBER;
            // In the calls here the first argument is true on the host's paths and the second when
            // returning from a match. This is the one call that passes on secondOnlineFlag.
            Net_EnterRoom(false, false, g_MatchState.secondOnlineFlag != 0);
            Game_StartTransitionFade(kFadeTilesOut);
        }
        break;
    case 500: case 501: case 502: case 503: OnlineRoom_UpdateHost(); break;
    case ROOM_HOST_ENTER:
        if (FadeDone()) {
            r.state = ROOM_HOST;
            Net_EnterRoom(true, false, false);
        }
        break;
    case ROOM_HOST_TO_DECKS: AfterFade(ROOM_DECK_ENTER, kTitleDeck, kHelpDeckPrepare, WideHelp()); break;
    // Reaches the same list as ROOM_RULES_BACK_ONLINE but with the help line for choosing a game
    // type.
    case ROOM_HOST_TO_LIST: AfterFade(ROOM_LOBBY_LIST, kTitleLobbyList, kHelpChooseGameType, ScaledHelp()); break;
    case 600: case 601: case 602: case 603: case 604:
        if (OnlineRoom_UpdateMember())
            g_LeaveAsked = true;
        break;
    case ROOM_MEMBER_TO_DECKS: AfterFade(ROOM_DECK_ENTER, kTitleDeck, kHelpDeckPrepare, WideHelp()); break;
    case ROOM_MEMBER_LEFT:
        if (FadeDone()) {
            r.stateTimer = 0;
            // Leave reason 1 goes straight to the list; other reasons pass through the notice
            // first.
            r.state = r.leaveReason == 1 ? ROOM_LOBBY_LIST : ROOM_LOBBY_NOTICE;
            Game_StartTransitionFade(kFadeTilesOut);
        }
        break;
    case ROOM_DECK: Room_UpdateDeckPage(); break;
    case ROOM_DECK_ENTER:
        // Input reaches the deck page once the fade is over; until then the page is drawn but not
        // updated.
        if (FadeDone())
            r.state = ROOM_DECK;
        break;
    case ROOM_MATCH_STARTED:
        if (FadeDone()) {
            r.state = ROOM_INTRO_ENTER;
            Menu_SetMenuTitle(kTitleIntro);
            Menu_SetHelpLine(kHelpDeckReady, WideHelp());
            Game_StartTransitionFade(kFadeTilesOut);
        }
        break;
    case ROOM_DECK_BACK:
        if (FadeDone())
            BackFromDeckPage();
        break;
    case ROOM_INTRO:
        if (Room_UpdateIntro())
            g_LeaveAsked = true;
        break;
    case ROOM_INTRO_ENTER:
        if (FadeDone()) {
            r.state = ROOM_INTRO;
            // Room_Update raises the timer after dispatching, so the first intro update sees 1,
            // not 0.
            r.stateTimer = 0;
            Snd_PlayMusic(kMusicMatch, true);
        }
        break;
    default: break;
    }
}

void UpdateChat()
{
    // Chat runs on the host and member pages (500 to 607), the deck page and the intro of an
    // online session. Elsewhere typing is switched off, so a line begun on one page cannot leave
    // Escape bound to the chat on a page without it.
    const int s = g_Room.state;
    if (!g_OnlineSession) {
        g_Chat.typing = false;
        return;
    }
    if (s >= 500 && s <= 607)
        Net_UpdateChat(0, false);
    else if (s == ROOM_DECK || s == ROOM_DECK_ENTER)
        Net_UpdateChat(0, true);
    else if (s == ROOM_MATCH_STARTED || s == ROOM_INTRO || s == ROOM_INTRO_ENTER)
        Net_UpdateChat(0, false);
    else
        g_Chat.typing = false;
}

void CreateFilterWindows()
{
    // The windows start with empty entry lists and live until Room_Leave releases them.
    SRoomState& r = g_Room;
    r.fieldFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_FIELDS, 12);
    r.eventFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_EVENTS, 8);
    r.fieldFilterWindow->SetConfirmButtonShown(false);
    r.eventFilterWindow->SetConfirmButtonShown(false);
}

void EnterOnline()
{
    SRoomState& r = g_Room;
    Menu_SetMenuTitle(kTitleLobbyList);
    Net_ClearChat();
    r.lobbyPassword.clear();
    g_OnlineSession = true;
    g_MatchState.secondOnlineFlag = 0;
    // No seat and no host role yet: the player is looking at the lobby list, so values left from
    // an earlier match must not survive.
    g_LocalPlayer = -1;
    g_IsMatchHost = 0;
    g_MatchFieldNumber = 0;
    g_RoomBoardEvents.on = 0;
    Game_ReleasePlayerRecords(g_Players, true);
    Room_ClearMemberList();
    Room_ReadOnlineRecord();
    r.state = ROOM_LOBBY_LIST;
    r.stateTimer = 0;
    Menu_SetHelpLine(kHelpSelectLobby, ScaledHelp());
    // Being kicked out of a match fades in from black; other arrivals use the tile fade. This
    // reads the leave reason of the previous visit, which Room_Enter clears after this call.
    if (g_Game.previousSceneId == SCENE_MATCH && r.leaveReason == kLeaveKicked)
        Game_StartScreenFade(kFadeFromBlack);
    else
        Game_StartTransitionFade(kFadeTilesOut);
}

void EnterCampaign()
{
    SRoomState& r = g_Room;
    // Saves the mode Room_Enter has just settled on before the stage forces the standard one; a
    // later entry consults the remembered mode.
    g_RoomRememberedGameMode = g_GameMode;
    g_GameMode = GameModeStandard;
    g_LocalPlayer = 0;
    g_IsMatchHost = 1;
    // The stage's field and seats: its hero (or the player's own unit when it names none) and its
    // three computer opponents.
    g_MatchFieldNumber = g_CampaignStageField;
    g_RoomBoardEvents.on = 0;
    g_OnlineSession = false;
    // The reset must come before the seats are filled, or it would wipe the units and names set
    // below.
    Room_ResetPlayerRecords(4);
    CInGamePlayer& local = g_Players[0];
    local.controllerKind = kControllerLocalHuman;
    // A stage unit of 0 means no hero is named, and the profile's unit plays instead.
    local.unitId = g_CampaignStageUnits[0] != 0 ? g_CampaignStageUnits[0] : g_ProfileUnitId;
    for (size_t i = 1; i < g_Players.size() && i < 4; ++i)
        g_Players[i].unitId = g_CampaignStageUnits[i];
    for (int k = 0; k < 10; ++k)
        local.encodedName[k] = g_SaveData.PlayerName[k];
    Game_MakePlayerNameText(local.nameText, local.encodedName, 1.0f);
    for (size_t i = 1; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind != 0)
            continue;
        p.controllerKind = kControllerLocalCpu;
        // Unit 20018 goes by the name of 20017 while keeping its own unit id, which the deck below
        // is built from.
        Game_SetCpuPlayerName(p.unitId == 20018 ? 20017 : p.unitId, p.encodedName);
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        Rule_BuildStartingDeck(p.unitId, p.deck, 10, -1);
    }
    Room_PrepareDeckPage(0);
    // The deck page offers the player's last unit; a stage with a hero plays it.
    if (const int32_t hero = g_CampaignStageUnits[0]; hero != 0) {
        // If the hero is not in the picker's list, the picker's index stays as prepared, but the
        // seat still gets the hero's id.
        for (size_t i = 0; i < r.units.size(); ++i)
            if (r.units[i].unitId == hero)
                r.unitIndex = int32_t(i);
        local.unitId = hero;
    }
    Eng_DebugLog("Room: stage %d seats units %d, %d, %d, %d, field %d\n", g_CampaignStageId, g_Players[0].unitId,
                 g_Players[1].unitId, g_Players[2].unitId, g_Players[3].unitId, g_MatchFieldNumber);
    r.state = ROOM_DECK_ENTER;
    Room_RefreshSavedDeckFlags();
    Game_StartTransitionFade(kFadeFromBlack);
    Menu_SetHelpLine(kHelpDeckPrepare, WideHelp());
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(kTitleDeck);
}

void EnterAfterOnlineMatch()
{
    SRoomState& r = g_Room;
    // Tops the seats up to four: with two players left after a match, two reset records are added.
    // Existing records are kept.
    while (g_Players.size() < 4) {
        g_Players.emplace_back();
        Game_ResetPlayerRecord(g_Players.back());
    }
    Menu_SetMenuTitle(kTitleOnlineRoom);
    PlaceModeButtonOnline();
    if (g_GameMode == -1)
        g_GameMode = Game_GetDefaultGameMode();
    g_OnlineSession = true;
    g_MatchState.secondOnlineFlag = 0;
    // The host role carried over from the match decides which page opens. Fades are not awaited
    // here; the room's page is active at once.
    if (g_IsMatchHost) {
        r.state = ROOM_HOST;
        Net_EnterRoom(true, true, false);
    } else {
        r.state = ROOM_MEMBER;
        if (CQZAGameModeButton* b = r.gameModeButton)
            b->SetAnimatedFlip(0);
        Net_EnterRoom(false, true, false);
    }
}

} // namespace

void Room_Enter()
{
    SRoomState& r = g_Room;
    // Latched at the start because the whole entry depends on it and the global is cleared at the
    // end.
    const bool returning = g_RoomReturnFromOnlineMatch != 0;
    r.browserResults = nullptr;
    r.hoverId = -1;
    r.frameCounter = 0;
    r.collectionPage = 0;
    r.nextScene = SCENE_ROOM;
    r.startIssued = 0;
    r.matchUnderWay = 0;
    r.unitIndex = 0;
    r.kickedSlot = -1;
    r.countdownRunning = 0;
    r.resetLobbyFields = 0;
    if (!(g_GameMode == GameModeCoopBoss && returning)) {
        Room_BuildFieldList();
        Room_BuildFieldEventList();
    }
    r.input = SInputState();
    r.statsReady = 0;
    r.popup.reset();
    r.eventsOnBeforeCoop = 1;
    // The standard face plays the current event's mode, as it is now: the event may have become
    // current after the remembered mode was taken (the statistics arrive after the start-up, the
    // main menu's entry makes the event current), on the way to the local room as to the online
    // one.
    if (g_Game.previousSceneId == SCENE_CAMPAIGN_SELECT || (!returning && !g_LocalRoomFlag))
        g_GameMode = g_RoomRememberedGameMode == GameModeCoopBoss ? GameModeCoopBoss : Game_GetDefaultGameMode();
    r.gameModeButton = g_GameModeButton.get();
    if (CQZAGameModeButton* b = r.gameModeButton) {
        b->Load();
        // At 800 by 600 this gives 444 and 462: the button's offset plus a margin of 10 that grows
        // with the resolution.
        b->SetPosition(float(g_ResolutionWidth - 346 - 10 * g_ResolutionWidth / 800),
                       float(g_ResolutionHeight - 128 - 10 * g_ResolutionHeight / 600));
    } else {
        // Without the button there is no way to flip the mode here, so both the current and the
        // remembered mode fall back to the default.
        g_GameMode = Game_GetDefaultGameMode();
        g_RoomRememberedGameMode = g_GameMode;
    }
    CreateFilterWindows();
    std::fill(std::begin(r.sortState), std::end(r.sortState), 0);
    Room_ResetSavedDeckFlags();
    if (returning) {
        EnterAfterOnlineMatch();
    } else {
        r.memberFieldFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_FIELDS, 12);
        r.memberEventFilterWindow = std::make_unique<RandomFilterWindow>(std::vector<SRandomFilterEntry>(), RANDOM_FILTER_EVENTS, 8);
        r.memberFieldFilterWindow->SetConfirmButtonShown(false);
        r.memberEventFilterWindow->SetConfirmButtonShown(false);
        r.eventsOn = 1;
        g_RoomBoardEvents.first = g_RoomBoardEvents.second = g_RoomBoardEvents.third = 0;
        // The local flag is tested first, so the campaign flag has no say in an online entry.
        if (!g_LocalRoomFlag)
            EnterOnline();
        else if (g_IsCampaignStage)
            EnterCampaign();
        else {
            RoomSetup_StartLocal(false);
            RoomSetup_Enter(false);
        }
    }
    // Cleared after the entry paths have run, since EnterOnline picks its fade from the old value.
    r.leaveReason = 0;
    r.nameFieldActive = r.passwordFieldActive = r.caretVisible = 0;
    r.joinError = 0;
    r.selectedLobby = -1;
    r.pickerLocked = 0;
    // The co-op display follows the game mode the path has settled on (the one remembered when
    // coming from the campaign select, mode 0 in a campaign).
    if (g_GameMode == GameModeCoopBoss && !returning) {
        Profile_BuildCoopUnlockPanels();
        // A negative field number means none is chosen; the animation then starts on field 0
        // instead of using a negative index.
        Board_ResetFieldAnimation(std::max(g_MatchFieldNumber, 0), 0);
    } else if (g_GameMode == GameModeCoopBoss) {
        // Back from a co-op match online: the boss's fields again, from the first.
        Room_BuildFieldChoiceList();
        if (r.fieldFilterWindow)
            r.fieldFilterWindow->SetEntries(g_FieldEntries);
        // An empty choice list falls back to field 0, which keeps front() from being called on an
        // empty vector.
        g_MatchFieldNumber = g_FieldChoices.empty() ? 0 : g_FieldChoices.front();
        Room_ApplyFieldEvents(g_MatchFieldNumber);
        Board_ResetFieldAnimation(std::max(g_MatchFieldNumber, 0), 0);
        Profile_BuildCoopBossCaption();
    }
    // Coming from the campaign select, the music already playing goes on undisturbed.
    if (g_Game.previousSceneId != SCENE_CAMPAIGN_SELECT)
        Snd_PlayMusic(kMusicRoom, true);
    // Marks the entry as done; left set, it would make Room_Update enter the room again on the
    // next frame.
    g_Game.sceneInit = 0;
    g_RoomReturnFromOnlineMatch = 0;
    g_RoomRandomFieldFlag = 0;
    std::fill(std::begin(g_RoomSavedFieldEvents), std::end(g_RoomSavedFieldEvents), int16_t(0));
}

void Room_Leave()
{
    SRoomState& r = g_Room;
    r.eventFilterWindow.reset();
    r.fieldFilterWindow.reset();
    r.memberFieldFilterWindow.reset();
    r.memberEventFilterWindow.reset();
    r.dailyChallengeWindow.reset();
    r.selectedLobby = -1;
    // Part of the reset for the next visit, along with the windows released above and the lobby
    // selection.
    g_LoggedState = -1;
    Game_SwitchScene(r.nextScene);
    Story_AdvanceCampaignFlow();
    g_Game.sceneInit = 1;
    // A seeded run's match starts from its seed, whatever the intro drew meanwhile.
    uint32_t seed = 0;
    if (r.nextScene == SCENE_MATCH)
        Room_ApplyRunSeed(seed);
    // Reseeds the room's own generator and leaves g_Random and the C library's generator as
    // Room_ApplyRunSeed seeded them.
    Room_SeedRandomFromClock();
}

void Room_Update()
{
    SRoomState& r = g_Room;
    g_LeaveAsked = false;
    // A widget hovered in this update shows the shared tooltip again.
    if (g_SharedTooltip)
        g_SharedTooltip->Hide();
    // Entry runs before input is read, because Room_Enter replaces r.input with a blank state.
    if (g_Game.sceneInit)
        Room_Enter();
    Game_ReadMouseState(r.input);
    Game_ReadKeyboardState(r.input);
    Menu_UpdatePointer(r.input);
    if (r.input.keyEscape == INPUT_PRESSED && g_Chat.typing) {
        Net_ClearChatInput();
        Snd_PlayEffect(2);
    }
    Dispatch();
    LogPageShown();
    UpdateChat();
    // A single update adds at most 25 ms, so a 100 ms stall moves the countdown by 25 and cannot
    // jump it to its end. Dispatch sees the new value on the next update.
    if (r.countdownRunning)
        r.countdownElapsed += std::min(g_FrameDeltaMs, 25.0f);
    // Wraps to 1, not 0, so after the first update the counter stays within 1..10000 unless a
    // handler resets it.
    if (++r.frameCounter > 10000)
        r.frameCounter = 1;
    ++r.stateTimer;
    // The update that leaves draws nothing, as the room's windows have just been released.
    if (g_LeaveAsked)
        Room_Leave();
    else if (Menu_IsDrawingUpdate())
        Room_Draw();
    // Fades advance after dispatch and drawing, on leaving updates too, so a handler's FadeDone
    // test sees the progress made by the previous update.
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
    Menu_UpdateSnowfall(g_Snowfall);
}

void Room_Draw()
{
    // Once the scene has been switched to the match, the room must not paint over it.
    if (g_Game.sceneId == SCENE_MATCH)
        return;
    // If the frame cannot begin, nothing is drawn and Menu_EndSceneFrame is skipped, keeping the
    // two calls paired.
    if (!Menu_BeginSceneFrame(0xff5599ddu))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xffffffffu, 0xffffe6c8u, 0xffffc896u, 0xffffe1c8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, H);
    // The state is read once, and the page is chosen from it in the first branch that matches.
    // States that match none get the background and the shared layers.
    const int s = g_Room.state;
    if (s == ROOM_TO_RULES || s == ROOM_LEAVE || (s >= 350 && s <= 366) || s == ROOM_LOBBY_LIST ||
        (s >= 360 && s <= 365) || s == 3630) {
        // A local room has no lobby list, so these states show the plain background while fading.
        if (!g_LocalRoomFlag)
            LobbyList_Draw();
    } else if ((s >= 200 && s <= 205) || s == ROOM_RULES_ENTER || s == ROOM_RULES_FORWARD || s == ROOM_RULES_BACK_ONLINE) {
        RoomSetup_Draw();
    } else if (s >= 500 && s <= 506) {
        OnlineRoom_DrawHost();
    } else if (s >= 600 && s <= 607) {
        OnlineRoom_DrawMember();
    } else if (s == ROOM_DECK || s == ROOM_DECK_ENTER || s == ROOM_DECK_BACK) {
        Room_DrawDeckPage();
    } else if (s == ROOM_INTRO || s == ROOM_INTRO_ENTER) {
        Room_DrawIntro();
    }
    // The order sets the layers: the transition fade covers the page, title and help line, while
    // the card preview, unit picker and chat stay above it. The screen fade covers those as well,
    // and the pointer and tooltip come last so they remain visible.
    Menu_DrawTitleHeader(true);
    Menu_DrawHelpLine();
    Game_DrawTransitionFade();
    if (s == ROOM_DECK)
        Room_DrawDeckCardPreview();
    Menu_DrawUnitPicker();
    // The deck page is missing here although UpdateChat serves it, so this call draws no chat over
    // that page.
    if (g_OnlineSession && ((s >= 500 && s <= 607) || s == ROOM_MATCH_STARTED || s == ROOM_INTRO || s == ROOM_INTRO_ENTER))
        Net_DrawChat(0);
    Game_DrawScreenFade();
    Menu_DrawPointer();
    if (g_SharedTooltip && g_SharedTooltip->IsVisible())
        g_SharedTooltip->Draw();
    Menu_EndSceneFrame();
}

void Room_DrawLoadingFrame()
{
    // A frame of its own, drawn from inside Dispatch. It is skipped when the sheet is not loaded,
    // leaving the previous picture. At 800 by 600 the image fills x 200 to 600 and y 250 to 350.
    CTexture* sheet = g_Room.sheets[5];
    if (!sheet || !Menu_BeginSceneFrame(0))
        return;
    const int x = g_ResolutionWidth / 2 - 200, y = g_ResolutionHeight / 2 - 50;
    sheet->DrawRect(x, y, x + 400, y + 100, 0.0f, 250, 600, 650, 700, 0xffffffffu, BLEND_ALPHA);
    Menu_EndSceneFrame();
}

void Room_ShowListNotice()
{
    // After a kick the current state stays as it is, and this notice does not replace it.
    if (g_Room.leaveReason == kLeaveKicked)
        return;
    g_Room.state = ROOM_LOBBY_NOTICE;
    g_Room.frameCounter = 0;
    Menu_SetMenuTitle(kTitleLobbyList);
}
