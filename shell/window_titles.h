// The window titles by language index (0..6): the first map is the one the start-up uses, the
// second holds the same titles with another edition subtitle.
#pragma once

#include <map>
#include <string>

extern std::map<int, std::string> g_WindowTitles[2];
