// The match-only picture loaders of the in-match events, party items and minigames, which the
// match's effect graphics call in their order: the minigames' sets, the Christmas-2018 graphics of
// the snow-castle mode, the fireworks of the party items and the hyper card events. The card
// shuffle's pictures, the minigames' shared titles and the stage band load; the rest are stand-ins
// (docs/stubs.md) that load nothing until their games and events are built.
#pragma once

#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "ingame_events/party_fireworks.h"
#include "ingame_events/xmas2018_graphics.h"

// The minigames' pictures in their order: the card shuffle's, the memory match's, the barrel
// whack's, the intro titles, the roulette's, the stage band's pictures and its gradient.
void Evt_LoadMinigameGraphics();
void Evt_ReleaseMinigameGraphics();
