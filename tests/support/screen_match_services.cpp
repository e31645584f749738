/*
 * Connects the match code to the screens, campaign, profile, room and shop by handing it tables of
 * functions. InstallScreenMatchServices fills each table and passes it to its Match_Set function,
 * with small lambdas where a global has to be written or arguments fixed. InstallAllMatchServices
 * runs this group after the event, seasonal, online and view groups, for tests that need the whole
 * set.
 */
#include "tests/support/match_services.h"

#include "campaign/campaign_flow_stub.h"
#include "campaign/campaign_stage_stub.h"
#include "frontend/help_line.h"
#include "frontend/screen_records.h"
#include "frontend/title_header.h"
#include "match/campaign_stage_rules.h"
#include "match/help_line_calls.h"
#include "match/leave_match_scene.h"
#include "match/match_result_handover.h"
#include "match/pet_inventory_calls.h"
#include "match/results_title.h"
#include "match/settings_menu_calls.h"
#include "match/state/coop_profile_calls.h"
#include "online/resume_snapshot.h"
#include "profile/coop_profile_stub.h"
#include "profile/match_result_stub.h"
#include "profile/results_prepare_stub.h"
#include "room/room_members_stub.h"
#include "shell/screens/settings_screen.h"
#include "shop/pet_inventory_stub.h"

namespace testsupport {

void InstallScreenMatchServices()
{
    SCoopProfileCalls profile;
    profile.hasCoopUnlock = &Profile_HasCoopUnlock;
    profile.deckPoints = &Profile_GetCoopDeckPoints;
    profile.deckPointCost = &Profile_GetCoopDeckPointCost;
    profile.isCardAllowedInCoopDeck = &Profile_IsCardAllowedInCoopDeck;
    profile.defaultCoopDeck = &Profile_GetDefaultCoopDeck;
    // These two have no profile function behind them; they only raise and lower the global flag.
    profile.unit10024Defeated = [] { g_Unit10024Defeated = 1; };
    profile.clearUnit10024Defeated = [] { g_Unit10024Defeated = 0; };
    profile.applyCoopAbilities = &Profile_ApplyCoopAbilities;
    profile.initCoopCooldowns = &Profile_InitCoopCooldowns;
    profile.countDownRoleCooldowns = &Profile_CountDownRoleCooldowns;
    profile.refreshCoopUnlockPanel = &Profile_RefreshCoopUnlockPanel;
    Match_SetCoopProfileCalls(profile);
    Match_SetMatchResultReceiver(&Profile_SetMatchResult);

    Match_SetPetInventoryCalls({&Shop_ReleasePetGraphics, &Shop_RefreshSteamInventory});
    Match_SetCampaignStageRules(&Story_ApplyStageRules);
    Match_SetResultsTitleCall(&Menu_SetMenuTitle);

    SLeaveMatchHandOver handOver;
    // Leaving a match can happen with the settings menu open or shut, so the close runs only when
    // g_SettingsMenuOpen says there is something to close.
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
    // A button state of 2 means held rather than newly pressed, so the click that opened the menu
    // is not taken as a click on the menu itself.
    settings.holdOpeningClick = [] { g_SettingsScreen.input.leftButton = 2; };
    settings.close = &Game_CloseSettingsMenu;
    Match_SetSettingsMenuCalls(settings);
    // The match side passes only the line's id; the other two arguments are fixed at -1 and 0
    // here.
    Match_SetHelpLineCall([](int id) { Menu_SetHelpLine(id, -1, 0); });
}

void ApplyRoomResumeSnapshot()
{
    // The snapshot is read from g_RoomState when the call is made, not when the services are
    // installed, so it can be filled in later.
    Net_ApplyResumeSnapshot(g_RoomState.snapshot);
}

void InstallAllMatchServices()
{
    InstallEventMatchServices();
    InstallSeasonalMatchServices();
    InstallOnlineMatchServices(&ApplyRoomResumeSnapshot);
    InstallViewMatchServices();
    InstallScreenMatchServices();
}

} // namespace testsupport
