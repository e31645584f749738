// Stand-in for the seasonal event banner strip until the seasonal events are built
// (docs/stubs.md): the strip's members as it is constructed, closed and without pages; nothing
// updates or draws it yet, and a strip without pages does not open (it could not be closed).
#pragma once

#include <cstdint>
#include <vector>

class CMenuCharacter;
class CTexture;
class CQZAEventBannerPage;
class CQZAEventBannerStoryButton;

class CEventBannerStrip {
public:
    bool open = false;          // shown or opening
    int32_t frameCounter = 0;   // updates while open
    int32_t hover = -1;         // -1 none, 0 close, 1 previous, 2 next, 3 story button
    float opening = 0.0f;       // 0 hidden .. 1 fully shown
    CTexture* picture = nullptr; // the event's picture, not owned
    int32_t pictureOffset[2] = {};
    // Shows the event's unit looks: a main-menu figure (frontend/menu_character.h), not owned;
    // the screens sit above the seasonal events, so the strip only points to one. None yet.
    CMenuCharacter* figure = nullptr;
    bool mustRead = false;      // hides the close button until every page was read
    int32_t pageIndex = 0;
    int32_t verticalOffset = 0;
    std::vector<CQZAEventBannerPage*> pages; // owned; the stand-in never adds any
    bool storyListOpen = false;
    int32_t storyHover = -1;
    std::vector<CQZAEventBannerStoryButton*> storyButtons; // owned; never added either
};

// The main menu's strip (the main menu's record holds it as its banner).
extern CEventBannerStrip g_MainMenuBanner;

// Opens the main menu's strip at page 0 (only when it holds pages: the stand-in's never do);
// g_EventBannerOpenRequests counts the calls.
void Season_OpenEventBanner();
// Closing the strip waits until its last page was shown.
void Season_RequireLastBannerPage();
extern int32_t g_EventBannerOpenRequests;
