#include "frontend/ui/basic_sprite.h"

#include <cmath>
#include <new>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"

namespace {

struct SFlatVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SFlatVertex) == 28);
constexpr uint32_t kFvfFlat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// The untextured sprite: a quad of one colour, its corners shifted onto the device's pixel
// centres and turned about the rectangle's centre.
void DrawFlatQuad(float l, float t, float r, float b, int angle, uint32_t color, int blend)
{
    const float cx = (l + r) * 0.5f, cy = (t + b) * 0.5f;
    const float xs[4] = {l - 0.5f, r - 0.5f, r - 0.5f, l - 0.5f};
    const float ys[4] = {t - 0.5f, t - 0.5f, b - 0.5f, b - 0.5f};
    const float s = Eng_SinAngle(angle), c = Eng_CosAngle(angle);
    SFlatVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const float dx = xs[i] - cx, dy = ys[i] - cy;
        v[i] = {cx + c * dx - s * dy, cy + c * dy + s * dx, 0.0f, 1.0f, color, 0.0f, 0.0f};
    }
    Eng_SetTexture(nullptr, 0);
    Eng_SetPixelShader(nullptr);
    Eng_ClearVertexShader();
    Eng_SetBlendMode(blend);
    if (g_Device) {
        g_Device->SetFVF(kFvfFlat);
        g_Device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(SFlatVertex));
    }
    g_PolygonCounter += 2;
}

} // namespace

void CBasicSprite::SetTexture(CTexture* texture)
{
    m_Texture = texture;
    if (!texture)
        return;
    m_Width = m_SourceWidth = float(texture->GetWidth());
    m_Height = m_SourceHeight = float(texture->GetHeight());
    m_Depth = m_SourceDepth = 0.0f;
}

void CBasicSprite::LoadTexture(const std::string& name)
{
    if (name.empty())
        return;
    STextureLoadOptions options(name);
    options.extension = ".dat";
    options.descrambleMode = 1;
    options.powerOfTwoCheck = false;
    options.mipLevels = 1;
    CTexture* texture = CTexture::LoadFromArchive(options);
    if (texture && texture->IsLoaded()) {
        SetTexture(texture);
        return;
    }
    // The empty texture object of a failed load is nobody's: drop it at once.
    if (texture)
        texture->Release();
}

int CBasicSprite::ReleaseTexture()
{
    if (!m_Texture)
        return -1;
    const int count = m_Texture->Release();
    m_Texture = nullptr;
    return count;
}

void CBasicSprite::SetSourceRect(float x, float y, float width, float height)
{
    m_SourceX = x;
    m_SourceY = y;
    m_SourceWidth = width;
    m_SourceHeight = height;
}

void CBasicSprite::SetSourceRectFromRect(const CRect& rect)
{
    SetSourceRect(rect.left, rect.top, rect.right, rect.bottom);
}

SIntRect CBasicSprite::GetScreenRect() const
{
    const float left = m_X - m_PivotX * m_ScaleX, top = m_Y - m_PivotY * m_ScaleY;
    return {int(left), int(top), int(left + m_Width * m_ScaleX), int(top + m_Height * m_ScaleY)};
}

SIntRect CBasicSprite::GetSourceRect() const
{
    return {int(m_SourceX), int(m_SourceY), int(m_SourceX + m_SourceWidth - 1.0f),
            int(m_SourceY + m_SourceHeight - 1.0f)};
}

void CBasicSprite::Draw()
{
    if (m_Color == 0)
        return;
    const float left = m_X - m_PivotX * m_ScaleX, top = m_Y - m_PivotY * m_ScaleY;
    const float right = left + m_Width * m_ScaleX, bottom = top + m_Height * m_ScaleY;
    const int angle = int(m_Rotation);
    if (!m_Texture) {
        DrawFlatQuad(left, top, right, bottom, angle, m_Color, m_BlendMode);
        return;
    }
    // The pivot as a fraction of the unscaled size; a sprite of no width or height turns about
    // its top-left corner instead of dividing by zero.
    const float px = m_Width != 0.0f ? m_PivotX / m_Width : 0.0f;
    const float py = m_Height != 0.0f ? m_PivotY / m_Height : 0.0f;
    // The source's right and bottom texels are inside it: the exact edge lies one texel further.
    const CRect dest(left, top, right, bottom);
    const CRect src(m_SourceX, m_SourceY, m_SourceX + m_SourceWidth, m_SourceY + m_SourceHeight);
    m_Texture->DrawRotatedExact(dest, 0.0f, src, angle, m_Color, m_BlendMode, 0, px, py);
}

std::unique_ptr<CBasicSprite> Menu_MakeBasicSprite()
{
    return std::unique_ptr<CBasicSprite>(new (std::nothrow) CBasicSprite());
}
