#include "frontend/ui/speech_bubble.h"

#include <algorithm>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "text/text_format.h"

namespace {

int Round(float v)
{
    return int(v + 0.5f);
}

// A piece of the skin (texels, right and bottom included) stretched into a rectangle.
void Piece(CTexture* skin, int sl, int st, int sr, int sb, int l, int t, int r, int b,
           uint32_t color)
{
    skin->DrawRectInclusive(l, t, r, b, 0.0f, sl, st, sr, sb, color, BLEND_ALPHA);
}

} // namespace

CQZAGUIFrameSpeechBubble::CQZAGUIFrameSpeechBubble(CTexture* skin, const SIntRect& rect)
    : CQZAGUIFrame(skin)
{
    m_Rect = rect;
}

CQZAGUIFrameSpeechBubble::~CQZAGUIFrameSpeechBubble()
{
    // After the engine has released every texture at exit the cache is gone already.
    if (!Eng_IsGraphicsShutDown())
        ReleaseCache();
}

void CQZAGUIFrameSpeechBubble::ReleaseCache()
{
    if (m_Cache) {
        m_Cache->Release();
        m_Cache = nullptr;
    }
}

int CQZAGUIFrameSpeechBubble::CacheSide(int extent)
{
    return Text_NextPowerOfTwo(extent + 4);
}

SGuiPoint CQZAGUIFrameSpeechBubble::GetInsets() const
{
    return {Round(float(Round(48.0f * m_SkinScale)) * m_RevealFraction),
            Round(float(Round(58.0f * m_SkinScale)) * m_RevealFraction)};
}

SGuiPoint CQZAGUIFrameSpeechBubble::GetOuterInsets() const
{
    const float n = m_TailSide == 1 || m_TailSide == 2 ? 43.0f : 11.0f;
    return {Round(float(Round(22.0f * m_SkinScale)) * m_RevealFraction),
            Round(float(Round(n * m_SkinScale)) * m_RevealFraction)};
}

void CQZAGUIFrameSpeechBubble::SetRect(const SIntRect& rect)
{
    m_Rect = rect;
    ReleaseCache();
}

void CQZAGUIFrameSpeechBubble::SetRevealFraction(float fraction)
{
    m_RevealFraction = fraction;
    ReleaseCache();
}

void CQZAGUIFrameSpeechBubble::SetTailSide(int side)
{
    m_TailSide = side;
    ReleaseCache();
}

void CQZAGUIFrameSpeechBubble::SetSkinScale(float scale)
{
    m_SkinScale = scale;
    ReleaseCache();
}

void CQZAGUIFrameSpeechBubble::Prepare(const uint32_t* color)
{
    const int w = m_Rect.right - m_Rect.left, h = m_Rect.bottom - m_Rect.top;
    if (w <= 0 || h <= 0)
        return;
    const uint32_t tint = color ? *color : 0xFFFFFFFFu;
    if (!m_Cache) {
        CTexture* cache = CTexture::CreateRenderTarget(CacheSide(w), CacheSide(h), true);
        if (!cache->IsLoaded()) {
            cache->Release();
            return;
        }
        m_Cache = cache;
        const uint32_t opaque = tint | 0xFF000000u;
        if (!Draw({2, 2, w + 2, h + 2}, &opaque)) {
            ReleaseCache();
            return;
        }
    }
    m_Cache->DrawRectInclusive(m_Rect.left, m_Rect.top, m_Rect.right, m_Rect.bottom, 0.0f, 2, 2,
                               w + 1, h + 1, tint, BLEND_ALPHA);
}

bool CQZAGUIFrameSpeechBubble::Draw(const SIntRect& rect, const uint32_t* color)
{
    if (!m_Cache || !m_Cache->SetAsRenderTarget())
        return false;
    Eng_ClearColor(0x00FFFFFFu);
    const uint32_t c = color ? *color : 0xFFFFFFFFu;

    const float k = m_SkinScale * m_RevealFraction;
    const int a = int(22.0f * k), b = int(26.0f * k); // top corner
    const int cw = int(26.0f * k), d = int(30.0f * k); // bottom corner
    const int tw = int(36.0f * k), th = int(32.0f * k); // tail
    const int o2 = int(2.0f * k), o10 = int(10.0f * k);
    const int i = int(2.0f * k + 0.5f);
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const bool tailAtTop = m_TailSide == 1 || m_TailSide == 2;
    const int top = tailAtTop ? T + th : T;
    const int bottom = tailAtTop ? B : B - th;
    const int mx = std::min(a, cw), my = std::min(b, d);

    if (CTexture* s = m_Skin; s && s->IsLoaded()) {
        Piece(s, 60, 700, 61, 701, L + mx, top + my, R - mx, bottom - my, c);
        Piece(s, 10, 674, 31, 699, L, top, L + a, top + b, c);
        Piece(s, 60, 674, 61, 699, L + a, top, R - a, top + b, c);
        Piece(s, 116, 674, 137, 699, R - a, top, R, top + b, c);
        Piece(s, 10, 700, 31, 701, L, top + b, L + a, bottom - d, c);
        Piece(s, 116, 700, 137, 701, R - a, top + b, R, bottom - d, c);
        Piece(s, 10, 716, 35, 745, L, bottom - d, L + cw, bottom, c);
        Piece(s, 60, 716, 61, 745, L + cw, bottom - d, R - cw, bottom, c);
        Piece(s, 112, 716, 137, 745, R - cw, bottom - d, R, bottom, c);
        const int upTop = top - th + i + o2, upBottom = top + i + o2;
        const int downTop = bottom - i - o10, downBottom = bottom - i - o10 + th;
        switch (m_TailSide) {
        case 1: Piece(s, 194, 716, 229, 749, L + cw, upTop, L + cw + tw, upBottom, c); break;
        case 2: Piece(s, 194, 674, 229, 707, R - cw - tw, upTop, R - cw, upBottom, c); break;
        case 3: Piece(s, 148, 672, 183, 705, L + cw, downTop, L + cw + tw, downBottom, c); break;
        case 4: Piece(s, 148, 714, 183, 747, R - cw - tw, downTop, R - cw, downBottom, c); break;
        default: break;
        }
    }
    Menu_RestoreSceneRenderTarget();
    return true;
}
