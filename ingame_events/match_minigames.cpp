// The four minigames the match state holds (g_MatchState.cardShuffle(), ...), constructed here.
#include "ingame_events/match_minigames.h"

#include "ingame_events/minigame_launcher.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "match/state/match_state.h"

// These objects last for the whole program and are reused from match to match, so an abort must
// not delete them.
CMinigame_CardShuffle g_CardShuffleMinigame;
CMinigame_MemoryMatch g_MemoryMatchMinigame;
CMinigame_Roulette g_RouletteMinigame;
CMinigame_WhackBombo g_WhackBomboMinigame;

void Evt_AbortMatchMinigames()
{
    // The casts give the list's elements one common type, which the loop needs to deduce the
    // braced list.
    for (CMinigame_Base* game : {static_cast<CMinigame_Base*>(&g_CardShuffleMinigame),
                                 static_cast<CMinigame_Base*>(&g_MemoryMatchMinigame),
                                 static_cast<CMinigame_Base*>(&g_RouletteMinigame),
                                 static_cast<CMinigame_Base*>(&g_WhackBomboMinigame)})
        game->Abort();
    // Aborting the games does not cover a launch still waiting to open, so the launcher is reset
    // separately.
    Evt_ResetMinigameLaunch();
}

// The caller gets a pointer to a shared global and must not delete it.
CMinigame_Base* Evt_GetMatchMinigame(int32_t game)
{
    switch (game) {
    case 0: return &g_CardShuffleMinigame;
    case 1: return &g_MemoryMatchMinigame;
    case 2: return &g_RouletteMinigame;
    case 3: return &g_WhackBomboMinigame;
    default: return nullptr;
    }
}
