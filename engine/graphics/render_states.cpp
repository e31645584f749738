/*
 * Sits between the drawing code and the Direct3D 9 device. The setters remember the last value for
 * each state, stage or texture and skip the device call when nothing changes, so a state changed
 * directly on the device must have its cache entry updated or invalidated. On top of them,
 * Eng_Begin2DDraw prepares flat drawing in screen coordinates, the primitive functions draw from
 * temporary vertices, and Eng_End2DDraw completes the subtractive mode.
 */
#include "engine/graphics/render_states.h"

#include <cstring>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"

// The caches start at zero, so before Eng_InvalidateStateCaches has run, a first request for value
// 0 looks like a repeat and is skipped.
int g_RenderStateCache[kCachedStateCount];
int g_TextureStageStateCache[kCachedStages][kCachedStateCount];
int g_SamplerStateCache[kCachedStages][kCachedStateCount];
CTexture* g_BoundTextures[kCachedStages];
int g_CurrentVertexShader = -1;
D3DVIEWPORT9 g_Viewport;
float g_FogStart = 0.0f, g_FogEnd = 0.0f;
int g_Draw2DBlendMode = 0;
SVertex2D g_Cover2DQuad[4];

namespace {

// Render states take 32-bit integers, so a float must be passed as its bit pattern, not converted:
// 1.0f becomes 0x3F800000.
uint32_t FloatBits(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

struct SBlendFactors {
    uint32_t source, destination;
};

// Source and destination factors of modes 0..7; mode 3 has none of its own.
const SBlendFactors kBlendModes[8] = {
    {D3DBLEND_ONE, D3DBLEND_ZERO},          {D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
    {D3DBLEND_SRCALPHA, D3DBLEND_ONE},      {0, 0},
    {D3DBLEND_ZERO, D3DBLEND_SRCCOLOR},     {D3DBLEND_ONE, D3DBLEND_ONE},
    {D3DBLEND_DESTCOLOR, D3DBLEND_ONE},     {D3DBLEND_INVDESTCOLOR, D3DBLEND_ZERO},
};

// Spreads the cover quad over the viewport in white: drawn with INVDESTCOLOR / ZERO it turns the
// render target into its inverse, so that the additive drawing between the two covers subtracts.
void FillCoverQuad()
{
    // Starts from the remembered viewport, which is used as it stands when there is no device.
    D3DVIEWPORT9 vp = g_Viewport;
    if (g_Device)
        g_Device->GetViewport(&vp);
    // Direct3D 9 puts pixel centres on whole coordinates, so the quad is shifted by half a pixel:
    // a viewport 640 wide at 0 spans -0.5 to 639.5.
    float l = float(vp.X) - 0.5f, t = float(vp.Y) - 0.5f;
    float r = l + float(vp.Width), b = t + float(vp.Height);
    g_Cover2DQuad[0] = {l, t, 0.0f, 1.0f, 0xFFFFFFFFu};
    g_Cover2DQuad[1] = {r, t, 0.0f, 1.0f, 0xFFFFFFFFu};
    g_Cover2DQuad[2] = {r, b, 0.0f, 1.0f, 0xFFFFFFFFu};
    g_Cover2DQuad[3] = {l, b, 0.0f, 1.0f, 0xFFFFFFFFu};
}

void DrawCoverQuad()
{
    // The cover is untextured: a texture left bound by the drawing in between would tint it.
    for (int stage = 0; stage < kCachedStages; ++stage)
        Eng_SetTexture(nullptr, stage);
    Eng_SetRenderState(D3DRS_SRCBLEND, D3DBLEND_INVDESTCOLOR);
    Eng_SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ZERO);
    if (g_Device)
        g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, g_Cover2DQuad, sizeof(SVertex2D));
    g_PolygonCounter += 2;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CPoint and CRect

void CPoint::Set(float px, float py)
{
    x = px;
    y = py;
}

float CPoint::GetX() const
{
    return x;
}

float CPoint::GetY() const
{
    return y;
}

// The points are taken as they come, without sorting, so a must be the top left corner if GetWidth
// and GetHeight are to be positive.
void CRect::SetFromPoints(const CPoint& a, const CPoint& b)
{
    left = a.GetX();
    top = a.GetY();
    right = b.GetX();
    bottom = b.GetY();
}

void CRect::Set(float l, float t, float r, float b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

float CRect::GetLeft() const
{
    return left;
}

float CRect::GetTop() const
{
    return top;
}

float CRect::GetRight() const
{
    return right;
}

float CRect::GetBottom() const
{
    return bottom;
}

float CRect::GetWidth() const
{
    return right - left;
}

float CRect::GetHeight() const
{
    return bottom - top;
}

// ---------------------------------------------------------------------------------------------
// Cached setters

HRESULT Eng_SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (uint32_t(state) >= uint32_t(kCachedStateCount))
        return D3DERR_INVALIDCALL;
    if (g_RenderStateCache[state] == int(value))
        return 0;
    // The value is recorded before the device is checked; one set without a device therefore
    // counts as current until the caches are invalidated.
    g_RenderStateCache[state] = int(value);
    return g_Device ? g_Device->SetRenderState(state, value) : D3DERR_INVALIDCALL;
}

void Eng_SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value)
{
    if (uint32_t(type) >= uint32_t(kCachedStateCount))
        return;
    if (stage < 0 || stage >= kCachedStages) {
        // Stages beyond the cache go straight to the device.
        if (g_Device && stage >= 0)
            g_Device->SetTextureStageState(uint32_t(stage), type, value);
        return;
    }
    if (g_TextureStageStateCache[stage][type] == int(value))
        return;
    g_TextureStageStateCache[stage][type] = int(value);
    if (g_Device)
        g_Device->SetTextureStageState(uint32_t(stage), type, value);
}

void Eng_SetSamplerState(int sampler, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    if (uint32_t(type) >= uint32_t(kCachedStateCount))
        return;
    if (sampler < 0 || sampler >= kCachedStages) {
        if (g_Device && sampler >= 0)
            g_Device->SetSamplerState(uint32_t(sampler), type, value);
        return;
    }
    if (g_SamplerStateCache[sampler][type] == int(value))
        return;
    g_SamplerStateCache[sampler][type] = int(value);
    if (g_Device)
        g_Device->SetSamplerState(uint32_t(sampler), type, value);
}

void Eng_SetTexture(CTexture* texture, int stage)
{
    if (stage < 0)
        return;
    if (stage < kCachedStages) {
        // Compares CTexture pointers, not device textures. If a bound texture gets a new device
        // texture, call Eng_ForgetBoundTextures so that the next call binds it.
        if (g_BoundTextures[stage] == texture)
            return;
        g_BoundTextures[stage] = texture;
    }
    if (g_Device)
        g_Device->SetTexture(uint32_t(stage), texture ? texture->GetDeviceTexture() : nullptr);
}

void Eng_ClearVertexShader()
{
    if (g_Device)
        g_Device->SetVertexShader(nullptr);
    g_CurrentVertexShader = -1;
}

// Returns the mode number itself when it is refused or both factors are already set, otherwise the
// result of the last state call made. BLEND_SUBTRACT needs the cover quads, so it is left to
// Eng_Begin2DDraw.
HRESULT Eng_SetBlendMode(int mode)
{
    if (mode < 0 || mode > 7 || mode == BLEND_SUBTRACT)
        return mode;
    HRESULT result = mode;
    const SBlendFactors& f = kBlendModes[mode];
    if (g_RenderStateCache[D3DRS_SRCBLEND] != int(f.source))
        result = Eng_SetRenderState(D3DRS_SRCBLEND, f.source);
    if (g_RenderStateCache[D3DRS_DESTBLEND] != int(f.destination))
        result = Eng_SetRenderState(D3DRS_DESTBLEND, f.destination);
    return result;
}

// Modes 2 and 3 both fill solidly and differ only in flat or smooth shading; an unknown mode
// changes nothing.
void Eng_SetFillMode(int mode)
{
    switch (mode) {
    case 0:
        Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_POINT);
        Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
        break;
    case 1:
        Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME);
        Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
        break;
    case 2:
        Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
        Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_FLAT);
        break;
    case 3:
        Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
        Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
        break;
    default:
        break;
    }
}

