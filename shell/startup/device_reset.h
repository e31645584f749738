// The game's hooks around a device reset, which the start-up registers with the graphics device:
// before, every render target goes; after, the composed card renders go (they are rebuilt when
// next drawn).
#pragma once

void Game_BeforeDeviceReset();
void Game_AfterDeviceReset();
