// The unit figures' pixel shaders that the match view's effect graphics load at start-up, until
// the match view is built (docs/stubs.md): "shaders/BodyShader.dat" (body and hat layers) and
// "shaders/HairShader.dat" (hair layers).
#pragma once

class CPixelShader;

// Null until loaded; null again when the file did not load.
extern CPixelShader* g_BodyShader;
extern CPixelShader* g_HairShader;

// Texture stages the hair shader reads.
constexpr int kHairShaderStages = 6;

// Loads both (after the archives are mounted and the device exists) and releases them. The hair
// shader is not loaded on a device with fewer stages than it reads.
void View_LoadUnitShaders();
void View_ReleaseUnitShaders();
