// Stand-ins for the system start-up and shutdown, until they are built (docs/stubs.md). The
// start-up puts the main loop into its first state (below); the shutdown does nothing.
#pragma once

// Scene 0 (splash) with its initialisation, previous scene 14, counters 0, both fast-forward
// factors 1, forced updates off with a count of 1, no typed-text handler, the mouse-activation
// flag clear with the tick count now, the last lobby speed and public flag -1.
void Game_InitSystem();
void Game_ShutdownSystem();
