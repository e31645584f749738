// The four minigames the match state holds (g_MatchState.cardShuffle, ...), constructed here
// until the in-match events own them.
#include "ingame_events/minigames_stub.h"
#include "match/state/match_state.h"

CMinigame_CardShuffle g_CardShuffleMinigame;
CMinigame_MemoryMatch g_MemoryMatchMinigame;
CMinigame_Roulette g_RouletteMinigame;
CMinigame_WhackBombo g_WhackBomboMinigame;
