// The help line at the bottom of the screen, which the pause menu sets to its own texts (the
// menu's and the give-up question's) and draws while it is open, and the help texts themselves,
// which the give-up question also shows over its answers. The start-up installs the screens' help
// line (Game_InstallMatchServices, shell/startup/match_services.h); unset, nothing is shown and
// every text is empty.
#pragma once

#include <string>

struct SHelpLineCalls {
    void (*show)(int id) = nullptr;
    void (*draw)() = nullptr;
    std::string (*text)(int id) = nullptr;
};

void Match_SetHelpLineCalls(const SHelpLineCalls& calls);
// Shows the help text of this id, wrapped to the screen's width.
void Match_ShowHelpLine(int id);
// The strip and the part of the text shown so far.
void Match_DrawHelpLine();
// The help text of this id; empty when there is none.
std::string Match_GetHelpText(int id);
