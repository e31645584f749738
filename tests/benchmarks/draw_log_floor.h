// For frame benchmarks: the raw fill floor of a frame's own draws. One frame drawn on the null
// device is logged, and each of its screen-space draws becomes a bare textured quad
// (platform/d3d9/d3d9_bare_quads.h) that fills as many pixels: a turned quad's box would fill
// more than the quad, so each draw's box keeps the centre and the shape of the draw's bounding
// box and takes the area of its triangles. Texture sizes and blend modes are the draw's own.
// The pieces (a draw's screen box, its picture slot and blend mode, a quad of it) also serve the
// floors that keep a draw's whole box.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "platform/d3d9/d3d9_bare_quads.h"
#include "platform/d3d9/d3d9_test_hooks.h"

namespace benchfloor {

struct SFloor {
    std::vector<SBareQuad> quads;
    std::vector<std::vector<uint8_t>> pixels;
    std::vector<SBarePicture> pictures;
    double pixelsFilled = 0.0;
};

// A screen box grown point by point; empty (x1 < x0) until it takes one.
struct SScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Grow(float x, float y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// The box of a draw's screen-space vertices; empty for a draw of other vertices.
inline SScreenBox ScreenBoxOf(const SDrawRecord& r)
{
    SScreenBox box;
    if ((r.fvf & D3DFVF_XYZRHW) == 0 || r.stride < 8)
        return box;
    for (uint32_t v = 0; v < r.vertexCount && size_t(v + 1) * r.stride <= r.bytes.size(); ++v) {
        float xy[2];
        std::memcpy(xy, r.bytes.data() + size_t(v) * r.stride, sizeof xy);
        box.Grow(xy[0], xy[1]);
    }
    return box;
}

// The engine's blend mode of a draw's blend states (3 for the subtracting one).
inline int BlendModeOf(const SDrawRecord& r)
{
    if (!r.alphaBlend)
        return BLEND_OPAQUE;
    if (r.blendOp == D3DBLENDOP_REVSUBTRACT)
        return BLEND_SUBTRACT;
    const std::pair<uint32_t, uint32_t> f{r.sourceBlend, r.destBlend};
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_SRCALPHA, D3DBLEND_ONE})
        return BLEND_ADD_ALPHA;
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_ZERO, D3DBLEND_SRCCOLOR})
        return BLEND_MULTIPLY;
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_ONE, D3DBLEND_ONE})
        return BLEND_ADD;
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_DESTCOLOR, D3DBLEND_ONE})
        return BLEND_BRIGHTEN;
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_INVDESTCOLOR, D3DBLEND_ZERO})
        return BLEND_INVERT_DEST;
    if (f == std::pair<uint32_t, uint32_t>{D3DBLEND_ONE, D3DBLEND_ZERO})
        return BLEND_OPAQUE;
    return BLEND_ALPHA;
}

// The picture slot of a texture: one of its size (a soft checker with alpha); slot 0 is the 1 x 1
// white of untextured draws.
inline int PictureOf(SFloor& floor, IDirect3DTexture9* texture, std::map<IDirect3DTexture9*, int>& slots)
{
    auto add = [&floor](int w, int h) {
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                p[0] = p[1] = p[2] = ((x / 8 + y / 8) & 1) ? 220 : 160;
                p[3] = uint8_t(128 + (x * 127) / std::max(1, w - 1));
            }
        floor.pixels.push_back(std::move(rgba));
        floor.pictures.push_back({w, h, nullptr});
        return int(floor.pictures.size()) - 1;
    };
    if (floor.pictures.empty())
        add(1, 1);
    if (!texture)
        return 0;
    const auto it = slots.find(texture);
    if (it != slots.end())
        return it->second;
    D3DSURFACE_DESC desc{};
    int slot = 0;
    if (D3D_SUCCEEDED(texture->GetLevelDesc(0, &desc)) && desc.Width > 0 && desc.Height > 0)
        slot = add(int(std::min<uint32_t>(desc.Width, 2048)), int(std::min<uint32_t>(desc.Height, 2048)));
    slots[texture] = slot;
    return slot;
}