void Eng_SetFog(float start, float end, uint32_t color)
{
    Eng_SetRenderState(D3DRS_FOGCOLOR, color & 0x00FFFFFFu);
    // Fog start and end go to the device directly, their cache entries kept in step.
    uint32_t zero = FloatBits(0.0f), one = FloatBits(1.0f);
    // The device always gets the range 0 to 1 here, while the caller's distances are kept only in
    // g_FogStart and g_FogEnd. Writing the cache entries too keeps later Eng_SetRenderState calls
    // from comparing against old values.
    g_RenderStateCache[D3DRS_FOGSTART] = int(zero);
    g_RenderStateCache[D3DRS_FOGEND] = int(one);
    if (g_Device) {
        g_Device->SetRenderState(D3DRS_FOGSTART, zero);
        g_Device->SetRenderState(D3DRS_FOGEND, one);
    }
    g_FogStart = start;
    g_FogEnd = end;
}

// Takes edges, not sizes: 10 to 110 gives a width of 100. Right and bottom must not lie before
// left and top, because the differences are stored unsigned.
void Eng_SetViewport(int left, int top, int right, int bottom)
{
    g_Viewport.X = uint32_t(left);
    g_Viewport.Y = uint32_t(top);
    g_Viewport.Width = uint32_t(right - left);
    g_Viewport.Height = uint32_t(bottom - top);
    if (g_Device)
        g_Device->SetViewport(&g_Viewport);
}

