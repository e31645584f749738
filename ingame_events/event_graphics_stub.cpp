#include "ingame_events/event_graphics_stub.h"

void Evt_LoadMinigameGraphics() {}
void Evt_ReleaseMinigameGraphics() {}
void Evt_LoadXmas2018Graphics() {}
void Evt_ReleaseXmas2018Graphics() {}
void Evt_LoadFireworksGraphics() {}
void Evt_ReleaseFireworksGraphics() {}
void Evt_LoadHyperEventGraphics() {}
void Evt_ReleaseHyperEventGraphics() {}
