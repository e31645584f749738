/*
 * Update derives tint and click from HitTest, and ConsumeClick then clears the click so that one
 * press acts once.
 */
#include "frontend/ui/button.h"

#include "frontend/ui/mouse_pointer.h"
#include "shell/base/input_records.h"

void CButton::Update(const SInputState& input)
{
    m_Color = 0xFFFFFFFFu;
    if (m_HoverHighlight && !HitTest(true))
        m_Color = 0xFF606060u;
    // Recomputed at each update, so a click must be consumed before the next Update or it is lost.
    m_Clicked = input.leftButton == INPUT_PRESSED && HitTest(true) ? 1 : 0;
}

bool CButton::HitTest(bool scaled)
{
    const float sx = scaled ? m_ScaleX : 1.0f, sy = scaled ? m_ScaleY : 1.0f;
    const float x = float(g_PointerX), y = float(g_PointerY);
    const float left = m_X - m_PivotX * sx, top = m_Y - m_PivotY * sy;
    return x >= left && x <= left + m_Width * sx && y >= top && y <= top + m_Height * sy;
}

bool CButton::ConsumeClick()
{
    if (!m_Clicked)
        return false;
    m_Clicked = 0;
    return true;
}
