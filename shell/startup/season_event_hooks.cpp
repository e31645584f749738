/*
 * Joins the seasonal events to the menu screens; the event screens are installed first, and the
 * reward call is then set in their table.
 */
#include "shell/startup/season_event_hooks.h"

#include "frontend/community_counter_draw.h"
#include "frontend/event_banner_services.h"
#include "frontend/main_menu_event_rewards.h"
#include "seasonal/event_banners.h"
#include "shell/seasonal_events.h"

void Game_InstallSeasonEventHooks()
{
    Season_InstallEventScreens();
    g_SeasonEventScreens.grantRewards = Menu_GrantEventInventoryRewards;
    Menu_InstallEventBannerServices();
    Menu_InstallCommunityCounterDraw();
}
