/*
 * Connects the match code to the seasonal, event, shop, chat, online, campaign and settings code
 * by handing it function pointers, so that the match reaches them through tables of calls. The
 * installing function fills a local table for each larger subject and passes it to that subject's
 * setter; smaller subjects go to their setter directly. Where no function fits as it stands, a
 * lambda adapts one or reads a global. These lambdas capture nothing and look at the globals when
 * they are called, so the match sees the state of that moment and not of the installation. Two
 * local helpers serve the settings menu and the help line.
 */
#include "shell/startup/match_services.h"

#include "campaign/campaign_flow_stub.h"
#include "campaign/campaign_stage_stub.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/mouse_pointer.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/candy_services_stub.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/game_event_stub.h"
#include "ingame_events/match_event_creation.h"
#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_launcher.h"
#include "ingame_events/minigame_outcome.h"
#include "ingame_events/snow_castle_event_stub.h"
#include "match/area_select_calls.h"
#include "match/campaign_stage_rules.h"
#include "match/card_select_calls.h"
#include "match/coop_boss_action_calls.h"
#include "match/coop_boss_turn_calls.h"
#include "match/help_line_calls.h"
#include "match/match_chat_calls.h"
#include "match/match_event_calls.h"
#include "match/match_result_handover.h"
#include "match/minigame_calls.h"
#include "match/online_match_calls.h"
#include "match/pet_inventory_calls.h"
#include "match/results_title.h"
#include "match/seasonal_event_rules.h"
#include "match/settings_menu_calls.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/coop_profile_calls.h"
#include "match/state/minigame_base.h"
#include "matchview/effect_sequence_kinds.h"
#include "match/leave_match_scene.h"
#include "online/chat.h"
#include "online/match_host_change.h"
#include "online/match_members.h"
#include "online/match_upkeep_protocol.h"
#include "online/match_session_stub.h"
#include "online/online_match_stub.h"
#include "online/resume_snapshot.h"
#include "profile/coop_profile_stub.h"
#include "profile/match_result_stub.h"
#include "profile/results_prepare_stub.h"
#include "room/room_members_stub.h"
#include "seasonal/coop_boss_actions_stub.h"
#include "seasonal/coop_boss_controller_stub.h"
#include "seasonal/coop_boss_script_stub.h"
#include "frontend/screen_records.h"
#include "shell/base/input_records.h"
#include "shell/screens/settings_screen.h"
#include "shell/seasonal_event_stub.h"
#include "shell/startup/event_label_buttons.h"
#include "shop/pet_inventory_stub.h"

namespace {

// The settings menu over the paused match: its own input and its choices. The match updates the
// screen fade itself, and the menu's snowfall is only drawn on the settings scene.
void UpdateSettingsOverMatch()
{
    // The mouse and keyboard go into the menu's input record before the pointer is updated from
    // that record; in the other order the pointer would work from the previous frame's input.
    SSettingsScreen& s = g_SettingsScreen;
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);
    // In any other sub-state the input is still read and the pointer still updated, but no choice
    // is applied.
    if (s.subState == SETTINGS_ACTIVE)
        Game_ApplySettingsInput();
}

// Looks the id up with find, so an unknown id gives an empty string and adds no entry to the table
// of texts.
std::string HelpText(int id)
{
    const auto it = g_HelpLine.helpTexts.find(id);
    return it == g_HelpLine.helpTexts.end() ? std::string() : it->second;
}

} // namespace

