/*
 * Gives the same answer for every player, whatever the index.
 */
#include "match/player_queries_stub.h"

__attribute__((weak)) bool Match_IsMovementReversed(int)
{
    return false;
}

__attribute__((weak)) int Match_GetCoopRole(int)
{
    return -1;
}
