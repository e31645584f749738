// The start-up's wiring of the lower layers' interfaces to the layers above them: each lower layer
// declares what it asks of the layers above (its hooks), and this installs their implementations.
// The pre-initialisation installs them first of all; tests that need one of them install them too.
#pragma once

// Installs every hook of the lower layers.
void Game_InstallLayerHooks();
