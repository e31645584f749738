// A sprite that reacts to the pointer: a grey tint while the pointer is elsewhere (hover
// highlight), an inclusive hit test against the shared pointer position, and a one-shot click.
#pragma once

#include <cstdint>

#include "frontend/ui/basic_sprite.h"

struct SInputState;

class CButton : public CBasicSprite {
public:
    CButton() = default;

    void Draw() override { CBasicSprite::Draw(); }
    // Colour white, or 0xFF606060 with the hover highlight on and the pointer outside; clicked
    // when the left button was pressed this update over the button (through the HitTest slot).
    virtual void Update(const SInputState& input);
    // The pointer (g_PointerX, g_PointerY) inside the rectangle, edges included; with `scaled`
    // the sprite's scale sizes the rectangle, otherwise 1.
    virtual bool HitTest(bool scaled);

    // True once per click.
    bool ConsumeClick();
    void SetHoverHighlight(bool on) { m_HoverHighlight = on ? 1 : 0; }
    bool GetHoverHighlight() const { return m_HoverHighlight != 0; }
    bool IsClicked() const { return m_Clicked != 0; }

protected:
    uint8_t m_Flag = 1; // copied with the button; no button operation reads it
    uint8_t m_Clicked = 0;
    uint8_t m_HoverHighlight = 1;
    uint8_t m_Spare = 0;
};
