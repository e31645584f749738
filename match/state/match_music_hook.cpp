/*
 * Holds the one hook that music requests are passed to; while it is null, requests are dropped.
 */
#include "match/state/match_music_hook.h"

namespace {

MatchMusicHook g_MatchMusicHook = nullptr;

} // namespace

void Match_SetMatchMusicHook(MatchMusicHook hook)
{
    g_MatchMusicHook = hook;
}

void Match_AskForMatchMusic(bool theme, int player, int32_t unitId)
{
    if (g_MatchMusicHook)
        g_MatchMusicHook(theme, player, unitId);
}
