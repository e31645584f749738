/*
 * Draws a cell of the shared skin sheet around the position, and hands out one lazily made button
 * per style. Callers share these instances and their state, and must not delete them.
 */
#include "frontend/ui/label_button_stub.h"

#include <cmath>
#include <memory>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "shell/game_globals.h"

void CQZALabelButton::Draw()
{
    CTexture* skin = g_Game.uiButtonsTexture;
    if (!skin || !skin->IsLoaded())
        return;
    float scale = m_Scale;
    // The clock advances only on drawn, pulsing frames.
    if (m_Pulse)
        scale *= 1.0f + 0.05f * std::sin(0.15f * float(m_Clock++));
    // Style 32 is column 2, row 10: texel (320, 400).
    const int sx = 160 * (m_Style % 3), sy = 40 * (m_Style / 3);
    const int w = int(160.0f * scale), h = int(40.0f * scale);
    skin->DrawRect(m_X - w / 2, m_Y - h / 2, m_X + w / 2, m_Y + h / 2, 0.0f, sx, sy, sx + 160,
                   sy + 40, m_Color, BLEND_ALPHA);
}

CQZALabelButton* Menu_GetSharedLabelButton(int style)
{
    static std::unique_ptr<CQZALabelButton> buttons[36];
    if (style < 0 || style >= 36)
        return nullptr;
    if (!buttons[style])
        buttons[style] = std::make_unique<CQZALabelButton>(style);
    return buttons[style].get();
}
