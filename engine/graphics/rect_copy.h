// The rectangle copies of textures and surfaces: clipping at the destination's edges and the
// copy itself through the device.
#pragma once

#include "platform/d3d9/d3d9.h"

// Clips a copy of the rectangle (l, t, r, b) to the point (x, y) of a destination of w × h: at
// the left and top edges by moving the source's corner, at the right and bottom by cutting it.
void Eng_ClipRectCopy(int& x, int& y, int& l, int& t, int& r, int& b, int w, int h);
// Copies (l, t, r, b) of one device surface to (x, y) of another; false when nothing was copied.
bool Eng_CopySurfaceRect(IDirect3DSurface9* source, IDirect3DSurface9* destination, int x, int y,
                         int l, int t, int r, int b);
