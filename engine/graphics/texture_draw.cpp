// The twelve ways a texture draws itself as one screen-space quad: pre-transformed vertices in
// the order top-left, top-right, bottom-right, bottom-left, drawn as a fan of two triangles.
#include <cstdint>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_deferred.h"
#include "engine/math_utils.h"

namespace {

// The device reads the fields by the layout in kFvfQuad, so their order and size must stay in step
// with it: position with rhw, colour, one texture coordinate pair.
struct SQuadVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SQuadVertex) == 28);

// Follows kFvfQuad2: the same start as SQuadVertex, then a second coordinate pair, so 28 + 8 = 36
// bytes.
struct SQuadVertex2 {
    float x, y, z, rhw;
    uint32_t color;
    float u, v, u2, v2;
};
static_assert(sizeof(SQuadVertex2) == 36);

constexpr uint32_t kFvfQuad = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr uint32_t kFvfQuad2 = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX2;

// How the source rectangle's edges become texture coordinates. On a texture 64 texels wide, Exact
// maps 0 to 32 onto 0 to 0.5; Inclusive names the last texel, so 0 to 31 gives the same 0 to 0.5;
// Inset moves each edge inward by g_TexelInset.
enum class ESource { Inset, Inclusive, Exact };

struct SCorners {
    float x[4], y[4];
};

// Corners of a rectangle, shifted by −0.5 onto the device's pixel centres.
SCorners FromRect(float l, float t, float r, float b)
{
    return {{l - 0.5f, r - 0.5f, r - 0.5f, l - 0.5f}, {t - 0.5f, t - 0.5f, b - 0.5f, b - 0.5f}};
}

// Keeps the caller's corner order without sorting or checking it: point 0 gets the source's top
// left, point 2 its bottom right. Applies the same half-pixel shift as FromRect.
SCorners FromPoints(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    return {{x0 - 0.5f, x1 - 0.5f, x2 - 0.5f, x3 - 0.5f}, {y0 - 0.5f, y1 - 0.5f, y2 - 0.5f, y3 - 0.5f}};
}

// Turns the shifted corners about the pivot (taken from the unshifted rectangle).
void Rotate(SCorners& c, float l, float t, float width, float height, int angle, float px,
            float py)
{
    // px and py are fractions of the size, so 0.5 and 0.5 mean the centre: l = 100 and width = 40
    // put pivotX at 120, while the left corner sits at 99.5, giving dx = -20.5.
    float pivotX = l + width * px, pivotY = t + height * py;
    float s = Eng_SinAngle(angle), co = Eng_CosAngle(angle);
    for (int i = 0; i < 4; ++i) {
        // Both offsets are read before either coordinate is written, since each result needs both.
        // With y growing downward, an angle of 16384 (a quarter turn) takes an offset of (10, 0)
        // to (0, 10), clockwise on the screen.
        float dx = c.x[i] - pivotX, dy = c.y[i] - pivotY;
        c.x[i] = pivotX + co * dx - s * dy;
        c.y[i] = pivotY + co * dy + s * dx;
    }
}

struct SUv {
    float u0, v0, u1, v1;
};

SUv SourceUv(ESource rule, float l, float t, float r, float b, float invW, float invH)
{
    switch (rule) {
    case ESource::Inset:
        return {(l + g_TexelInset) * invW, (t + g_TexelInset) * invH, (r - g_TexelInset) * invW,
                (b - g_TexelInset) * invH};
    case ESource::Inclusive:
        return {l * invW, t * invH, (r + 1.0f) * invW, (b + 1.0f) * invH};
    case ESource::Exact:
    default:
        return {l * invW, t * invH, r * invW, b * invH};
    }
}

// Textures for stages 1 to 3, borrowed rather than owned. The used flag, not t1, decides whether
// BindTextures touches those stages, so a default-built SMasks leaves them as they were.
struct SMasks {
    CTexture* t1 = nullptr;
    CTexture* t2 = nullptr;
    CTexture* t3 = nullptr;
    bool used = false;
};

void BindTextures(CTexture* texture, const SMasks& masks)
{
    Eng_SetTexture(texture, 0);
    if (!masks.used)
        return;
    Eng_SetTexture(masks.t1, 1);
    // Empty slots are filled from the mask before: t1 alone goes to stages 1, 2 and 3, while t1
    // and t2 give t1, t2, t2. Without t2, a given t3 is ignored.
    if (masks.t2) {
        Eng_SetTexture(masks.t2, 2);
        Eng_SetTexture(masks.t3 ? masks.t3 : masks.t2, 3);
    } else {
        Eng_SetTexture(masks.t1, 2);
        Eng_SetTexture(masks.t1, 3);
    }
}

