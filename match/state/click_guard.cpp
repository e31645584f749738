/*
 * Keeps the click guard and its time in the match state; g_ClickGuard is a reference to that flag,
 * not a second copy.
 */
#include "match/state/click_guard.h"

#include "match/state/match_state.h"
#include "shell/base/frame_globals.h"

uint8_t& g_ClickGuard = g_MatchState.hudInput.clickGuard;

void Match_SetClickGuard()
{
    g_ClickGuard = 1;
    g_MatchState.hudInput.clickGuardTime = g_FrameTickCount;
}

void Evt_TakeClick()
{
    Match_SetClickGuard();
    g_MatchInput.leftButton = 0;
}
