// The match's presentation: what matchview shows of what the match asks for (the topics of
// match/presentation/), each a thin adapter over the View_* functions of its topic. The start-up
// installs it when the game runs with a display; a run without one, and the core's tests, keep the
// null presentation. Tests of what the view draws or holds install it in their fixtures.
#pragma once

// Installs matchview's view of every topic.
void View_InstallMatchPresentation();
// Puts the null presentation back for every topic.
void View_UninstallMatchPresentation();