// Clears only the record and makes no device call; afterwards a request for no texture counts as
// already met.
void Eng_ForgetBoundTextures()
{
    for (CTexture*& t : g_BoundTextures)
        t = nullptr;
}

// With -1 in every entry, the next request for a different value reaches the device even if it
// repeats an earlier one. This is needed after a device reset, which returns states to their
// defaults. Bound textures are recorded separately and stay untouched.
void Eng_InvalidateStateCaches()
{
    for (int& v : g_RenderStateCache)
        v = -1;
    for (auto& stage : g_TextureStageStateCache)
        for (int& v : stage)
            v = -1;
    for (auto& sampler : g_SamplerStateCache)
        for (int& v : sampler)
            v = -1;
}

// ---------------------------------------------------------------------------------------------
// 2-D mode and primitives

void Eng_Begin2DDraw(int mode)
{
    // Remembered so that Eng_End2DDraw knows whether a second cover is due. The states set below
    // are not put back by either function, so later 3-D drawing must set its own.
    g_Draw2DBlendMode = mode;
    Eng_SetRenderState(D3DRS_ZENABLE, 0);
    Eng_SetRenderState(D3DRS_ZWRITEENABLE, 0);
    Eng_SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    Eng_SetRenderState(D3DRS_LIGHTING, 0);
    Eng_SetRenderState(D3DRS_FOGENABLE, 0);
    Eng_SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    Eng_SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    Eng_SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    for (int stage = 0; stage < kCachedStages; ++stage)
        Eng_SetTexture(nullptr, stage);
    Eng_ClearVertexShader();
    if (g_Device)
        g_Device->SetFVF(kFvfVertex2D);
    if (mode != BLEND_SUBTRACT) {
        Eng_SetBlendMode(mode);
        return;
    }
    // Subtraction by inverting twice: a target value of 0.8 becomes 0.2, adding 0.3 gives 0.5, and
    // the closing cover turns that into 0.5, which is 0.8 - 0.3. Sums above 1 saturate, so the
    // result stops at 0.
    FillCoverQuad();
    DrawCoverQuad();
    // Must follow the cover, which leaves its own blend factors set; the drawing in between has to
    // be additive.
    Eng_SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    Eng_SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
}

void Eng_End2DDraw()
{
    if (g_Draw2DBlendMode != BLEND_SUBTRACT)
        return;
    // Drawing since the start may have chosen another vertex format. The quad itself is reused
    // from Eng_Begin2DDraw, so the viewport should be the same in both calls.
    if (g_Device)
        g_Device->SetFVF(kFvfVertex2D);
    DrawCoverQuad();
}

HRESULT Eng_FillRect(int left, int top, int right, int bottom, uint32_t color)
{
    // Right and bottom are exclusive: 10 to 12 becomes 9.5 to 11.5 and covers pixels 10 and 11.
    float l = float(left) - 0.5f, t = float(top) - 0.5f;
    float r = float(right) - 0.5f, b = float(bottom) - 0.5f;
    SVertex2D v[4] = {{l, t, 0.0f, 1.0f, color},
                      {r, t, 0.0f, 1.0f, color},
                      {r, b, 0.0f, 1.0f, color},
                      {l, b, 0.0f, 1.0f, color}};
    g_PolygonCounter += 2;
    return g_Device ? g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(SVertex2D))
                    : D3DERR_INVALIDCALL;
}

HRESULT Eng_DrawGradientRect(int left, int top, int right, int bottom, uint32_t topLeft,
                             uint32_t topRight, uint32_t bottomRight, uint32_t bottomLeft)
{
    // Unlike in Eng_FillRect, the corners are not shifted by half a pixel.
    float l = float(left), t = float(top), r = float(right), b = float(bottom);
    SVertex2D v[4] = {{l, t, 0.0f, 1.0f, topLeft},
                      {r, t, 0.0f, 1.0f, topRight},
                      {r, b, 0.0f, 1.0f, bottomRight},
                      {l, b, 0.0f, 1.0f, bottomLeft}};
    g_PolygonCounter += 2;
    return g_Device ? g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(SVertex2D))
                    : D3DERR_INVALIDCALL;
}

HRESULT Eng_DrawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    SVertex2D v[2] = {{x1, y1, 0.0f, 1.0f, color}, {x2, y2, 0.0f, 1.0f, color}};
    // Counts the line as one primitive, even when there is no device to draw it.
    g_PolygonCounter += 1;
    return g_Device ? g_Device->DrawPrimitiveUP(D3DPT_LINELIST, 1, v, sizeof(SVertex2D))
                    : D3DERR_INVALIDCALL;
}

// Compares 16 bytes as four words. Copying them first means the pointers need no alignment, but
// both must point to 16 readable bytes.
bool Eng_IsEqualGuid(const void* a, const void* b)
{
    uint32_t x[4], y[4];
    std::memcpy(x, a, sizeof x);
    std::memcpy(y, b, sizeof y);
    return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
}
