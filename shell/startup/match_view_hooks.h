// What the match view asks of the subsystems above it, wired to them as they stand today: the
// profile's co-op role pictures (profile/coop_icons.h) for the HUD's co-op icons and panel
// (matchview/coop_role_pictures.h), and the players' pets (shop/pet_graphics.h,
// the room's sub-state) for the portraits and unit models
// (matchview/player_pet_looks.h). The layer hooks install them (Game_InstallLayerHooks); the match
// view's tests install them for every test.
#pragma once

void Game_InstallMatchViewHooks();
