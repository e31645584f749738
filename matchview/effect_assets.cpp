/*
 * Owns the global slots of the shared effect textures, planes and pixel shaders, and fills and
 * empties them as a group. Both load functions release first, so calling them again replaces the
 * assets instead of leaking them. Textures are loaded before the planes that show them, and a
 * failed texture passes on as null to its plane. One file that fails does not stop the rest from
 * loading.
 */
#include "matchview/effect_assets.h"

#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "shell/texture_registry.h"

CTexture* g_EffectDeltaTexture = nullptr;
CModel* g_EffectSmokeModel = nullptr;
CTexture* g_EffectElectricSheet = nullptr;
CTexture* g_EffectExplosionSheet = nullptr;
CTexture* g_EffectBlueExplosionSheet = nullptr;
CTexture* g_EffectSphere = nullptr;
CTexture* g_EffectGreenSphere = nullptr;
CTexture* g_EffectLinework = nullptr;
CTexture* g_EffectAura = nullptr;
CTexture* g_EffectExtension = nullptr;
CTexture* g_EffectExtensionB = nullptr;
CTexture* g_EffectReflective = nullptr;
CTexture* g_EffectPerfectReflective = nullptr;
CTexture* g_EffectReflectiveMask = nullptr;
CTexture* g_ScalpelFlashTextures[2] = {};
CModel* g_ScalpelFlashModels[2] = {};
CTexture* g_ConfettiTextures[kConfettiFrames] = {};
CTexture* g_EffectSmokeSheet = nullptr;

// Indexed by EPixelShader, so the order must match the enum exactly; swapping two names would load
// the wrong shader into both slots. An enum value added without a name still compiles and leaves a
// null pointer at the end of this array.
const char* const g_PixelShaderNames[kPixelShaderCount] = {
    "Screen",
    "ColorAdd",
    "AlphaMask",
    "AlphaMaskColorAdd",
    "AlphaMask2",
    "AlphaMaskColorAdd2",
    "Multiply",
    "MultiplyDiffuse",
    "ColorAndDiffuse",
    "ColorAndDiffuse_2AlphaMasks",
    "ColorAndDiffuseAlphaGradient",
    "ColorAndDiffuseAlphaGradient_2AlphaMasks",
    "HairShader",
    "BodyShader",
    "PetShader",
    "AlphaMaskCoords",
    "ReflectiveShell",
};
CPixelShader* g_PixelShaders[kPixelShaderCount] = {};

// These are references to the slots, not copies of the pointers. They follow each load and release
// on their own and must not be released separately.
CPixelShader*& g_ScreenShader = g_PixelShaders[SHADER_SCREEN];
CPixelShader*& g_ColorAddShader = g_PixelShaders[SHADER_COLOR_ADD];
CPixelShader*& g_BlendPixelShader = g_PixelShaders[SHADER_MULTIPLY_DIFFUSE];
CPixelShader*& g_HairShader = g_PixelShaders[SHADER_HAIR];
CPixelShader*& g_BodyShader = g_PixelShaders[SHADER_BODY];
CPixelShader*& g_PetShader = g_PixelShaders[SHADER_PET];
CPixelShader*& g_AlphaMaskCoordsShader = g_PixelShaders[SHADER_ALPHA_MASK_COORDS];
CPixelShader*& g_ReflectiveShellShader = g_PixelShaders[SHADER_REFLECTIVE_SHELL];

namespace {

// The plain textures in load order.
struct STextureSlot {
    // The address of the global, so that one loop can fill it and another can empty it.
    CTexture** slot;
    const char* path;
};
// Loading and releasing both walk this table, so a texture added here is covered by both. The
// scalpel flashes, confetti and smoke sheet are not in it and need their own lines in each
// function.
const STextureSlot kTextures[] = {
    {&g_EffectDeltaTexture, "qzaadd/eff_delta"},
    {&g_EffectElectricSheet, "qzaadd/eff_electr"},
    {&g_EffectExplosionSheet, "qzaadd/eff_explosion"},
    {&g_EffectBlueExplosionSheet, "qzaadd/eff_blueexplosion"},
    {&g_EffectSphere, "qzaadd/eff_sphere"},
    {&g_EffectGreenSphere, "qzaadd/eff_sphere_green"},
    {&g_EffectLinework, "qzaadd/eff_linework"},
    {&g_EffectAura, "qzaadd/eff_swbaura"},
    {&g_EffectExtension, "qzaadd/eff_extension"},
    {&g_EffectExtensionB, "qzaadd/eff_extensionb"},
    {&g_EffectReflective, "qzaadd/eff_reflective"},
    {&g_EffectPerfectReflective, "qzaadd/eff_perfect_reflective"},
    {&g_EffectReflectiveMask, "qzaadd/eff_reflective_mask"},
};

// The caller gets the new shader and has to release it. When the file does not load, the shader
// just created is released here and null is returned.
CPixelShader* LoadShader(const char* name)
{
    CPixelShader* shader = CPixelShader::Create();
    if (!shader->LoadFromArchive(std::string("shaders/") + name + ".dat")) {
        shader->Release();
        return nullptr;
    }
    return shader;
}

} // namespace