// Common end of the draw methods. Textures and format are set before the draw call because the
// device uses whatever is in force at that moment.
void DrawQuad(CTexture* texture, const SCorners& c, float depth, const SUv& uv, uint32_t color,
              int blend, const SMasks& masks, bool twoSets)
{
    // Without a window the device keeps no pixels and nothing looks at its draws: the quad
    // counts, and that is all it does.
    if (Eng_ArePicturesUnseen()) {
        g_PolygonCounter += 2;
        return;
    }
    // Depth is given in 65536ths: 32768 becomes 0.5. The rhw of 1 below means no perspective, so
    // colour and coordinates interpolate linearly across each triangle.
    float z = depth * (1.0f / 65536.0f);
    SQuadVertex one[4];
    SQuadVertex2 two[4];
    const float u[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
    const float v[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
    for (int i = 0; i < 4; ++i) {
        one[i] = {c.x[i], c.y[i], z, 1.0f, color, u[i], v[i]};
        // The second coordinate pair repeats the first, so a stage that reads it samples at the
        // same relative position as the picture.
        two[i] = {c.x[i], c.y[i], z, 1.0f, color, u[i], v[i], u[i], v[i]};
    }
    // Pointer, stride and format must be chosen together: 36-byte vertices walked with a 28-byte
    // stride would be garbled from the second vertex on.
    const void* vertices = twoSets ? static_cast<const void*>(two) : static_cast<const void*>(one);
    uint32_t stride = twoSets ? sizeof(SQuadVertex2) : sizeof(SQuadVertex);
    uint32_t fvf = twoSets ? kFvfQuad2 : kFvfQuad;

    BindTextures(texture, masks);
    Eng_ClearVertexShader();
    if (g_Device)
        g_Device->SetFVF(fvf);
    if (blend != BLEND_SUBTRACT) {
        Eng_SetBlendMode(blend);
        if (g_Device)
            g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, vertices, stride);
    } else {
        // The 2-D mode unbinds every stage: bind the draw's textures again.
        Eng_Begin2DDraw(BLEND_SUBTRACT);
        BindTextures(texture, masks);
        Eng_ClearVertexShader();
        if (g_Device)
            g_Device->SetFVF(fvf);
        // Set after Eng_Begin2DDraw and directly before the draw, so these factors are in force:
        // the source weighted by its alpha, the destination at full weight.
        Eng_SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        Eng_SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        if (g_Device)
            g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, vertices, stride);
        Eng_End2DDraw();
    }
    // Counted even when g_Device is null and the draw was skipped, in line with the early return
    // above.
    g_PolygonCounter += 2;
    if (masks.used) {
        Eng_SetTexture(nullptr, 1);
        Eng_SetTexture(nullptr, 2);
    }
}

} // namespace

