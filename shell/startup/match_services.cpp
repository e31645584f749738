#include "shell/startup/match_services.h"

#include "campaign/campaign_flow_stub.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/coop_profile_calls.h"
#include "matchview/effect_sequence_kinds.h"
#include "matchview/leave_match_scene.h"
#include "profile/coop_profile_stub.h"
#include "profile/results_prepare_stub.h"
#include "room/room_members_stub.h"
#include "seasonal/coop_boss_controller_stub.h"
#include "shell/screens/settings_screen.h"

void Game_InstallMatchServices()
{
    Match_SetCoopBossQueries({&Season_IsCoopBossIndex, &Season_ListCoopBossPlayers, &Season_GetCoopBossCard});
    Match_SetCoopProfileCalls({&Profile_HasCoopUnlock, &Profile_GetCoopDeckPoints, &Profile_GetCoopDeckPointCost,
                               &Profile_IsCardAllowedInCoopDeck, &Profile_GetDefaultCoopDeck,
                               [] { g_Unit10024Defeated = 1; }});

    SLeaveMatchHandOver handOver;
    handOver.closeSettingsMenu = [] {
        if (g_SettingsMenuOpen)
            Game_CloseSettingsMenu();
    };
    handOver.prepareMatchResults = Results_PrepareMatchResults;
    handOver.updateRoomMembers = Room_UpdateMembers;
    handOver.advanceCampaignFlow = Story_AdvanceCampaignFlow;
    Match_SetLeaveMatchHandOver(handOver);
    // The effect sequences the match runs, whether or not it is drawn.
    View_InstallEffectSequenceKinds();
}
