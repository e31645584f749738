// The match's services, one installer per layer above the match core: each wires what the core
// asks of that layer (match/*_calls.h and their kind) to it, and each sits in a file of its own, so
// that a program linked with that layer and those below it links its installer alone. The
// start-up installs them all (Game_InstallMatchServices, shell/startup/match_services.h); the test
// programs install the ones of the layers they link.
#pragma once

// ingame_events/: the match's events and party items, the candy hand-outs, the card and area
// selections, the minigames' launch, abort and outcome.
void Game_InstallEventMatchServices();
// seasonal/: the co-op bosses' queries, turns and actions, and the seasonal events' stages.
void Game_InstallSeasonalMatchServices();
// online/: the chat and the online match's calls. The snapshot a resumed match starts from is the
// room's, a screen's record: the caller hands its applier in (Game_ApplyRoomResumeSnapshot), or
// nullptr, and a resumed match applies none.
void Game_InstallOnlineMatchServices(void (*applyResumeSnapshot)());
// The screens: the profile's co-op records and the match's result, the pets, the campaign's stage,
// the results' title and the help line, the settings menu and leaving the match.
void Game_InstallScreenMatchServices();
// The room's snapshot onto the match (online/resume_snapshot.h).
void Game_ApplyRoomResumeSnapshot();
