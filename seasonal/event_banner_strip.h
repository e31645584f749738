// The event banner strip: the overlay in which a seasonal event explains itself. A darkened
// screen, a white band with the event's picture above it and a figure beside it, pages of text and
// pictures browsed with previous and next, a close button (hidden until the last page while the
// strip must be read) and a story button that lists the event's stories to replay. The strip
// knows nothing of events: each event fills it (shell/seasonal_events.h, BuildBannerPages).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/unit_look.h"
#include "seasonal/event_banner_pages.h"
#include "shell/base/input_records.h"

class CTexture;

class CEventBannerStrip {
public:
    CEventBannerStrip() = default;
    ~CEventBannerStrip();
    CEventBannerStrip(const CEventBannerStrip&) = delete;
    CEventBannerStrip& operator=(const CEventBannerStrip&) = delete;

    bool open = false;          // shown or opening
    int32_t frameCounter = 0;   // updates while open
    int32_t hover = -1;         // -1 none, 0 close, 1 previous, 2 next, 3 story button
    float opening = 0.0f;       // 0 hidden .. 1 fully shown
    CTexture* picture = nullptr; // the event's picture, not owned
    int32_t pictureOffset[2] = {};
    std::vector<SUnitLookEntry> figureLooks; // the figure beside the band (none: no figure)
    bool mustRead = false;      // hides the close button until every page was read
    int32_t pageIndex = 0;
    int32_t verticalOffset = 0;
    std::vector<CQZAEventBannerPage*> pages; // owned
    bool storyListOpen = false;
    int32_t storyHover = -1;
    std::vector<CQZAEventBannerStoryButton*> storyButtons; // owned
};

// The main menu's strip (the main menu's record holds it as its banner).
extern CEventBannerStrip g_MainMenuBanner;

// What the strip asks of the screens above it: the figure's drawing (mirrored, in the square), the
// front end's caption buttons (style 66 story, 67 close, 68 next, 69 previous) and starting a
// story. Unset, nothing is drawn and no story starts.
struct SBannerStripServices {
    void (*drawFigure)(const std::vector<SUnitLookEntry>& looks, int left, int top, int right, int bottom,
                       uint32_t colour) = nullptr;
    void (*drawButton)(int style, int x, int y, float scale, uint32_t colour, uint32_t secondColour) = nullptr;
    void (*startStory)(int32_t scenario, int32_t field) = nullptr;
};
extern SBannerStripServices g_BannerStripServices;

// Closed, nothing hovered, page 0, no content.
void Season_InitEventBannerStrip(CEventBannerStrip& strip);
// New content: the picture and the figure's looks; the frame counter and the opening back to 0;
// every page and story button deleted.
void Season_SetBannerContent(CEventBannerStrip& strip, CTexture* picture, const std::vector<SUnitLookEntry>& looks);
void Season_SetBannerPictureOffset(CEventBannerStrip& strip, int32_t x, int32_t y);
void Season_SetBannerMustRead(CEventBannerStrip& strip);
void Season_SetBannerVerticalOffset(CEventBannerStrip& strip, int32_t n);
// The strip owns them from now on.
void Season_AddBannerPage(CEventBannerStrip& strip, CQZAEventBannerPage* page);
void Season_AddBannerStoryButton(CEventBannerStrip& strip, CQZAEventBannerStoryButton* button);
void Season_ClearBannerPages(CEventBannerStrip& strip);
void Season_ClearBannerStoryButtons(CEventBannerStrip& strip);
// Open at page 0.
void Season_OpenEventBanner(CEventBannerStrip& strip);
// Whether the strip is open (the main menu skips its own input while it is).
bool Season_GetFirstByte(const CEventBannerStrip& strip);
// One frame: the pointer's hover, the clicks (a press acted on is consumed: set to held), the
// pages' fades and the opening.
void Season_UpdateEventBanner(CEventBannerStrip& strip, SInputState& input);
void Season_DrawEventBanner(CEventBannerStrip& strip);

// The band's centre: H / 2 - trunc(opening x -40) - 40.
int Season_GetBannerCentreY(const CEventBannerStrip& strip);
