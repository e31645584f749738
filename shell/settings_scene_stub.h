// Stand-in for the settings screen's scene until it is built (docs/stubs.md).
#pragma once

void Game_UpdateSettingsScene();
