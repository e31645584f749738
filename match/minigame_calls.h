// What the turn flow asks of the minigames it holds (the in-match events', ingame_events/): to
// abort all four when a turn's state is reset. The start-up installs the events' call
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is nothing to
// abort.
#pragma once

void Match_SetMinigameAbort(void (*abortAll)());
void Match_AbortMinigames();
