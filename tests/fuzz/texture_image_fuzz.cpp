// Image bytes as a texture file holds them (already descrambled) → a texture on the null device:
// never a crash, and a texture that did not load reports so and draws nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "platform/d3dx/d3dx_texture.h"

namespace {

bool StartDevice()
{
    D3D9_UseNullDevice(true);
    // Small limits keep every decode small.
    D3D9_SetMaxTextureSize(1024);
    D3D9_SetTextureMemoryLimit(64u << 20);
    g_ClientWidth = 64;
    g_ClientHeight = 64;
    g_Windowed = 1;
    return Eng_InitGraphics();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = StartDevice();
    if (!started)
        std::abort();
    D3DXIMAGE_INFO info{};
    if (D3D_SUCCEEDED(D3DXGetImageInfoFromFileInMemory(data, size, &info)) &&
        (info.Width == 0 || info.Height == 0))
        std::abort();
    CTexture* texture = CTexture::LoadFromMemory(data, size, "fuzz");
    if (texture->IsLoaded() && (texture->GetWidth() <= 0 || texture->GetWidth() > 1024 ||
                                texture->GetHeight() <= 0 || texture->GetHeight() > 1024))
        std::abort();
    texture->DrawRect(0, 0, 32, 32, 0.0f, 0, 0, 32, 32, 0xFFFFFFFFu, 1);
    texture->Release();
    if (g_TextureList.count != 0)
        std::abort();
    return 0;
}
