// The colours of the minigames' stage band gradient picture
// ("qzaadd/spring2018_minigamebg_gradients"): four schemes, each a column from its top colour at
// row 4 to its bottom colour at row 252. The frame tests compare the drawn band with them.
#pragma once

#include <cstdint>

namespace minigameintro {

struct SSchemeColours {
    uint8_t top[3];
    uint8_t bottom[3];
};

// Schemes 0..3: rose to plum, sky to deep blue, lime to forest, gold to ember.
constexpr SSchemeColours kBandSchemes[4] = {
    {{255, 150, 196}, {112, 40, 140}},
    {{140, 214, 255}, {30, 60, 170}},
    {{196, 240, 110}, {30, 120, 60}},
    {{255, 222, 96}, {210, 80, 30}},
};

// The scheme's colour channel k (0 red, 1 green, 2 blue) at fraction t (0 at row 4, 1 at row 252).
constexpr int BandChannel(int scheme, int k, float t)
{
    return int(float(kBandSchemes[scheme].top[k]) + (float(kBandSchemes[scheme].bottom[k]) -
                                                       float(kBandSchemes[scheme].top[k])) * t + 0.5f);
}

// The title pictures' plate: an opaque box of this colour from (24, 40) to (488, 216) of 512 x 256.
constexpr uint8_t kTitlePlate[3] = {250, 236, 120};
constexpr int kTitlePlateBox[4] = {24, 40, 488, 216};

} // namespace minigameintro
