// The turn flow's answers to the calls of the rules (rules/knock_out_hooks.h,
// rules/panel_step_hooks.h). The match sets them at its start (Match_SetupNewMatch); the test
// support sets them with the match it sets up.
#pragma once

void Match_InstallCoreHooks();
