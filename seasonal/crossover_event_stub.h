// Stand-in for the crossover event's textures, until the seasonal events are built
// (docs/stubs.md): no texture is loaded, so its marks draw nothing.
#pragma once

#include <cstdint>

class CTexture;

class CQZAEvent_Varnbrook2019 {
public:
    // The event's texture under a key (1 = the mark); null in the stand-in.
    static CTexture* GetTexture(int32_t key);
};
