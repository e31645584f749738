// The snowball fight's looks wired to the match view: faces, cards, the "no select" mark, the
// field sheet's digits and the units' head boxes (ingame_events/snowball_fight_looks.h).
#pragma once

void Game_InstallSnowballFightLooks();
