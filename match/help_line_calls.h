// The help line at the bottom of the screen, which the pause menu sets to its own texts (the
// menu's and the give-up question's). The start-up installs the screens' help line
// (Game_InstallMatchServices, shell/startup/match_services.h); unset, nothing is shown.
#pragma once

void Match_SetHelpLineCall(void (*showHelpLine)(int id));
// Shows the help text of this id, wrapped to the screen's width.
void Match_ShowHelpLine(int id);
