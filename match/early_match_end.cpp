#include "match/early_match_end.h"

#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "platform/win32/program_options.h"

void Match_ApplyEarlyMatchEnd()
{
    const SProgramOptions& o = Win32_GetProgramOptions();
    if (o.endMatchChapter <= 0 || g_ChapterCounter < o.endMatchChapter)
        return;
    // The chapter's last turn: the turn slot after it starts the next chapter.
    if (g_ChapterCounter == o.endMatchChapter && g_CurrentPlayer + 1 < int32_t(g_Players.size()))
        return;
    // A client of an online match sees the host's computers as kind 4: the same seat as the host's
    // first computer, so every machine ends the match alike.
    const int32_t wanted = o.endMatchLocalWins ? kControllerLocalHuman
                           : g_OnlineSession && !g_IsMatchHost ? kControllerRemoteCpu
                                                               : kControllerLocalCpu;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        CInGamePlayer& p = g_Players[i];
        if (p.controllerKind != wanted)
            continue;
        if (p.level < g_GoalLevel) {
            Eng_DebugLog("Match: ended early after chapter %d, player %d (unit %d) wins\n", int(g_ChapterCounter),
                         int(i), int(p.unitId));
            p.level = g_GoalLevel;
        }
        return;
    }
    static bool logged = false;
    if (!logged)
        Eng_DebugLog("Match: no %s seat to end the match early with\n", o.endMatchLocalWins ? "local" : "computer");
    logged = true;
}

void Match_AutoPlayForEarlyMatchEnd()
{
    if (Win32_GetProgramOptions().endMatchChapter <= 0)
        return;
    // The seat plays by itself for the test, which is no idling of its player's: an online match
    // does not remove it after three turns played so.
    for (CInGamePlayer& p : g_Players)
        if (p.controllerKind == kControllerLocalHuman) {
            p.autoPlay = 1;
            p.autoTurns = 0;
        }
}
