/*
 * Shows a text window beside an anchor point once a delay has run out. SetText lays out a new text
 * and sizes the window from its anchor corner. Draw works out the on-screen rectangle afresh
 * without storing it, so a changed anchor, offset or placement needs no new layout. Showing the
 * window and restarting the delay are separate calls that SetText does not make.
 */
#include "frontend/ui/tooltip.h"

#include <algorithm>

#include "platform/win32/timers.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"

uint64_t Menu_TooltipClockNow()
{
    int64_t count = 0, frequency = 1;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // The frequency is cut down to ticks per millisecond first, so the count is never multiplied
    // and cannot overflow: at 10,000,000 ticks a second, a count of 25,000,000 gives 2500.
    return uint64_t(count / (frequency / 1000));
}

uint64_t (*g_TooltipClock)() = Menu_TooltipClockNow;

CQZATooltip::CQZATooltip() : CQZAUIWindow(0)
{
    Hide();
    SetPadding(22, 22, 22, 22);
    RestartShowDelay();
}

int CQZATooltip::Update()
{
    return IsVisible() ? 0 : -1;
}

void CQZATooltip::RestartShowDelay()
{
    m_ShownSince = g_TooltipClock();
}

bool CQZATooltip::IsDelayOver() const
{
    // True from exactly 600 on: restarted at 1000, the delay is over at 1600.
    return g_TooltipClock() - m_ShownSince >= kTooltipShowDelayMs;
}

void CQZATooltip::Layout()
{
    const int tw = std::max(0, Text_GetVisualWidth(m_Text));
    const int th = std::max(0, Text_GetScaledHeight(m_Text, &m_Text.topOffset));
    const SIntRect pad = GetPadding();
    m_TextRect = {0, 0, tw, th};
    // With the default padding and minimum, a 10 x 12 text comes to 54 x 56 and is raised to 64 x
    // 64.
    SetExtentAtLeast(m_Rect.left + pad.left + pad.right + tw, m_Rect.top + pad.top + pad.bottom + th,
                     m_MinimumSize.x, m_MinimumSize.y);
}

void CQZATooltip::Clear()
{
    Hide();
    m_MinimumSize = {64, 64};
    // With the text emptied, the next SetText gets past its equality check even for the text shown
    // before.
    m_Text.text.clear();
    m_Text.displayText.clear();
    m_Text.displayTextBuilt = false;
    m_Placement = 6;
    RestartShowDelay();
}

void CQZATooltip::SetText(const std::string& text, int placement, int wrapWidth, int wrapHeight)
{
    if (text == m_Text.text)
        return;
    m_Text = Text_SetTextObject(g_FontSystemMedium, text, wrapWidth, wrapHeight);
    Layout();
    m_Placement = placement;
}

SIntRect CQZATooltip::GetPlacedRect() const
{
    const int w = GetWidth(), h = GetHeight();
    const int px = m_Rect.left, py = m_Rect.top;
    int left = px - w / 2, top = py - h / 2; // centred
    switch (m_Placement) {
    case 1: left = px - m_Offset.x - w; break;
    case 2: left = px - m_Offset.x - w; top = py - m_Offset.y - h; break;
    case 3: top = py - m_Offset.y - h; break;
    case 4: left = px + m_Offset.x; top = py - m_Offset.y - h; break;
    case 5: left = px + m_Offset.x; break;
    case 6: left = px + m_Offset.x; top = py + m_Offset.y; break;
    case 7: top = py + m_Offset.y; break;
    case 8: left = px - m_Offset.x - w; top = py + m_Offset.y; break;
    default: break;
    }
    SIntRect r{left, top, left + w, top + h};
    auto moveX = [&r](int dx) { r.left += dx; r.right += dx; };
    auto moveY = [&r](int dy) { r.top += dy; r.bottom += dy; };
    // Code 6 on a 1920 px wide screen with anchor x 1900, offset 10 and width 200 gives
    // 1910..2110, which is pushed back by 200 to 1710..1910.
    if (r.right > g_ResolutionWidth - 10)
        moveX(g_ResolutionWidth - 10 - r.right);
    if (r.bottom > g_ResolutionHeight - 10)
        moveY(g_ResolutionHeight - 10 - r.bottom);
    if (r.left < 10)
        moveX(10 - r.left);
    if (r.top < 10)
        moveY(10 - r.top);
    return r;
}

void CQZATooltip::Draw()
{
    if (!IsVisible() || m_Text.text.empty() || !IsDelayOver())
        return;
    const SIntRect r = GetPlacedRect();
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    DrawFrameAt(r);
    const SIntRect pad = GetPadding();
    Text_Draw(m_Text, r.left + pad.left, r.top + pad.top, 0.0f, 0xFF5A5A5Au, true, false);
}
