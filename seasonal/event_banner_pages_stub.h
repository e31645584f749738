// Stand-in for the event banner strip's pages, until the seasonal events are built (docs/stubs.md):
// a strip is reset with its picture and unit looks, gets pages of text and opens at a page; it
// draws nothing yet, and while open a left click closes it (so that a screen it holds is freed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "seasonal/event_banner_strip_stub.h"
#include "shell/base/input_records.h"

class CQZAEventBannerPage {
public:
    explicit CQZAEventBannerPage(std::string pageText) : text(std::move(pageText)) {}
    std::string text;
};

// The looks the last reset gave a strip (the stand-in keeps no figure of its own).
extern std::vector<SUnitLookEntry> g_EventBannerResetLooks;

// Closes the strip, deletes its pages and sets its picture and looks.
void Season_ResetEventBanner(CEventBannerStrip& strip, CTexture* picture, const std::vector<SUnitLookEntry>& looks);
// The strip owns the page from now on.
void Season_AddEventBannerPage(CEventBannerStrip& strip, CQZAEventBannerPage* page);
// Opens the strip at the page (a strip without pages stays closed).
void Season_OpenEventBannerAt(CEventBannerStrip& strip, int32_t page);
void Season_UpdateEventBanner(CEventBannerStrip& strip, const SInputState& input);
void Season_DrawEventBanner(CEventBannerStrip& strip);
