/*
 * Writes a new motion over whatever the player's record held, with both counters back at 0; an
 * invalid index changes nothing, and duration -1 is stored unchanged.
 */
#include "match/motion_stub.h"

#include "match/match_globals.h"
#include "match/player_queries.h"

void Match_SetPlayerMotion(int player, int32_t kind, int32_t duration, float r, float g, float b, float a)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    CInGamePlayer& p = g_Players[size_t(player)];
    p.motionActive = 1;
    p.motionKind = kind;
    p.motionCounter = 0;
    p.motionElapsed = 0;
    p.motionDuration = duration;
    p.motionAux = 0.0f;
    p.motionTint[0] = r;
    p.motionTint[1] = g;
    p.motionTint[2] = b;
    p.motionTint[3] = a;
}
