// The match view's upkeep (match/presentation/match_view_lifecycle.h) as matchview does it: the
// View_* loads, clears, updates and the match scene's draw, at the points the match scene calls.
// The start-up installs it in every run, with a window or without.
#pragma once

// Installs matchview's upkeep.
void View_InstallMatchViewLifecycle();
// Puts the null upkeep back.
void View_UninstallMatchViewLifecycle();
