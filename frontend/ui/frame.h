// The frame a menu window draws around itself when its skin is more than a flat window frame: a
// rectangle, a reveal fraction that scales the frame's pieces while it opens, and the skin sheet
// the pieces come from (not owned). The speech bubble (speech_bubble.h) is the one kind so far.
#pragma once

#include <cstdint>

#include "frontend/ui/basic_sprite.h"

class CTexture;

// Rectangles (SIntRect) are left, top, right, bottom in screen pixels.

struct SGuiPoint {
    int32_t x = 0, y = 0;
    bool operator==(const SGuiPoint&) const = default;
};

class CQZAGUIFrame {
public:
    explicit CQZAGUIFrame(CTexture* skin = nullptr) : m_Skin(skin) {}
    virtual ~CQZAGUIFrame() = default;
    CQZAGUIFrame(const CQZAGUIFrame&) = delete;
    CQZAGUIFrame& operator=(const CQZAGUIFrame&) = delete;

    virtual SIntRect GetRect() const { return m_Rect; }
    // The room the frame takes inside its rectangle: the content starts this far in (x, y).
    virtual SGuiPoint GetInsets() const = 0;
    // The margin between the frame's outer edge and its content on one side (x, y).
    virtual SGuiPoint GetOuterInsets() const = 0;
    virtual float GetRevealFraction() const { return m_RevealFraction; }
    virtual void SetRect(const SIntRect& rect) { m_Rect = rect; }
    virtual void SetRevealFraction(float fraction) { m_RevealFraction = fraction; }
    // Draws the frame on the current target in the colour.
    virtual void Prepare(const uint32_t* color) = 0;

    CTexture* GetSkin() const { return m_Skin; }

protected:
    float m_RevealFraction = 1.0f;
    SIntRect m_Rect;
    CTexture* m_Skin = nullptr;
};

// After drawing into a texture: makes the target that every scene draws into current again (the
// off-screen frame in borderless mode, else the back buffer).
void Menu_RestoreSceneRenderTarget();
