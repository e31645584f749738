// Stand-ins for the match-only picture loaders of the in-match events, party items and minigames
// (docs/stubs.md), which the match's effect graphics call in their order: the minigames' sets, the
// Christmas-2018 graphics of the snow-castle mode, the fireworks of the party items and the hyper
// card events. They load nothing until those are built.
#pragma once

void Evt_LoadMinigameGraphics();
void Evt_ReleaseMinigameGraphics();
void Evt_LoadXmas2018Graphics();
void Evt_ReleaseXmas2018Graphics();
void Evt_LoadFireworksGraphics();
void Evt_ReleaseFireworksGraphics();
void Evt_LoadHyperEventGraphics();
void Evt_ReleaseHyperEventGraphics();
