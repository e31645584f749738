#include "platform/d3d9/internal/gl_device.h"

IDirect3DDevice9* D3D9_CreateGLDevice(SWindowHandle*, const D3DPRESENT_PARAMETERS&, uint32_t,
                                      const char** error)
{
    if (error)
        *error = "not available yet";
    return nullptr;
}

uint32_t D3D9_GLMaxTextureSize()
{
    return 0;
}
