// The 74 preset caption buttons that many screens share instead of building their own, built on
// first use and kept for the run. A screen uses one in place: it sets the position (and whatever
// else it needs), then updates and draws it in the same frame.
#pragma once

#include <memory>
#include <vector>

#include "frontend/ui/label_button.h"

constexpr int kSharedLabelButtonCount = 74;

extern std::vector<std::unique_ptr<CQZALabelButton>> g_SharedLabelButtons;

// Fills g_SharedLabelButtons when it is empty: skins, fonts, scales, flags and captions.
void Menu_BuildSharedLabelButtons();
// Button n of the shared table (built on first use); for any other n (logged when negative) a
// default button made once and kept for the run. Never null.
CQZALabelButton* Menu_GetSharedLabelButton(int n);
