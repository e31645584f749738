// Stand-in for the random-pick filter window, until the room's pieces are built (docs/stubs.md):
// a window of frame style 0 that shows and does nothing.
#pragma once

#include "frontend/ui/window.h"

class RandomFilterWindow : public CQZAUIWindow {
public:
    RandomFilterWindow() : CQZAUIWindow(0) {}
    int Update() override { return IsVisible() ? 0 : -1; }
    void Draw() override {}
};
