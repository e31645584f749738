// Stand-ins for the party items of the in-match events that the HUD reads, until the in-match
// events are built (docs/stubs.md): party items are off, there are no pictures and no bar.
#pragma once

#include <cstdint>

class CTexture;

constexpr int kPartyItemPictures = 4; // 0 fireworks, 1 heart, 2 balloon, 3 cloud

// Party items are enabled for the match.
extern uint8_t g_PartyItemsEnabled;
extern CTexture* g_PartyItemTextures[kPartyItemPictures];

// The local player's party-item bar (nothing without party items).
void Evt_DrawPartyItemBar();
