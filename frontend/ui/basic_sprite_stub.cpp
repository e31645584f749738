/*
 * Turns position, pivot and scale into one screen rectangle, which is filled with the colour or
 * handed to the texture to draw. Rotation reaches the textured path alone.
 */
#include "frontend/ui/basic_sprite_stub.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"

void CBasicSprite::SetTexture(CTexture* texture)
{
    m_Texture = texture;
    // A null texture leaves the sizes as they were, so a flat rectangle keeps its extent.
    if (!texture)
        return;
    m_Width = m_SourceWidth = float(texture->GetWidth());
    m_Height = m_SourceHeight = float(texture->GetHeight());
    m_Depth = 0.0f;
}

void CBasicSprite::Draw()
{
    if (m_Color == 0)
        return;
    // X 100, pivot 32, width 64 and scale 2 give left 36 and right 164.
    const float left = m_X - m_PivotX * m_Scale, top = m_Y - m_PivotY * m_Scale;
    const float right = left + m_Width * m_Scale, bottom = top + m_Height * m_Scale;
    if (!m_Texture) {
        Eng_Begin2DDraw(m_BlendMode);
        Eng_FillRect(int(left), int(top), int(right), int(bottom), m_Color);
        Eng_End2DDraw();
        return;
    }
    m_Texture->DrawRectRotated(int(left), int(top), int(right), int(bottom), 0.0f, 0, 0,
                               int(m_SourceWidth), int(m_SourceHeight), m_Rotation, m_Color,
                               m_BlendMode, 0, 0.5f, 0.5f);
}