void Game_InstallMatchServices()
{
    // The braces fill this table by position, so the functions must stand in the order the table
    // declares them. Two of the same signature could change places without a compile error. The
    // same holds for the other tables filled in braces below.
    Match_SetCoopBossQueries({&Season_IsCoopBossIndex, &Season_ListCoopBossPlayers, &Season_GetCoopBossCard});
    // Filled by name, so the order of these lines is free. A call added to the struct needs its
    // own line here, or it keeps whatever value the struct starts with.
    SCoopProfileCalls profile;
    profile.hasCoopUnlock = &Profile_HasCoopUnlock;
    profile.deckPoints = &Profile_GetCoopDeckPoints;
    profile.deckPointCost = &Profile_GetCoopDeckPointCost;
    profile.isCardAllowedInCoopDeck = &Profile_IsCardAllowedInCoopDeck;
    profile.defaultCoopDeck = &Profile_GetDefaultCoopDeck;
    // This call and the next set and clear one global flag, which lets the match change it without
    // naming it.
    profile.unit10024Defeated = [] { g_Unit10024Defeated = 1; };
    profile.clearUnit10024Defeated = [] { g_Unit10024Defeated = 0; };
    profile.applyCoopAbilities = &Profile_ApplyCoopAbilities;
    profile.initCoopCooldowns = &Profile_InitCoopCooldowns;
    profile.countDownRoleCooldowns = &Profile_CountDownRoleCooldowns;
    profile.refreshCoopUnlockPanel = &Profile_RefreshCoopUnlockPanel;
    Match_SetCoopProfileCalls(profile);
    Match_SetMatchResultReceiver(&Profile_SetMatchResult);

    SCoopBossTurnCalls boss;
    boss.startRound = &Season_StartCoopBossRound;
    boss.clearRoundFlag = &Season_ClearCoopBossRoundFlag;
    boss.resetTurnPlan = &Season_ResetCoopTurnPlan;
    boss.createBosses = &Season_CreateCoopBosses;
    // The boss is looked up by its index at each call and no pointer to it is kept here, so bosses
    // may be created anew between calls. An index that yields no boss does nothing.
    boss.startTurnActions = [](int32_t bossIndex) {
        if (CCoopBoss* unit = Season_GetCoopBossUnit(bossIndex))
            unit->StartTurnActions();
    };
    boss.clearPendingTargets = &Season_ClearCoopPendingTargets;
    boss.flushActions = &Season_FlushCoopBossActions;
    boss.defeatBoss = &Season_DefeatCoopBoss;
    boss.battleOutcome = &Season_GetCoopBattleOutcome;
    boss.score = &Season_GetCoopBossScore;
    boss.reportResultAchievements = &Season_ReportCoopResultAchievements;
    Match_SetCoopBossTurnCalls(boss);

    SCoopBossActionCalls bossActions;
    // The boss type is read from the controller when the name is asked for, so a boss chosen after
    // the installation is named correctly.
    bossActions.bossName = [] { return Season_GetCoopBossTypeName(g_CoopBossController.bossType); };
    bossActions.actionCard = &Season_GetCoopBossActionCard;
    bossActions.actionName = &Season_GetCoopBossActionName;
    bossActions.canAct = &Season_CanCoopBossAct;
    bossActions.focusBoss = &Season_FocusCoopBoss;
    bossActions.markActionArea = &Season_MarkCoopBossActionArea;
    bossActions.clearActionArea = &Season_ClearCoopBossActionArea;
    bossActions.executeAction = &Season_ExecuteCoopBossAction;
    bossActions.pickTarget = &Season_PickCoopBossTarget;
    bossActions.finishAction = &Season_FinishCoopBossAction;
    bossActions.markAction = &Season_MarkCoopBossAction;
    bossActions.unmarkAction = &Season_UnmarkCoopBossAction;
    bossActions.clearStatus = &Season_ClearCoopBossStatus;
    Match_SetCoopBossActionCalls(bossActions);
    // The match asks with a bare event id; the id is turned into the event here, anew for each
    // query.
    Match_SetSeasonalEventStageQuery([](int32_t eventId) { return Season_IsEventStageReached(Season_GetEventById(eventId)); });

    SMatchEventCalls events;
    events.createMatchEvents = &Evt_CreateMatchEvents;
    events.initPartyItems = &Evt_InitPartyItems;
    events.canStartSnowballFight = &Evt_CanStartSnowballFight;
    events.queueCandyHandout = &Evt_QueueCandyHandout;
    // Without a snow castle event the bonus is 0, so the match can ask for it without first
    // finding out whether there is such an event.
    events.snowCollectBonus = [] {
        const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent();
        return event ? int32_t(Evt_GetSnowCollectBonus(*event)) : 0;
    };
    Match_SetMatchEventCalls(events);
    Match_SetCardSelectCalls({&Evt_StartCardSelect, &Evt_IsCardSelectActive, &Evt_GetCardSelectIndex});
    Match_SetMinigameAbort(&Evt_AbortMatchMinigames);
    Match_SetAreaSelectCalls({&Evt_StartAreaSelect, &Evt_IsAreaSelectActive, &Evt_GetAreaSelectPicks});
    // Here the supply runs the other way: the event code receives a function of the shell, which
    // makes its label buttons.
    Evt_SetEventButtonMaker(&Game_MakeEventLabelButton);
    // The three calls follow a launch through its life: start it with a game, update it, and ask
    // whether it is still active.
    Match_SetMinigameLaunchCalls({&Evt_StartMinigameLaunchWithGame, &Evt_UpdateMinigameLaunch, &Evt_IsMinigameLaunchActive});
    Minigame_SetOutcomeRule(&Evt_ApplyMinigameOutcome);
    Match_SetPetInventoryCalls({&Shop_ReleasePetGraphics, &Shop_RefreshSteamInventory});
    Match_SetCampaignStageRules(&Story_ApplyStageRules);
    Match_SetResultsTitleCall(&Menu_SetMenuTitle);
    Match_SetResultsTitleDrawCall(&Menu_DrawTitleHeader);

    SMatchChatCalls chat;
    chat.relayout = &Net_RelayoutChat;
    chat.countLines = &Net_CountChatLines;
    chat.open = &Net_OpenChat;
    chat.update = &Net_UpdateChat;
    chat.close = &Net_CloseChat;
    chat.isTyping = [] { return g_Chat.typing; };
    chat.clearInput = &Net_ClearChatInput;
    // A hidden chat never counts as being under the pointer, and its rectangle is then not tested
    // at all. Only the text rectangle is asked about, not the other parts of the chat.
    chat.isPointerOverText = [](const SInputState& input) {
        return !g_Chat.hidden && Net_IsMouseInChatRect(input, ChatRectText);
    };
    chat.scrollToNewest = &Net_ScrollChatToNewest;
    chat.scrollByWheel = &Net_ScrollChatByWheel;
    chat.addSystemMessage = [](const std::string& key) { Net_AddSystemChatMessage(key); };
    Match_SetChatCalls(chat);

    SOnlineMatchCalls online;
    // This call and the next hand different handlers to the same setter of the lobby, so the one
    // called last decides where changes of the member count are reported.
    online.watchLobbyMembers = [] { g_SteamLobby.SetMemberCountCallback(Net_OnLobbyMembersChanged); };
    online.watchRoomMembers = [] { g_SteamLobby.SetMemberCountCallback(Net_OnRoomMemberCountChanged); };
    // Takes the snapshot that lies in the room state at the moment of the call, so it has to be in
    // place there by then.
    online.applyResumeSnapshot = [] { Net_ApplyResumeSnapshot(g_RoomState.snapshot); };
    online.applySeatTakeover = &Net_ApplySeatTakeover;
    online.localMember = &Net_GetLocalMember;
    online.memberRecordOfSlot = &Net_MemberRecordOfSlot;
    online.pollMembersAndSeats = &Net_PollMatchMembersAndSeats;
    online.syncLobbyOwner = &Net_SyncMatchLobbyOwner;
    online.readHostLoadConfirmations = &Net_ReadHostLoadConfirmations;
    online.readClientLoadNotes = &Net_ReadClientLoadNotes;
    online.announceSeatTakeover = &Net_AnnounceSeatTakeover;
    online.sendSeatAnswer = &Net_SendSeatAnswerToMembers;
    online.sendSeatRefusal = &Net_SendSeatRefusal;
    online.sendSnapshotsToJoiningMembers = &Net_SendSnapshotsToJoiningMembers;
    online.updateHeartbeat = &Net_UpdateMatchHeartbeat;
    // The count is a plain variable, so a lambda reads it; each call gives its current value.
    online.onlineMatchCount = [] { return g_OnlineMatchCount; };
    // Reading the id also consumes it: with 7 pending, the first call gives 7 and the next gives 0
    // until another id is stored. The copy has to be made before the clearing, or 0 would be
    // returned each time.
    online.takePendingSessionId = [] {
        const uint16_t id = g_PendingSessionId;
        g_PendingSessionId = 0;
        return id;
    };
    online.endMatchSession = &Net_EndMatchSession;
    online.restoreRoomSetup = &Net_RestoreRoomSetup;
    online.reportMatchStats = &Match_ReportOnlineMatchStats;
    Match_SetOnlineMatchCalls(online);

    SLeaveMatchHandOver handOver;
    // Tests the open flag first, so a match can be left with or without the menu open.
    handOver.closeSettingsMenu = [] {
        if (g_SettingsMenuOpen)
            Game_CloseSettingsMenu();
    };
    handOver.prepareMatchResults = Results_PrepareMatchResults;
    handOver.updateRoomMembers = Room_UpdateMembers;
    handOver.advanceCampaignFlow = Story_AdvanceCampaignFlow;
    Match_SetLeaveMatchHandOver(handOver);

    SSettingsMenuCalls settings;
    settings.isOpen = &Game_IsSettingsMenuOpen;
    settings.open = &Game_OpenSettingsMenu;
    // Writes to the input record that UpdateSettingsOverMatch passes to the mouse reader, so the
    // reader finds this value at its next call unless something else writes there in between.
    settings.holdOpeningClick = [] { g_SettingsScreen.input.leftButton = 2; };
    settings.update = &UpdateSettingsOverMatch;
    settings.draw = &Game_DrawSettingsScene;
    // Goes straight to the closing function, without the test of the open flag that the
    // hand-over's call above makes.
    settings.close = &Game_CloseSettingsMenu;
    Match_SetSettingsMenuCalls(settings);
    SHelpLineCalls helpLine;
    // The match chooses only the id of the text; the other two arguments are the same for every
    // line it shows.
    helpLine.show = [](int id) { Menu_SetHelpLine(id, -1, 0); };
    helpLine.draw = &Menu_DrawHelpLine;
    helpLine.text = &HelpText;
    Match_SetHelpLineCalls(helpLine);
    // The effect sequences the match runs, whether or not it is drawn.
    View_InstallEffectSequenceKinds();
}
