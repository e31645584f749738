// What the event banner strip and the events' banners ask of the front end: the strip's figure,
// its caption buttons, starting a story from its list, and the menu and campaign texts.
#pragma once

// Installs them (g_BannerStripServices, g_SeasonTextServices).
void Menu_InstallEventBannerServices();
// Releases the graphics of the strip's figure (the next drawing loads them again).
void Menu_ClearEventBannerFigure();