void CTexture::Draw(const CRect& dest, float depth, const CRect& src, uint32_t color, int blend)
{
    // When the wait reports false, the call draws nothing and leaves g_PolygonCounter as it was;
    // the other draw methods begin the same way.
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(dest.GetLeft(), dest.GetTop(), dest.GetRight(), dest.GetBottom());
    SUv uv = SourceUv(ESource::Inset, src.GetLeft(), src.GetTop(), src.GetRight(), src.GetBottom(),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

void CTexture::DrawRect(int dl, int dt, int dr, int db, float depth, int sl, int st, int sr,
                        int sb, uint32_t color, int blend)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    SUv uv = SourceUv(ESource::Inset, float(sl), float(st), float(sr), float(sb), GetInvWidth(),
                      GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

// The source coordinates ignore the angle, so the picture turns with the quad. The unnamed int has
// no effect.
void CTexture::DrawRotated(const CRect& dest, float depth, const CRect& src, int angle,
                           uint32_t color, int blend, int, float px, float py)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(dest.GetLeft(), dest.GetTop(), dest.GetRight(), dest.GetBottom());
    Rotate(c, dest.GetLeft(), dest.GetTop(), dest.GetWidth(), dest.GetHeight(), angle, px, py);
    SUv uv = SourceUv(ESource::Inset, src.GetLeft(), src.GetTop(), src.GetRight(), src.GetBottom(),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

void CTexture::DrawRectRotated(int dl, int dt, int dr, int db, float depth, int sl, int st, int sr,
                               int sb, int angle, uint32_t color, int blend, int, float px,
                               float py)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    // The width dr - dl may be negative for a mirrored rectangle: dl = 100 and dr = 60 with px =
    // 0.5 still put the pivot at 80, midway.
    Rotate(c, float(dl), float(dt), float(dr - dl), float(db - dt), angle, px, py);
    SUv uv = SourceUv(ESource::Inset, float(sl), float(st), float(sr), float(sb), GetInvWidth(),
                      GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

// The fan splits the quad along the line from topLeft to bottomRight and each half maps its
// texture linearly, so a shape that is not a parallelogram shows a bend in the picture along that
// line.
void CTexture::DrawCorners(const CPoint& topLeft, const CPoint& topRight,
                           const CPoint& bottomRight, const CPoint& bottomLeft, float depth,
                           const CRect& src, uint32_t color, int blend)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromPoints(topLeft.GetX(), topLeft.GetY(), topRight.GetX(), topRight.GetY(),
                            bottomRight.GetX(), bottomRight.GetY(), bottomLeft.GetX(),
                            bottomLeft.GetY());
    SUv uv = SourceUv(ESource::Inset, src.GetLeft(), src.GetTop(), src.GetRight(), src.GetBottom(),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

void CTexture::DrawCornersInt(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                              float depth, int sl, int st, int sr, int sb, uint32_t color,
                              int blend)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromPoints(float(x0), float(y0), float(x1), float(y1), float(x2), float(y2),
                            float(x3), float(y3));
    SUv uv = SourceUv(ESource::Inset, float(sl), float(st), float(sr), float(sb), GetInvWidth(),
                      GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

void CTexture::DrawExact(const CRect& dest, float depth, const CRect& src, uint32_t color,
                         int blend)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(dest.GetLeft(), dest.GetTop(), dest.GetRight(), dest.GetBottom());
    SUv uv = SourceUv(ESource::Exact, src.GetLeft(), src.GetTop(), src.GetRight(), src.GetBottom(),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

// Only the source is inclusive. To copy texels 0 to 31 unscaled, pass sl = 0 and sr = 31 but dr =
// dl + 32.
void CTexture::DrawRectInclusive(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                 int sr, int sb, uint32_t color, int blend)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    SUv uv = SourceUv(ESource::Inclusive, float(sl), float(st), float(sr), float(sb),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

void CTexture::DrawRectMasked(int dl, int dt, int dr, int db, float depth, int sl, int st, int sr,
                              int sb, uint32_t color, int blend, CTexture* t1, CTexture* t2,
                              CTexture* t3)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    SUv uv = SourceUv(ESource::Inclusive, float(sl), float(st), float(sr), float(sb),
                      GetInvWidth(), GetInvHeight());
    // Setting used makes BindTextures write stages 1 to 3 even when a mask is null; the true
    // passed below selects the vertices with two coordinate sets.
    SMasks masks{t1, t2, t3, true};
    DrawQuad(this, c, depth, uv, color, blend, masks, true);
}

void CTexture::DrawRotatedExact(const CRect& dest, float depth, const CRect& src, int angle,
                                uint32_t color, int blend, int, float px, float py)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(dest.GetLeft(), dest.GetTop(), dest.GetRight(), dest.GetBottom());
    Rotate(c, dest.GetLeft(), dest.GetTop(), dest.GetWidth(), dest.GetHeight(), angle, px, py);
    SUv uv = SourceUv(ESource::Exact, src.GetLeft(), src.GetTop(), src.GetRight(), src.GetBottom(),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

// sr and sb name the last texel, yet the pivot uses the destination's plain size, dr - dl by db -
// dt, with nothing added.
void CTexture::DrawRectRotatedInclusive(int dl, int dt, int dr, int db, float depth, int sl,
                                        int st, int sr, int sb, int angle, uint32_t color,
                                        int blend, int, float px, float py)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    Rotate(c, float(dl), float(dt), float(dr - dl), float(db - dt), angle, px, py);
    SUv uv = SourceUv(ESource::Inclusive, float(sl), float(st), float(sr), float(sb),
                      GetInvWidth(), GetInvHeight());
    DrawQuad(this, c, depth, uv, color, blend, SMasks(), false);
}

// The mask slots fall back as in DrawRectMasked: with t1 alone, that texture serves stages 1 to 3.
void CTexture::DrawRectRotatedMasked(int dl, int dt, int dr, int db, float depth, int sl, int st,
                                     int sr, int sb, int angle, uint32_t color, int blend,
                                     CTexture* t1, CTexture* t2, CTexture* t3, int, float px,
                                     float py)
{
    if (!WaitUntilDrawable())
        return;
    SCorners c = FromRect(float(dl), float(dt), float(dr), float(db));
    Rotate(c, float(dl), float(dt), float(dr - dl), float(db - dt), angle, px, py);
    SUv uv = SourceUv(ESource::Inclusive, float(sl), float(st), float(sr), float(sb),
                      GetInvWidth(), GetInvHeight());
    SMasks masks{t1, t2, t3, true};
    DrawQuad(this, c, depth, uv, color, blend, masks, false);
}
