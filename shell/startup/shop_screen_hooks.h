// The shop's ties to the front end: its list window calls, its drawing and what that drawing
// takes from the front end (the header emblem, the title header, the help line, the avatar).
#pragma once

void Game_InstallShopScreenHooks();
