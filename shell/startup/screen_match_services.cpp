/*
 * Supplies the match with what it needs from the profile, results, shop, campaign, room and
 * settings screens, mostly as tables of function pointers filled here and handed over by setters.
 * The entries run later, when the match calls them, and read globals such as the settings screen
 * and the transport object at that moment. While the settings menu lies over a match, its update
 * entry reads input into the menu's own record and then applies the choices. A separate function
 * applies the snapshot kept in the room's state.
 */
#include "shell/startup/layer_match_services.h"

#include <string>

#include "campaign/campaign_flow.h"
#include "campaign/stage_board_events.h"
#include "frontend/help_line.h"
#include "frontend/main_menu_rewards.h"
#include "frontend/room_state.h"
#include "frontend/screen_records.h"
#include "frontend/title_header.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/campaign_stage_rules.h"
#include "match/help_line_calls.h"
#include "match/leave_match_scene.h"
#include "match/match_result_handover.h"
#include "match/online_match_calls.h"
#include "match/pet_inventory_calls.h"
#include "match/results_title.h"
#include "match/settings_menu_calls.h"
#include "match/state/coop_profile_calls.h"
#include "online/resume_snapshot.h"
#include "online/steam/steam_network.h"
#include "profile/coop_icons.h"
#include "profile/coop_profile_stub.h"
#include "profile/coop_progression.h"
#include "profile/coop_unlock_display.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_match.h"
#include "profile/results/results_score.h"
#include "room/room_members.h"
#include "room/room_session_lifecycle.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/input_records.h"
#include "shell/screens/settings_screen.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"

namespace {

// The settings menu over the paused match: its own input and its choices. The match updates the
// screen fade itself, and the menu's snowfall is only drawn on the settings scene.
void UpdateSettingsOverMatch()
{
    // The order matters: mouse and keyboard are read first, so that the pointer and the choices
    // work on this frame's input. Input and pointer are updated in any sub-state, but choices are
    // applied only in SETTINGS_ACTIVE.
    SSettingsScreen& s = g_SettingsScreen;
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);
    if (s.subState == SETTINGS_ACTIVE)
        Game_ApplySettingsInput();
}

std::string HelpText(int id)
{
    // Looks the id up with find, because operator[] would add an empty entry for an unknown id;
    // such an id gives an empty text instead.
    const auto it = g_HelpLine.helpTexts.find(id);
    return it == g_HelpLine.helpTexts.end() ? std::string() : it->second;
}

} // namespace

void Game_InstallScreenMatchServices()
{
    g_CoopRewardDiceNotice = &Results_QueueCoopDiceNotice;
    SCoopProfileCalls profile;
    profile.hasCoopUnlock = &Profile_HasCoopUnlock;
    profile.deckPoints = &Profile_GetCoopDeckPointBudget;
    profile.deckPointCost = &Profile_GetCoopDeckPointCost;
    profile.isCardAllowedInCoopDeck = &Profile_IsCardAllowedInCoopDeck;
    profile.defaultCoopDeck = &Profile_GetDefaultCoopDeck;
    // The flag is a plain global that this entry sets to 1 and the next one sets back to 0;
    // setting it twice changes nothing.
    profile.unit10024Defeated = [] { g_Unit10024Defeated = 1; };
    profile.clearUnit10024Defeated = [] { g_Unit10024Defeated = 0; };
    profile.applyCoopAbilities = &Profile_ApplyCoopAbilities;
    profile.initCoopCooldowns = &Profile_InitCoopCooldowns;
    profile.countDownRoleCooldowns = &Profile_CountDownRoleCooldowns;
    profile.refreshCoopUnlockPanel = [] { Profile_RefreshCoopUnlockDisplay(false); };
    profile.isPointerOnBossPortrait = &Profile_IsPointerOnCoopBossPortrait;
    Match_SetCoopProfileCalls(profile);
    Match_SetMatchResultReceiver(&Results_SetMatchResult);

    // The lambda asks for the inventory when the match calls it, so installing these calls does
    // not touch the inventory object.
    Match_SetPetInventoryCalls({&Shop_ReleasePetGraphics, [] { Shop_GetSteamInventory().RefreshItems(); }});
    Match_SetCampaignStageRules(&Story_SetStageBoardEvents);
    Story_SetMainMenuNoticeQueue(&Menu_PushStoryNotice);
    Match_SetResultsTitleCall(&Menu_SetMenuTitle);
    Match_SetResultsTitleDrawCall(&Menu_DrawTitleHeader);

    SLeaveMatchHandOver handOver;
    handOver.closeSettingsMenu = [] {
        // The match can be left with the menu closed, so this entry does nothing then; the close
        // entry of the settings table below calls the same function without this test.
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
    // Writes to the menu's own input record, the one UpdateSettingsOverMatch reads into, and not
    // to the match's input.
    settings.holdOpeningClick = [] { g_SettingsScreen.input.leftButton = 2; };
    settings.update = &UpdateSettingsOverMatch;
    settings.draw = &Game_DrawSettingsScene;
    settings.close = &Game_CloseSettingsMenu;
    Match_SetSettingsMenuCalls(settings);
    SHelpLineCalls helpLine;
    helpLine.show = [](int id) { Menu_SetHelpLine(id, -1, 0); };
    helpLine.draw = &Menu_DrawHelpLine;
    helpLine.text = &HelpText;
    Match_SetHelpLineCalls(helpLine);
    // The transport object's lobby block hears the room's member changes between matches.
    Match_SetRoomSessionCalls(
        [] {
            // The online installer's watchLobbyMembers uses the same setter with the handler for a
            // running match, so this call is what puts the room's handler in place. Without a
            // transport it does nothing.
            if (g_SteamNetwork)
                g_SteamNetwork->lobby.SetMemberCountCallback(Net_OnLobbyMembersChangedInRoom);
        },
        &Net_EndMatchSession, &Net_PrepareRoomAfterMatch);
}

void Game_ApplyRoomResumeSnapshot()
{
    // The snapshot is read from the room's state at the time of the call, so it must be stored
    // there beforehand. Having no parameters, this function fits the pointer that
    // Game_InstallOnlineMatchServices takes.
    Net_ApplyResumeSnapshot(g_Room.snapshot);
}
