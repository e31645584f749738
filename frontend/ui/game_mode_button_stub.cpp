/*
 * Defines the owning global pointer, null until an instance is assigned.
 */
#include "frontend/ui/game_mode_button_stub.h"

std::unique_ptr<CQZAGameModeButton> g_GameModeButton;
