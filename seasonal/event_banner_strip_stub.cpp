/*
 * Opening counts the request first and then rewinds the shared strip, so a call refused for want
 * of pages is counted too.
 */
#include "seasonal/event_banner_strip_stub.h"

CEventBannerStrip g_MainMenuBanner;
int32_t g_EventBannerOpenRequests = 0;

void Season_OpenEventBanner()
{
    ++g_EventBannerOpenRequests;
    if (g_MainMenuBanner.pages.empty())
        return;
    g_MainMenuBanner.open = true;
    g_MainMenuBanner.pageIndex = 0;
    g_MainMenuBanner.frameCounter = 0;
}

void Season_RequireLastBannerPage()
{
    g_MainMenuBanner.mustRead = true;
}
