/*
 * Clips a copy rectangle to the destination and passes rectangles to UpdateSurface.
 */
#include "engine/graphics/rect_copy.h"

#include "engine/graphics/graphics_device.h"

void Eng_ClipRectCopy(int& x, int& y, int& l, int& t, int& r, int& b, int w, int h)
{
    if (x < 0) {
        l -= x;
        x = 0;
    }
    if (y < 0) {
        t -= y;
        y = 0;
    }
    // For x = 90, l = 0, r = 20 and w = 100, r becomes 10.
    if (x + r - l > w)
        r = l + w - x;
    if (y + b - t > h)
        b = t + h - y;
}

bool Eng_CopySurfaceRect(IDirect3DSurface9* source, IDirect3DSurface9* destination, int x, int y,
                         int l, int t, int r, int b)
{
    // Clipping can leave nothing, which is refused here.
    if (!g_Device || !source || !destination || r <= l || b <= t)
        return false;
    D3DRECT rect{l, t, r, b};
    return D3D_SUCCEEDED(g_Device->UpdateSurface(source, &rect, destination, x, y));
}
