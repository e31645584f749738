#include "match/minigame_calls.h"

namespace {

void (*g_AbortMinigames)() = nullptr;

} // namespace

void Match_SetMinigameAbort(void (*abortAll)())
{
    g_AbortMinigames = abortAll;
}

void Match_AbortMinigames()
{
    if (g_AbortMinigames)
        g_AbortMinigames();
}
