#include "ingame_events/hyper_event_textures.h"

std::vector<CTexture*> g_LoveliesHyperTextures;
std::vector<CTexture*> g_SolenneHyperTextures;
