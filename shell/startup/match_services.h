// What the match core asks of the subsystems above it, wired to them as they stand today: the
// co-op bosses' services (seasonal/coop_boss_controller.h) and the profile's co-op role
// records (profile/coop_unlock_rules.h, profile/coop_profile_stub.h) answer the core's queries (match/state/coop_boss_queries.h,
// match/state/coop_profile_calls.h), leaving the match hands over to the settings screen, the
// results, the room and the campaign (match/leave_match_scene.h), and matchview hands the
// effect sequences' table to the framework (matchview/effect_sequence_kinds.h). Each layer's part
// has an installer of its own (shell/startup/layer_match_services.h); this installs every one of
// them and the events' buttons of the start-up. The start-up installs them; the test support
// installs them with the match it sets up.
#pragma once

void Game_InstallMatchServices();
