// Stand-in for the game-mode flip button, until it is built (docs/stubs.md): the button as
// constructed; the main menu makes the one instance on its first entry.
#pragma once

#include <memory>

#include "frontend/ui/button.h"

class CQZAGameModeButton : public CButton {
};

extern std::unique_ptr<CQZAGameModeButton> g_GameModeButton;
