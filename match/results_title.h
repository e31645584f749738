// The screens' title header the winner sequence sets when the results come up (title 17, after
// clearing the one shown) and draws over its ranking. The start-up installs the header's calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then no title changes and
// nothing is drawn.
#pragma once

void Match_SetResultsTitleCall(void (*setMenuTitle)(int title));
// -1 clears the title.
void Match_SetResultsTitle(int title);
void Match_SetResultsTitleDrawCall(void (*drawTitleHeader)(bool drawEmblem));
// The header with its title (and the one fading out), and the turning emblem in the corner.
void Match_DrawResultsTitle();
