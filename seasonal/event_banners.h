// What each seasonal event puts into the banner strip: its picture and figure, the title page,
// its tutorial pages and the buttons of its stories, and whether the strip opens at once; and the
// installation of the events' screens (banners, reward notices, logos) into the events.
#pragma once

#include <string>

class CEventBannerStrip;
class CQZAEvent;

// The texts the banners need from the screens: a menu text by key, a campaign text by id. Unset,
// a menu text is its key and a campaign text is empty.
struct SSeasonTextServices {
    std::string (*menuText)(const char* key) = nullptr;
    std::string (*campaignText)(int id) = nullptr;
};
extern SSeasonTextServices g_SeasonTextServices;

std::string Season_MenuText(const char* key);

// Fills the strip for the event; true when the strip must open now.
bool Season_BuildEventBanner(CQZAEvent& event, CEventBannerStrip& strip);
// Releases the pictures the banners loaded themselves (the tutorial pages the start-up skipped
// and the newer events' pictures); the next banner loads them again.
void Season_ReleaseBannerPictures();
// Puts the banners, the reward notices and the logos into the events (g_SeasonEventScreens).
void Season_InstallEventScreens();
