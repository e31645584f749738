#include <cstring>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"

namespace {

// Corner pairs of the box edges (corners that differ in one bit of the corner number).
const int kBoxEdges[12][2] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
    {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
};

// A line vertex: position and colour, 16 bytes.
constexpr uint32_t kLineVertexSize = 16;

} // namespace

void CMesh::DrawBounds(D3DCOLOR color)
{
    IDirect3DDevice9* device = Eng_GetDevice();
    if (!device)
        return;
    for (int stage = 0; stage < 4; ++stage)
        Eng_SetTexture(nullptr, stage);
    Eng_SetVertexShader(nullptr);
    device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    uint8_t vertices[24 * kLineVertexSize];
    uint8_t* at = vertices;
    for (const auto& edge : kBoxEdges)
        for (int end : edge) {
            std::memcpy(at, &m_WorldCorners[end].x, 12);
            std::memcpy(at + 12, &color, 4);
            at += kLineVertexSize;
        }
    device->DrawPrimitiveUP(D3DPT_LINELIST, 12, vertices, kLineVertexSize);
}
