// The match's services for the test programs above the match core, wired by the start-up's own
// installers, one layer at a time (shell/startup/layer_match_services.h): a test program links its
// own layer and those below it only, so each installs the layers it links, through the match
// fixture's installer (SetMatchServicesInstaller, tests/support/match_fixture.h). The core's own
// programs install none: what the match asks of the layers above keeps the core's null answers.
// The test support builds the installers' files into its own library (tests/CMakeLists.txt), so
// that a program below the start-up links them without the start-up's library.
#pragma once

#include "matchview/effect_sequence_kinds.h"
#include "online/chat.h"
#include "shell/startup/layer_match_services.h"
#include "shell/startup/match_view_hooks.h"
#include "tests/support/online_session.h"

namespace testsupport {

// ingame_events/: the match's events and party items, the candy hand-outs, the minigames' abort.
inline void InstallEventMatchServices()
{
    Game_InstallEventMatchServices();
}
// seasonal/: the co-op bosses' queries, turns and actions, and the seasonal events' stages.
inline void InstallSeasonalMatchServices()
{
    Game_InstallSeasonalMatchServices();
}
// online/: the chat and the online match's calls, and the chat's system lines emptied with every
// online session the tests start (SetChatReset). The snapshot a resumed match starts from is the
// room's (frontend/screen_records.h, a screen): the programs of the screens hand its applier in
// (ApplyRoomResumeSnapshot); below them a resumed match applies none.
inline void InstallOnlineMatchServices(void (*applyResumeSnapshot)() = nullptr)
{
    Game_InstallOnlineMatchServices(applyResumeSnapshot);
    SetChatReset([] { g_ChatSystemLines.clear(); });
}
// matchview/: the effect sequences' table.
inline void InstallViewMatchServices()
{
    // The effect sequences the match runs, whether or not it is drawn.
    View_InstallEffectSequenceKinds();
}
// The screens: the profile's co-op records and the match's result, the pets, the campaign's
// stage, the results' title and the help line, the settings menu and leaving the match.
inline void InstallScreenMatchServices()
{
    Game_InstallScreenMatchServices();
}
// What the match view asks of the screens (Game_InstallMatchViewHooks): the profile's co-op role
// pictures and the players' pets.
inline void InstallScreenViewHooks()
{
    Game_InstallMatchViewHooks();
}
// The room's snapshot onto the match (online/resume_snapshot.h), as the start-up applies it.
inline void ApplyRoomResumeSnapshot()
{
    Game_ApplyRoomResumeSnapshot();
}
// Every layer's services up to the screens', as the start-up installs them.
inline void InstallAllMatchServices()
{
    InstallEventMatchServices();
    InstallSeasonalMatchServices();
    InstallOnlineMatchServices(&ApplyRoomResumeSnapshot);
    InstallViewMatchServices();
    InstallScreenMatchServices();
}

} // namespace testsupport