CTexture* View_LoadEffectTexture(const std::string& path)
{
    CTexture* texture = Game_LoadRegistryTexture(path);
    // The registry can return a texture object whose picture did not load. It is released and
    // turned into null, so that callers need only one test.
    if (texture && !texture->IsLoaded()) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

CModel* View_MakeEffectPlane(CTexture* texture, float size)
{
    // Null in, null out: callers can pass a texture slot without checking it.
    if (!texture)
        return nullptr;
    return Game_BuildTexturePlane(texture, size, size, kRegistryLightingLit,
                                  REGISTRY_PLANE_VERTEX_0);
}

void View_LoadEffectShaders()
{
    View_ReleaseEffectShaders();
    for (int i = 0; i < kPixelShaderCount; ++i) {
        // The hair shader reads six texture stages (the sprite, three layers, two masks).
        if (i == SHADER_HAIR &&
            g_DeviceCaps.maxSimultaneousTextures < uint32_t(kHairShaderStages)) {
            Eng_DebugLog("The device has %u texture stages; the hair shader needs %d.\n",
                         g_DeviceCaps.maxSimultaneousTextures, kHairShaderStages);
            // Only this slot is skipped; the body, pet and later shaders still load.
            continue;
        }
        g_PixelShaders[i] = LoadShader(g_PixelShaderNames[i]);
    }
}

void View_ReleaseEffectShaders()
{
    // The loop variable is a reference, so the release works on the slot itself and not on a copy.
    for (CPixelShader*& shader : g_PixelShaders)
        Game_ReleaseRegistrySlot(shader);
}

void View_LoadEffectAssets()
{
    View_ReleaseEffectAssets();
    for (const STextureSlot& t : kTextures)
        *t.slot = View_LoadEffectTexture(t.path);
    for (int i = 0; i < 2; ++i) {
        // The flashes are numbered from 0 (scalpel_eff_00, scalpel_eff_01), the confetti from 1
        // (confetti_01 to confetti_08). The fixed "0" in the path suits single-digit numbers only.
        g_ScalpelFlashTextures[i] = View_LoadEffectTexture("qzaadd/scalpel_eff_0" + std::to_string(i));
        g_ScalpelFlashModels[i] = View_MakeEffectPlane(g_ScalpelFlashTextures[i], 128.0f);
    }
    for (int i = 0; i < kConfettiFrames; ++i)
        g_ConfettiTextures[i] = View_LoadEffectTexture("animation/confetti_0" + std::to_string(i + 1));
    g_EffectSmokeSheet = View_LoadEffectTexture("qzaadd/eff_smoke");
    // The smoke plane shows the delta texture, not the smoke sheet loaded above. It must come
    // after the table loop, or the slot would still be empty and no plane would be made.
    g_EffectSmokeModel = View_MakeEffectPlane(g_EffectDeltaTexture, 188.0f);
    View_LoadEffectShaders();
}

void View_ReleaseEffectAssets()
{
    for (const STextureSlot& t : kTextures)
        Game_ReleaseRegistrySlot(*t.slot);
    Game_ReleaseRegistrySlots(g_ScalpelFlashTextures);
    Game_ReleaseRegistrySlots(g_ScalpelFlashModels);
    Game_ReleaseRegistrySlots(g_ConfettiTextures);
    Game_ReleaseRegistrySlot(g_EffectSmokeSheet);
    Game_ReleaseRegistrySlot(g_EffectSmokeModel);
    View_ReleaseEffectShaders();
}
