// The turn flow's answers to the calls of the match core's lower layers (the records' and the
// rules' hooks: match/state/match_music_hook.h, rules/knock_out_hooks.h, rules/panel_step_hooks.h,
// rules/game_message_hooks.h). The match sets them at its start (Match_SetupNewMatch); the test
// support sets them with the match it sets up.
#pragma once

void Match_InstallCoreHooks();
