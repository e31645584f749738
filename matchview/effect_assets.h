// The effect assets: the effect textures "qzaadd/eff_*" and the planes made from them, the scalpel
// flashes, the confetti frames, the smoke sheet, and the game's 17 pixel shaders. All are loaded
// once at start-up and released at shutdown; a slot stays empty (null) when its file did not load,
// and whatever draws with an empty slot draws nothing (or its plain pass, for a shader).
#pragma once

#include <string>

class CModel;
class CPixelShader;
class CTexture;

extern CTexture* g_EffectDeltaTexture;
extern CModel* g_EffectSmokeModel; // 188 x 188, the delta texture
extern CTexture* g_EffectElectricSheet;
extern CTexture* g_EffectExplosionSheet;
extern CTexture* g_EffectBlueExplosionSheet;
extern CTexture* g_EffectSphere;
extern CTexture* g_EffectGreenSphere;
extern CTexture* g_EffectLinework;
extern CTexture* g_EffectAura;
extern CTexture* g_EffectExtension;
extern CTexture* g_EffectExtensionB;
extern CTexture* g_EffectReflective;
extern CTexture* g_EffectPerfectReflective;
extern CTexture* g_EffectReflectiveMask;
extern CTexture* g_ScalpelFlashTextures[2];
extern CModel* g_ScalpelFlashModels[2]; // 128 x 128
constexpr int kConfettiFrames = 8;
extern CTexture* g_ConfettiTextures[kConfettiFrames];
extern CTexture* g_EffectSmokeSheet;

// The pixel shaders in their load order.
enum EPixelShader {
    SHADER_SCREEN,
    SHADER_COLOR_ADD,
    SHADER_ALPHA_MASK,
    SHADER_ALPHA_MASK_COLOR_ADD,
    SHADER_ALPHA_MASK_2,
    SHADER_ALPHA_MASK_COLOR_ADD_2,
    SHADER_MULTIPLY,
    SHADER_MULTIPLY_DIFFUSE,
    SHADER_COLOR_AND_DIFFUSE,
    SHADER_COLOR_AND_DIFFUSE_2_ALPHA_MASKS,
    SHADER_COLOR_AND_DIFFUSE_ALPHA_GRADIENT,
    SHADER_COLOR_AND_DIFFUSE_ALPHA_GRADIENT_2_ALPHA_MASKS,
    SHADER_HAIR,
    SHADER_BODY,
    SHADER_PET,
    SHADER_ALPHA_MASK_COORDS,
    SHADER_REFLECTIVE_SHELL,
    kPixelShaderCount
};
// The file name (without folder and extension) of each shader, in load order.
extern const char* const g_PixelShaderNames[kPixelShaderCount];
extern CPixelShader* g_PixelShaders[kPixelShaderCount];

// The shaders by the names their users know them by: each names its g_PixelShaders slot.
extern CPixelShader*& g_ScreenShader;
extern CPixelShader*& g_ColorAddShader;
extern CPixelShader*& g_BlendPixelShader; // MultiplyDiffuse, the field layers' blend shader
extern CPixelShader*& g_HairShader;
extern CPixelShader*& g_BodyShader;
extern CPixelShader*& g_PetShader;
extern CPixelShader*& g_AlphaMaskCoordsShader;
extern CPixelShader*& g_ReflectiveShellShader;

// Texture stages the hair shader reads; it is not loaded on a device with fewer.
constexpr int kHairShaderStages = 6;

// A texture from "<path>.dat" (key A, one level), or null when it did not load.
CTexture* View_LoadEffectTexture(const std::string& path);
// A flat size x size plane showing the texture (null without one), lit with the board's light.
CModel* View_MakeEffectPlane(CTexture* texture, float size);

// Every texture and plane, then the 17 shaders.
void View_LoadEffectAssets();
void View_ReleaseEffectAssets();
// The shaders alone (release first).
void View_LoadEffectShaders();
void View_ReleaseEffectShaders();
