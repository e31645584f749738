// Stand-in for the UI toolkit's shared caption buttons, until the toolkit is built
// (docs/stubs.md): a button of the label-button skin (system/ui_buttons, the cell of its style),
// drawn centred on its position in its colour, its scale pulsing gently when asked.
#pragma once

#include <cstdint>

class CQZALabelButton {
public:
    explicit CQZALabelButton(int style) : m_Style(style) {}
    void SetPosition(int x, int y)
    {
        m_X = x;
        m_Y = y;
    }
    void SetColor(uint32_t color) { m_Color = color; }
    uint32_t GetColor() const { return m_Color; }
    void SetScale(float scale) { m_Scale = scale; }
    float GetScale() const { return m_Scale; }
    void SetPulse(bool on) { m_Pulse = on; }
    bool GetPulse() const { return m_Pulse; }
    int GetStyle() const { return m_Style; }
    // The skin's cell of the style: 160 x 40 at (160 x (style mod 3), 40 x (style / 3)).
    void Draw();

private:
    int m_Style;
    int m_X = 0, m_Y = 0;
    uint32_t m_Color = 0xFFFFFFFFu;
    float m_Scale = 1.0f;
    bool m_Pulse = false;
    int m_Clock = 0;
};

// One of the shared caption buttons (style 32: Back); null for a style outside 0..35.
CQZALabelButton* Menu_GetSharedLabelButton(int style);
