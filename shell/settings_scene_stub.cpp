/*
 * Passes each update to the placeholder scene with one fixed argument.
 */
#include "shell/settings_scene_stub.h"

#include "shell/placeholder_frame.h"

void Game_UpdateSettingsScene() { Game_RunPlaceholderScene(0xFF303030); }
