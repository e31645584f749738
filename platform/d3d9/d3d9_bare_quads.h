// For benchmarks: the floor the device is measured against. A bare OpenGL program of its own
// window and context that draws a list of textured quads the plainest way: one program, one
// streaming buffer, the state set only where it changes, each run of quads of one texture and
// blend mode in one draw, straight into the window. The game never uses it.
#pragma once

#include <cstddef>
#include <cstdint>

struct SBareQuad {
    int texture;           // index into the renderer's textures
    int blend;             // the engine's blend modes 0..7 (3 draws like 2)
    float x0, y0, x1, y1;  // corners in pixels (x0, y0 the top left)
    float u0, v0, u1, v1;  // texture coordinates of those corners
    uint32_t color;        // ARGB, the same for the four corners
};

struct SBarePicture {
    int width, height;
    const uint8_t* rgba; // width × height × 4 bytes, top row first
};

class CBareQuadRenderer;

// A window of the size with its own OpenGL context and the pictures as textures (linear
// filtering, clamped); null when it cannot be made. Needs a display.
CBareQuadRenderer* D3D9_CreateBareQuadRenderer(int width, int height,
                                               const SBarePicture* pictures, size_t count);
// One frame: clear, the quads in order, swap.
void D3D9_DrawBareQuadFrame(CBareQuadRenderer* renderer, const SBareQuad* quads, size_t count);
// Draw calls made so far.
uint64_t D3D9_BareQuadDrawCount(const CBareQuadRenderer* renderer);
void D3D9_DestroyBareQuadRenderer(CBareQuadRenderer* renderer);
