/*
 * Keeps a strip's pages and open state: a caller resets it, adds pages, opens it, then updates it
 * each frame.
 */
#include "seasonal/event_banner_pages_stub.h"

std::vector<SUnitLookEntry> g_EventBannerResetLooks;

void Season_ResetEventBanner(CEventBannerStrip& strip, CTexture* picture, const std::vector<SUnitLookEntry>& looks)
{
    for (CQZAEventBannerPage* page : strip.pages)
        delete page;
    // Emptied right after the deletes, so no freed pointer stays in the strip.
    strip.pages.clear();
    strip.open = false;
    strip.pageIndex = 0;
    strip.frameCounter = 0;
    strip.picture = picture;
    g_EventBannerResetLooks = looks;
}

void Season_AddEventBannerPage(CEventBannerStrip& strip, CQZAEventBannerPage* page)
{
    if (page)
        strip.pages.push_back(page);
}

void Season_OpenEventBannerAt(CEventBannerStrip& strip, int32_t page)
{
    if (strip.pages.empty())
        return;
    strip.open = true;
    // A page out of range falls back to the first: asking for 5 of 3 pages gives 0.
    strip.pageIndex = page >= 0 && size_t(page) < strip.pages.size() ? page : 0;
    strip.frameCounter = 0;
}

void Season_UpdateEventBanner(CEventBannerStrip& strip, const SInputState& input)
{
    if (!strip.open)
        return;
    ++strip.frameCounter;
    // The input is read-only here, so the press stays visible to later readers.
    if (input.leftButton == INPUT_PRESSED)
        strip.open = false;
}

void Season_DrawEventBanner(CEventBannerStrip&) {}
