// The computer players of a match, set up by the host once per start: unit, looks, name, co-op role
// and level, deck. In a campaign the stage's unit table has seated them; only two stage ranges
// swap an opponent who plays the human's own unit to that unit's counterpart.
#pragma once

void Room_SetUpComputerPlayers();
