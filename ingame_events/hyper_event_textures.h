// The pictures of the hyper card events of cards 764 and 763: empty from start-up until the
// events load them with the match's effect graphics.
#pragma once

#include <vector>

class CTexture;

extern std::vector<CTexture*> g_LoveliesHyperTextures;
extern std::vector<CTexture*> g_SolenneHyperTextures;
