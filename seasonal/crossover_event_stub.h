// Stand-in for the crossover event's textures, until the seasonal events are built
// (docs/stubs.md): no texture is loaded, so its marks draw nothing.
#pragma once

#include <cstdint>

class CTexture;

// Key 2's picture, loaded at its first use and kept for the run (tests may put one in).
extern CTexture* g_CrossoverCurrencyPicture;

class CQZAEvent_Varnbrook2019 {
public:
    // The event's texture under a key (1 the mark, 2 the big currency picture); the stand-in has
    // only the currency picture.
    static CTexture* GetTexture(int32_t key);
};

// The event's badge in a player window, centred on (x, y) with the alpha (0..255): the event's
// mark texture at 32 x 32; nothing without it.
void Season_DrawCrossoverBadge(int x, int y, int alpha);
