// The seasonal events' reach into the screens: their banners and logos, the notices of their
// due rewards, the strip's figure, buttons and stories, and the texts the banners show.
#pragma once

void Game_InstallSeasonEventHooks();