// A quad of the floor from a logged draw over the screen box (l, t)-(r, b): a picture of its
// texture's size, its blend mode, the whole picture in white.
inline void AddQuad(SFloor& floor, const SDrawRecord& draw, std::map<IDirect3DTexture9*, int>& slots, float l,
                    float t, float r, float b)
{
    floor.quads.push_back(
        {PictureOf(floor, draw.textures[0], slots), BlendModeOf(draw), l, t, r, b, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu});
}

// Points the pictures at their pixels, once every picture is made.
inline void LinkPictures(SFloor& floor)
{
    for (size_t i = 0; i < floor.pictures.size(); ++i)
        floor.pictures[i].rgba = floor.pixels[i].data();
}

// The screen area of a draw's triangles (lists, strips and fans of screen-space vertices).
inline double TriangleArea(const SDrawRecord& r)
{
    std::vector<std::pair<float, float>> v;
    for (uint32_t i = 0; i < r.vertexCount && size_t(i + 1) * r.stride <= r.bytes.size(); ++i) {
        float xy[2];
        std::memcpy(xy, r.bytes.data() + size_t(i) * r.stride, sizeof xy);
        v.emplace_back(xy[0], xy[1]);
    }
    const auto area = [&v](size_t a, size_t b, size_t c) {
        return std::fabs(double(v[b].first - v[a].first) * double(v[c].second - v[a].second) -
                         double(v[c].first - v[a].first) * double(v[b].second - v[a].second)) /
               2.0;
    };
    double sum = 0.0;
    for (uint32_t p = 0; p < r.primitiveCount; ++p) {
        size_t a = 0, b = 0, c = 0;
        if (r.type == D3DPT_TRIANGLELIST)
            a = 3 * p, b = a + 1, c = a + 2;
        else if (r.type == D3DPT_TRIANGLESTRIP)
            a = p, b = p + 1, c = p + 2;
        else if (r.type == D3DPT_TRIANGLEFAN)
            a = 0, b = p + 1, c = p + 2;
        else
            return 0.0;
        if (c >= v.size())
            break;
        sum += area(a, b, c);
    }
    return sum;
}

// Draws `frame` once on the null device and turns its screen-space draws into the floor's quads,
// clipped to the screen of width x height. False when the device keeps no log.
template <typename Frame>
bool CaptureFloor(SFloor& floor, int width, int height, Frame frame)
{
    floor = SFloor();
    std::vector<SDrawRecord> log;
    if (!D3D9_StartDrawLog(g_Device))
        return false;
    frame();
    D3D9_GetDrawLog(g_Device, log);
    D3D9_StopDrawLog(g_Device);
    std::map<IDirect3DTexture9*, int> slots;
    for (const SDrawRecord& r : log) {
        if (r.indexed || (r.fvf & D3DFVF_XYZRHW) == 0 || r.stride < 8)
            continue;
        const SScreenBox box = ScreenBoxOf(r);
        const float x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
        const double area = TriangleArea(r), boxW = double(x1 - x0), boxH = double(y1 - y0);
        if (!(area > 0.0) || !(boxW > 0.0) || !(boxH > 0.0))
            continue;
        // The box's shape with the triangles' area, about the box's centre.
        const double k = std::sqrt(std::min(1.0, area / (boxW * boxH)));
        const float cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f, hw = float(boxW * k / 2.0), hh = float(boxH * k / 2.0);
        const float l = std::max(cx - hw, 0.0f), t = std::max(cy - hh, 0.0f);
        const float rr = std::min(cx + hw, float(width)), b = std::min(cy + hh, float(height));
        if (rr <= l || b <= t)
            continue;
        AddQuad(floor, r, slots, l, t, rr, b);
        floor.pixelsFilled += double(rr - l) * double(b - t);
    }
    LinkPictures(floor);
    return true;
}

} // namespace benchfloor
