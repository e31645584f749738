// The match's services for the test programs above the match core, wired as the start-up wires
// them (shell/startup/match_services.cpp), one layer at a time: a test program links its own layer
// and those below it only, so each installs the layers it links, through the match fixture's
// installer (SetMatchServicesInstaller, tests/support/match_fixture.h). The core's own programs
// install none: what the match asks of the layers above keeps the core's null answers.
#pragma once

namespace testsupport {

// ingame_events/: the match's events and party items, the candy hand-outs, the minigames' abort.
void InstallEventMatchServices();
// seasonal/: the co-op bosses' queries, turns and actions, and the seasonal events' stages.
void InstallSeasonalMatchServices();
// online/: the chat and the online match's calls. The snapshot a resumed match starts from is the
// room's (frontend/screen_records.h, a screen): the programs of the screens hand its applier in
// (ApplyRoomResumeSnapshot); below them a resumed match applies none.
void InstallOnlineMatchServices(void (*applyResumeSnapshot)() = nullptr);
// matchview/: the effect sequences' table.
void InstallViewMatchServices();
// The screens: the profile's co-op records and the match's result, the pets, the campaign's
// stage, the results' title and the help line, the settings menu and leaving the match.
void InstallScreenMatchServices();
// What the match view asks of the screens (shell/startup/match_view_hooks.cpp): the profile's
// co-op role pictures and the players' pets.
void InstallScreenViewHooks();
// The room's snapshot onto the match (online/resume_snapshot.h), as the start-up applies it.
void ApplyRoomResumeSnapshot();
// Every layer's services up to the screens', as the start-up installs them.
void InstallAllMatchServices();

} // namespace testsupport
