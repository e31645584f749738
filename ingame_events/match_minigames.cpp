// The four minigames the match state holds (g_MatchState.cardShuffle(), ...), constructed here.
#include "ingame_events/match_minigames.h"

#include "ingame_events/minigame_launcher.h"
#include "ingame_events/minigames_stub.h"
#include "match/state/match_state.h"

CMinigame_CardShuffle g_CardShuffleMinigame;
CMinigame_MemoryMatch g_MemoryMatchMinigame;
CMinigame_Roulette g_RouletteMinigame;
CMinigame_WhackBombo g_WhackBomboMinigame;

void Evt_AbortMatchMinigames()
{
    for (CMinigame_Base* game : {static_cast<CMinigame_Base*>(&g_CardShuffleMinigame),
                                 static_cast<CMinigame_Base*>(&g_MemoryMatchMinigame),
                                 static_cast<CMinigame_Base*>(&g_RouletteMinigame),
                                 static_cast<CMinigame_Base*>(&g_WhackBomboMinigame)})
        game->Abort();
    Evt_ResetMinigameLaunch();
}

CMinigame_Base* Evt_GetMatchMinigame(int32_t game)
{
    // The memory match, the roulette and the barrel whack are not built yet.
    switch (game) {
    case 0: return &g_CardShuffleMinigame;
    default: return nullptr;
    }
}
