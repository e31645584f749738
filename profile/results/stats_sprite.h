// A sprite that places itself beside another one (above, below, left or right, with a gap) each
// time it is drawn, so that chains of them form the rows and columns of the statistics page; it
// can draw a soft drop shadow of itself.
#pragma once

#include "frontend/ui/basic_sprite.h"

class CStatsSprite : public CBasicSprite {
public:
    CStatsSprite() = default;
    // side: 0 above, 1 below, 2 left, 3 right; another side leaves the sprite where it is.
    void SetAnchor(CBasicSprite* parent, int side, float gapX, float gapY, float gapZ);
    void SetExtraOffset(float x, float y, float z);
    void SetShadow(bool on) { m_Shadow = on; }
    // The place beside the parent (none when unattached).
    void UpdateAnchoredPosition();
    void Draw() override;
    // The shadow 3 px right and down in black at half the alpha; 0 without shadow.
    int DrawHighlight();

private:
    CBasicSprite* m_Parent = nullptr;
    float m_Gap[3] = {0, 0, 0};
    float m_Extra[3] = {0, 0, 0};
    int m_Side = 3;
    bool m_Shadow = true;
};
