/*
 * Loads the body and hair shaders into two globals and frees them again; a global is null while
 * its shader is not loaded.
 */
#include "matchview/unit_shaders_stub.h"

#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/shader.h"

CPixelShader* g_BodyShader = nullptr;
CPixelShader* g_HairShader = nullptr;

namespace {

// A failed load gives back the new shader and returns null, so users can test the pointer.
CPixelShader* Load(const char* path)
{
    CPixelShader* shader = CPixelShader::Create();
    if (!shader->LoadFromArchive(path)) {
        shader->Release();
        return nullptr;
    }
    return shader;
}

// Clearing the pointer makes a second release harmless, and View_LoadUnitShaders relies on this
// when it releases first.
void Drop(CPixelShader*& shader)
{
    if (shader)
        shader->Release();
    shader = nullptr;
}

} // namespace

void View_LoadUnitShaders()
{
    View_ReleaseUnitShaders();
    g_BodyShader = Load("shaders/BodyShader.dat");
    // The hair shader reads six texture stages (the base sprite, three layers, two masks).
    if (g_DeviceCaps.maxSimultaneousTextures < uint32_t(kHairShaderStages)) {
        Eng_DebugLog("The device has %u texture stages; the hair shader needs %d.\n",
                     g_DeviceCaps.maxSimultaneousTextures, kHairShaderStages);
        return;
    }
    g_HairShader = Load("shaders/HairShader.dat");
}

void View_ReleaseUnitShaders()
{
    Drop(g_BodyShader);
    Drop(g_HairShader);
}
