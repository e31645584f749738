// The screens' title header the winner sequence sets when the results come up (title 17, after
// clearing the one shown). The start-up installs the header's call (Game_InstallMatchServices,
// shell/startup/match_services.h); until then no title changes.
#pragma once

void Match_SetResultsTitleCall(void (*setMenuTitle)(int title));
// -1 clears the title.
void Match_SetResultsTitle(int title);
