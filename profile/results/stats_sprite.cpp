/*
 * Places a sprite beside its parent along one axis at each draw, so a parent has to be drawn
 * before its children to pass on a new position.
 */
#include "profile/results/stats_sprite.h"

namespace {

const float kAnchors[4][3] = {{0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};

} // namespace

void CStatsSprite::SetAnchor(CBasicSprite* parent, int side, float gapX, float gapY, float gapZ)
{
    m_Parent = parent;
    m_Side = side;
    m_Gap[0] = gapX;
    m_Gap[1] = gapY;
    m_Gap[2] = gapZ;
}

void CStatsSprite::SetExtraOffset(float x, float y, float z)
{
    m_Extra[0] = x;
    m_Extra[1] = y;
    m_Extra[2] = z;
}

void CStatsSprite::UpdateAnchoredPosition()
{
    if (!m_Parent || m_Side < 0 || m_Side > 3)
        return;
    const float* d = kAnchors[m_Side];
    const float q[3] = {m_Parent->GetX(), m_Parent->GetY(), m_Parent->GetZ()};
    const float ps[3] = {m_Parent->GetWidth(), m_Parent->GetHeight(), m_Parent->GetDepth()};
    const float s[3] = {GetWidth(), GetHeight(), GetDepth()};
    float p[3];
    // Half of both sizes plus the gap separate the two positions: side 3, parent at x 100 and 40
    // wide, own width 20, gap 5 gives 100 + 20 + 5 + 10 = 135.
    for (int a = 0; a < 3; ++a)
        p[a] = q[a] + d[a] * ps[a] / 2 + d[a] * m_Gap[a] + d[a] * s[a] / 2 + m_Extra[a];
    SetPositionVector(p[0], p[1], p[2]);
}

void CStatsSprite::Draw()
{
    UpdateAnchoredPosition();
    CBasicSprite::Draw();
}

int CStatsSprite::DrawHighlight()
{
    if (!m_Shadow)
        return 0;
    const float x = GetX(), y = GetY();
    const uint32_t colour = GetColor();
    // The base Draw is called below, as the override would re-anchor and undo this shift.
    SetPosition(x + 3, y + 3);
    SetColor(((colour >> 24) / 2) << 24);
    CBasicSprite::Draw();
    SetPosition(x, y);
    SetColor(colour);
    return 1;
}
