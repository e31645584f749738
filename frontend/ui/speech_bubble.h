// A speech bubble: a nine-piece frame from the bubble pieces of system/game_sys_info with a tail
// on one of four places (tail side 1 top left, 2 top right, 3 bottom left, 4 bottom right; 0 no
// tail), scaled by its skin scale times its reveal fraction. It is rendered once into a cache
// texture and drawn from there until a setter changes it.
#pragma once

#include "frontend/ui/frame.h"

class CQZAGUIFrameSpeechBubble : public CQZAGUIFrame {
public:
    CQZAGUIFrameSpeechBubble(CTexture* skin, const SIntRect& rect);
    ~CQZAGUIFrameSpeechBubble() override;

    // (48, 58) times the skin scale, then times the reveal fraction, each rounded.
    SGuiPoint GetInsets() const override;
    // (22, 11) the same way, (22, 43) with a tail at the top.
    SGuiPoint GetOuterInsets() const override;
    void SetRect(const SIntRect& rect) override;
    void SetRevealFraction(float fraction) override;
    // Draws the cache into the frame's rectangle, rendering it first when there is none. Nothing
    // for a rectangle without area.
    void Prepare(const uint32_t* color) override;
    // Renders the bubble into the cache in the rectangle; false when the cache cannot be made the
    // render target.
    virtual bool Draw(const SIntRect& rect, const uint32_t* color);
    virtual int GetTailSide() const { return m_TailSide; }
    virtual float GetSkinScale() const { return m_SkinScale; }
    virtual void SetTailSide(int side);
    virtual void SetSkinScale(float scale);

    CTexture* GetCache() const { return m_Cache; }
    // The side of the cache for a rectangle side: the smallest power of two that holds the side
    // with two pixels free on each end, at least 32.
    static int CacheSide(int extent);

private:
    void ReleaseCache();

    int m_TailSide = 1;
    float m_SkinScale = 1.0f;
    CTexture* m_Cache = nullptr;
};
