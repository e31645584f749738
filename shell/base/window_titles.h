// The window titles by language index (0..6): the first map is the one the start-up uses, the
// second holds the same titles with another edition subtitle.
#pragma once

#include <map>
#include <string>

extern std::map<int, std::string> g_WindowTitles[2];

// The main window's big icon becomes icon resource `resourceId` at 48 x 48 (100 the program's
// own, 4000 the alternative look's); the icon it replaces is released. Nothing without a window
// or without that icon.
void Game_SetWindowLargeIcon(int resourceId);
