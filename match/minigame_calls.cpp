/*
 * Holds the function pointers through which the turn flow reaches the minigames, and passes each
 * request on only when the needed pointer is set. Match_OpenTestRunMinigame goes through the same
 * start call and adds a once-only flag.
 */
#include "match/minigame_calls.h"

#include "engine/debug_log.h"
#include "match/state/in_game_player.h"
#include "match/state/player_queries.h"
#include "platform/win32/program_options.h"

namespace {

void (*g_AbortMinigames)() = nullptr;
SMinigameLaunchCalls g_LaunchCalls;
bool g_TestRunMinigameOpened = false;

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

// Replaces all three pointers together, so a null member in the new set switches that call off.
void Match_SetMinigameLaunchCalls(const SMinigameLaunchCalls& calls)
{
    g_LaunchCalls = calls;
}

void Match_StartMinigameLaunch(int32_t player, int32_t panel, int32_t game)
{
    if (g_LaunchCalls.start)
        g_LaunchCalls.start(player, panel, game);
}

bool Match_RunMinigameLaunch()
{
    // True means an update was run, even if that update ended the launch.
    if (!g_LaunchCalls.isActive || !g_LaunchCalls.update || !g_LaunchCalls.isActive())
        return false;
    g_LaunchCalls.update();
    return true;
}

bool Match_OpenTestRunMinigame(int player)
{
    const int game = Win32_GetProgramOptions().minigame;
    const CInGamePlayer* p = Match_GetPlayer(player);
    // Online, the copies that do not play that person open it too (its own copy draws the launch),
    // so that every copy plays the same minigame.
    const bool person = p && (p->controllerKind == kControllerLocalHuman || p->controllerKind == kControllerRemoteHuman);
    if (game < 0 || g_TestRunMinigameOpened || !person || !g_LaunchCalls.start)
        return false;
    // Set only once the launcher opens, so a refused call, for example for a computer's seat,
    // leaves a later call free to open it.
    g_TestRunMinigameOpened = true;
    Eng_DebugLog("Minigame launch: test run opens game %d for player %d\n", game, player);
    Match_StartMinigameLaunch(player, p->panel, game);
    return true;
}
