/*
 * Sizes a window around its text, steps the animations attached to it and draws it at a partial
 * reveal. SetText stores the text, then Layout measures it and sets the window's extent. Drawing
 * works from that full rectangle: GetRevealedRect shrinks it by the reveal fraction, and
 * GetTextPosition places the text inside the result. The full rectangle itself is not changed by a
 * reveal.
 */
#include "frontend/ui/animated_text_box.h"

#include <algorithm>

// Layout is virtual, but during construction this class's version runs, even for a derived box.
CQZAAnimatedTextBox::CQZAAnimatedTextBox(int frameStyle) : CQZAUIWindow(frameStyle)
{
    Hide();
    Layout();
}

CQZAAnimatedTextBox::~CQZAAnimatedTextBox() = default;

void CQZAAnimatedTextBox::TextSize(int& width, int& height) const
{
    width = height = 0;
    if (m_Text.text.empty())
        return;
    width = std::max(0, Text_GetVisualWidth(m_Text));
    height = std::max(0, Text_GetScaledHeight(m_Text, nullptr));
}

SGuiPoint CQZAAnimatedTextBox::FrameInsets() const
{
    return m_Frame ? m_Frame->GetInsets() : SGuiPoint{};
}

SGuiPoint CQZAAnimatedTextBox::FrameOuterInsets() const
{
    return m_Frame ? m_Frame->GetOuterInsets() : SGuiPoint{};
}

void CQZAAnimatedTextBox::SetRevealFraction(float fraction)
{
    m_RevealFraction = fraction;
    // The frame keeps its own copy of the fraction, so both are set together to keep bubble and
    // text in step.
    if (m_Frame)
        m_Frame->SetRevealFraction(fraction);
}

void CQZAAnimatedTextBox::SetText(const STextObject& text)
{
    m_Text = text;
    Layout();
    Show();
}

void CQZAAnimatedTextBox::AddAnimation(std::unique_ptr<CQZAGUIAnimation> animation)
{
    if (!animation)
        return;
    m_Animations.push_back(std::move(animation));
    m_AnimationCount = int(m_Animations.size());
}

void CQZAAnimatedTextBox::Layout()
{
    const SGuiPoint in = FrameInsets();
    int tw = 0, th = 0;
    TextSize(tw, th);
    const SIntRect pad = GetPadding();
    // Padding counts as right minus left and bottom minus top. With left 100, inset 20, text width
    // 150 and padding -5 to 5, the right edge is asked to be at least 280.
    SetExtentAtLeast(m_Rect.left + in.x + tw + pad.right - pad.left,
                     m_Rect.top + in.y + th + pad.bottom - pad.top, in.x, in.y);
}

int CQZAAnimatedTextBox::Update()
{
    if (!IsVisible() || m_Text.text.empty())
        return -1;
    // Every animation runs, then the finished ones go, the last first. A box runs a few at a
    // time: their marks need no memory of their own then.
    constexpr size_t kFew = 16;
    const size_t running = m_Animations.size();
    bool few[kFew] = {};
    std::vector<bool> many(running > kFew ? running : 0, false);
    // An animation may add others while it runs, which can move the vector's storage; indexing up
    // to the saved count stays valid where iterators would not.
    for (size_t i = 0; i < running; ++i) {
        const bool finished = m_Animations[i]->Update() == GUI_ANIMATION_FINISHED;
        if (running > kFew)
            many[i] = finished;
        else
            few[i] = finished;
    }
    // Erasing from the back keeps the lower marks matched to their animations; newly added ones
    // just shift down.
    for (size_t i = running; i-- > 0;)
        if (running > kFew ? many[i] : few[i])
            m_Animations.erase(m_Animations.begin() + std::ptrdiff_t(i));
    m_AnimationCount = int(m_Animations.size());
    return 0;
}

SIntRect CQZAAnimatedTextBox::GetRevealedRect() const
{
    const SGuiPoint outer = FrameOuterInsets();
    int tw = 0, th = 0;
    TextSize(tw, th);
    const float r = m_RevealFraction;
    const int W = GetWidth(), H = GetHeight();
    SIntRect out = m_Rect;
    // dH is negative while shrinking: height 100 at 0.5 gives -50, so top and bottom each move in
    // by 25.
    const int dH = int(float(H) * r + 0.5f) - H;
    out.top = m_Rect.top - dH / 2;
    out.bottom = m_Rect.bottom + dH / 2;
    const int w = int(float(W) * r + 0.5f);
    if (m_HorizontalAlign == 1)
        out.right = m_Rect.right + w - W;
    else if (m_HorizontalAlign == 3) {
        out.left = m_Rect.left - (w - W) / 2;
        out.right = m_Rect.right + (w - W) / 2;
    } else
        out.left = m_Rect.left + W - w;
    const int shownW = out.right - out.left, shownH = out.bottom - out.top;
    // Width is given back when the text needs it: text 150 with outer insets of 10 needs 170, so a
    // shown width of 100 grows by 70. Height is not grown.
    const int missing = tw + 2 * outer.x - shownW;
    if (tw > 0 && (shownW < tw + 2 * outer.x || shownH < th + 2 * outer.y) && missing > 0) {
        if (m_HorizontalAlign == 1)
            out.right += missing;
        else if (m_HorizontalAlign == 3) {
            out.left -= missing / 2;
            // The right side takes the remainder, so an odd 35 splits into 17 and 18 and nothing
            // is lost.
            out.right += missing - missing / 2;
        } else
            out.left -= missing;
    }
    return out;
}

SGuiPoint CQZAAnimatedTextBox::GetTextPosition() const
{
    const SGuiPoint outer = FrameOuterInsets();
    int tw = 0, th = 0;
    TextSize(tw, th);
    const SIntRect r = GetRevealedRect();
    int x = r.right - outer.x - tw;
    if (m_HorizontalAlign == 1)
        x = r.left + outer.x;
    else if (m_HorizontalAlign == 3)
        x = (r.left + r.right) / 2 - tw / 2;
    return {x, r.top + outer.y};
}

void CQZAAnimatedTextBox::Draw()
{
    if (!IsVisible() || m_Text.text.empty() || GetWidth() <= 0 || GetHeight() <= 0)
        return;
    const uint32_t color = m_Color;
    if (m_Frame)
        m_Frame->Prepare(&color);
    const SGuiPoint at = GetTextPosition();
    // The text takes the window's alpha but keeps its own grey: 0x80FFFFFF draws it as 0x805A5A5A.
    Text_Draw(m_Text, at.x, at.y, 0.0f, (color & 0xFF000000u) | 0x5A5A5Au, true, false);
}
