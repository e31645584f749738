/*
 * Keeps a window's rectangle, its padded content area and its optional speech-bubble frame in
 * step. SetRect passes a new rectangle on to the other two, and SetPosition and SetExtentAtLeast
 * both end in it. A change of style throws the frame away and builds one for the new style, if
 * that style has one.
 */
#include "frontend/ui/window.h"

#include "engine/graphics/render_states.h"
#include "frontend/ui/speech_bubble.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/window_frames.h"

CQZAUIWindow::CQZAUIWindow(int frameStyle) : m_Style(frameStyle)
{
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    m_Rect = {cx - 50, cy - 50, cx + 50, cy + 50};
    UpdateContentRect();
    // Named by class because a virtual call from a constructor would not reach a subclass's
    // override.
    CQZAUIWindow::CreateFrame();
}

CQZAUIWindow::~CQZAUIWindow() = default;

void CQZAUIWindow::UpdateContentRect()
{
    // Not clamped: padding wider than the window puts the content's right edge left of its left
    // edge.
    m_Content = {m_Rect.left + m_Padding.left, m_Rect.top + m_Padding.top,
                 m_Rect.right - m_Padding.right, m_Rect.bottom - m_Padding.bottom};
}

void CQZAUIWindow::CreateFrame()
{
    static const int kTailSides[5] = {1, 2, 3, 4, 0};
    // Pointers from GetFrame end here, and so do a skin scale or reveal fraction set on the old
    // frame.
    m_Frame.reset();
    if (m_Style < 6 || m_Style > 10)
        return;
    auto bubble = std::make_unique<CQZAGUIFrameSpeechBubble>(g_HudInfoSheet, m_Rect);
    bubble->SetTailSide(kTailSides[m_Style - 6]);
    m_Frame = std::move(bubble);
}

void CQZAUIWindow::DrawFrameAt(const SIntRect& rect)
{
    if (m_Style < 0 || m_Style > 5 || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Game_DrawWindowFrame(rect.left, rect.top, rect.right, rect.bottom, m_Style, m_Color);
}

void CQZAUIWindow::DrawFrame()
{
    DrawFrameAt(m_Rect);
}

SGuiPoint CQZAUIWindow::GetCenter() const
{
    return {(m_Rect.left + m_Rect.right) / 2, (m_Rect.top + m_Rect.bottom) / 2};
}

void CQZAUIWindow::SetPosition(int x, int y)
{
    // Calls the base version directly, so a subclass's override of SetRect does not run.
    CQZAUIWindow::SetRect(x, y, x + GetWidth(), y + GetHeight());
}

void CQZAUIWindow::SetRect(int left, int top, int right, int bottom)
{
    m_Rect = {left, top, right, bottom};
    if (m_Frame)
        m_Frame->SetRect(m_Rect);
    UpdateContentRect();
}

void CQZAUIWindow::SetExtentAtLeast(int right, int bottom, int minWidth, int minHeight)
{
    // With left 100, right 140 and a minimum width of 64, right becomes 164.
    if (right - m_Rect.left < minWidth)
        right = m_Rect.left + minWidth;
    if (bottom - m_Rect.top < minHeight)
        bottom = m_Rect.top + minHeight;
    CQZAUIWindow::SetRect(m_Rect.left, m_Rect.top, right, bottom);
}

void CQZAUIWindow::SetPadding(int left, int top, int right, int bottom)
{
    m_Padding = {left, top, right, bottom};
    UpdateContentRect();
}

void CQZAUIWindow::SetStyle(int style)
{
    m_Style = style;
    CreateFrame();
}

void CQZAUIWindow::DrawBackdrop(int alpha)
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    // Only the low byte of alpha counts: 128 gives 0x80000000, while 256 gives 0.
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, uint32_t(alpha & 0xFF) << 24);
    Eng_End2DDraw();
}
