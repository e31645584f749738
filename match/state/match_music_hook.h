// The match music as the records and the rules ask for it: with the theme flag a unit's theme (0:
// the player's unit), without it the match's own music. The turn flow picks the track
// (match/match_music.h) and sets the hook at the match's start (Match_InstallCoreHooks); unset,
// the music stays as it is.
#pragma once

#include <cstdint>

using MatchMusicHook = void (*)(bool theme, int player, int32_t unitId);

void Match_SetMatchMusicHook(MatchMusicHook hook);
void Match_AskForMatchMusic(bool theme, int player, int32_t unitId);
