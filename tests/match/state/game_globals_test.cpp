/*
 * Checks that a value with two names has one storage. Addresses are compared rather than contents,
 * because a separate copy could hold an equal value by chance and drift apart later.
 */
#include <gtest/gtest.h>

#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"

// The record's members and the g_ names that other parts use are one storage: a value written
// under one name is read under the other.
TEST(GameGlobals, NamedFieldsAreTheSameStorageAsTheirGlobals)
{
    // Pointers to void let members of different types share one table. A new alias needs its own
    // row here to be covered.
    const std::pair<const void*, const void*> fields[] = {
        {&g_Game.depthBuffer, &g_DepthBuffer},
        {&g_Game.letterTexture, &g_LetterTexture},
        {&g_Game.smallLetterTexture, &g_SmallLetterTexture},
        {&g_Game.uiButtonsTexture, &g_UiButtonsTexture},
        {&g_Game.mouseLeftClickTexture, &g_MouseLeftClickTexture},
        {&g_Game.mouseRightClickTexture, &g_MouseRightClickTexture},
        {&g_Game.isCampaignStage, &g_IsCampaignStage},
        {&g_Game.campaignFlowState, &g_CampaignFlowState},
        {&g_Game.campaignReplay, &g_CampaignReplay},
        {&g_Game.campaignStageField, &g_CampaignStageField},
        {&g_Game.campaignStageUnits, &g_CampaignStageUnits},
        {&g_Game.campaignStageId, &g_CampaignStageId},
        {&g_Game.campaignNewMarks, &g_CampaignNewMarks},
        {&g_Game.profileUnit, &g_ProfileUnitId},
        {&g_Game.profileLooks, &g_ProfileUnitLooks},
        {&g_Game.profileDiceSkin, &g_ProfileDiceSkin},
        {&g_Game.profileHomeMark, &g_ProfileHomeMark},
        {&g_Game.sharedTooltip, &g_SharedTooltip},
        {&g_Game.steamStatsReady, &g_SteamStatsReady},
        {&g_Game.statusInfo4Flag, &g_StatusInfo4Flag},
        {&g_Game.screenHeightZoomOffset, &g_ScreenHeightZoomOffset},
        {&g_Game.offlineMode, &g_OfflineMode},
    };
    // The message gives the row counted from 0, so field 2 is the small letter texture.
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;

    // One array element is also written through the global and read through the record, then set
    // back to 0 because the global outlives the test.
    g_CampaignNewMarks[5] = 1001;
    EXPECT_EQ(g_Game.campaignNewMarks[5], 1001);
    g_CampaignNewMarks[5] = 0;
}

TEST(GameGlobals, TheMatchStatesOnlineFlagIsTheOnlineSessionFlag)
{
    // Setting the flag under either name therefore changes it for both.
    EXPECT_EQ(&g_MatchState.onlineMatch, &g_OnlineSession);
}
