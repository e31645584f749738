/*
 * Runs timed colour, delay and move animations on a text box and draws the box as a bordered
 * bubble with a tail. Update hands the frame time to each animation's Advance, which changes the
 * box through its public setters or adds to its list, and removes those that return true. Draw
 * then reads the resulting position and colour.
 */
#include "frontend/ui/animated_text_box_stub.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_states.h"
#include "shell/frame_globals.h"

namespace {

// Channels are blended apart so none carries into its neighbour, which needs t within 0 to 1. From
// 255 to 0 at 0.5 gives 127.5, rounded to 128.
uint32_t Lerp(uint32_t from, uint32_t to, float t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = float((from >> shift) & 0xFF), b = float((to >> shift) & 0xFF);
        out |= uint32_t(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

// The colour with its alpha scaled by the box's alpha.
uint32_t WithAlpha(uint32_t colour, uint32_t boxColour)
{
    const uint32_t a = ((colour >> 24) * (boxColour >> 24)) / 255;
    return (a << 24) | (colour & 0xFFFFFF);
}

} // namespace

bool CQZAGUIAnimationColor::Advance(CQZAAnimatedTextBox& box, float ms)
{
    // The start colour is taken at the first step, not at construction, so a delayed animation
    // starts from the colour the box has by then.
    if (!m_Started) {
        m_From = box.GetColor();
        m_Started = true;
    }
    m_Elapsed += ms;
    const float t = m_Duration > 0.0f ? std::min(1.0f, m_Elapsed / m_Duration) : 1.0f;
    box.SetColor(Lerp(m_From, m_Target, t));
    return t >= 1.0f;
}

bool CQZAGUIAnimationDelayedAdd::Advance(CQZAAnimatedTextBox& box, float ms)
{
    m_Elapsed += ms;
    // Still waiting returns false; with no animation to add it returns true and is removed at
    // once.
    if (m_Elapsed < m_Delay || !m_Animation)
        return !m_Animation;
    // Time beyond the delay is not passed on: with a delay of 100 and frames of 16, the seventh
    // step adds it at 112 and the extra 12 are dropped.
    box.AddAnimation(std::move(m_Animation));
    return true;
}

bool CQZAGUIAnimationMove::Advance(CQZAAnimatedTextBox& box, float ms)
{
    if (!m_Started) {
        box.GetPosition(m_FromX, m_FromY);
        m_Started = true;
    }
    m_Elapsed += ms;
    const float t = m_Duration > 0.0f ? std::min(1.0f, m_Elapsed / m_Duration) : 1.0f;
    // Each step is computed from the saved start, so rounding does not build up: 100 to 200 at a
    // quarter of the time gives 125.
    box.SetPosition(int(std::lround(float(m_FromX) + float(m_X - m_FromX) * t)),
                    int(std::lround(float(m_FromY) + float(m_Y - m_FromY) * t)));
    return t >= 1.0f;
}

int CQZAAnimatedTextBox::GetWidth() const
{
    return m_Text.width + 2 * kSpeechBubbleMargin;
}

int CQZAAnimatedTextBox::GetHeight() const
{
    // Text lower than 16 pixels still gets a 16-pixel line, so the box is at least 36 high.
    return std::max(m_Text.height, 16) + 2 * kSpeechBubbleMargin;
}

void CQZAAnimatedTextBox::AddAnimation(std::unique_ptr<CQZAGUIAnimation> animation)
{
    if (animation)
        m_Animations.push_back(std::move(animation));
}

void CQZAAnimatedTextBox::Update()
{
    // Animations added while running (by a delayed add) start in the next update.
    const size_t running = m_Animations.size();
    std::vector<bool> done(running, false);
    for (size_t i = 0; i < running; ++i)
        done[i] = m_Animations[i]->Advance(*this, g_FrameDeltaMs);
    // Going backwards keeps the remaining indices in done valid after an erase.
    for (size_t i = running; i-- > 0;)
        if (done[i])
            m_Animations.erase(m_Animations.begin() + std::ptrdiff_t(i));
}

void CQZAAnimatedTextBox::Draw()
{
    if ((m_Color >> 24) == 0)
        return;
    const int w = GetWidth(), h = GetHeight();
    const int l = m_X, t = m_Y, r = m_X + w, b = m_Y + h;
    const uint32_t fill = WithAlpha(0xF0FFFFFFu, m_Color);
    const uint32_t edge = WithAlpha(0xFF505868u, m_Color);
    Eng_Begin2DDraw(BLEND_ALPHA);
    // The edge colour fills the whole box and the inner fill leaves 2 pixels of it showing as the
    // border.
    Eng_FillRect(l, t, r, b, edge);
    Eng_FillRect(l + 2, t + 2, r - 2, b - 2, fill);
    if (m_WindowStyle >= 6 && m_WindowStyle <= 9) {
        const bool top = m_WindowStyle <= 7;
        const bool left = m_WindowStyle == 6 || m_WindowStyle == 8;
        // With width 200 and position 0.5, the root lies 25 + 8 = 33 pixels in from the anchor's
        // side.
        const float along = std::clamp(m_Frame.GetTailPosition(), 0.0f, 1.0f);
        // The tail's root lies on its edge, in the half of the box on the anchor's side.
        const float root = left ? float(l) + float(w) * 0.5f * along * 0.5f + 8.0f
                                : float(r) - float(w) * 0.5f * along * 0.5f - 8.0f;
        const float tipX = left ? float(l) : float(r);
        const float edgeY = top ? float(t) : float(b);
        const float tipY = top ? edgeY - kSpeechBubbleTail : edgeY + kSpeechBubbleTail;
        // A wedge of lines from a 16-pixel root on the edge to the tip.
        for (int i = 0; i < 16; ++i) {
            // The root's 16 pixels run inward from either side; the two outermost lines take the
            // edge colour and outline the tail.
            const float x = root + (left ? float(i) : -float(i));
            Eng_DrawLine(x, edgeY, tipX, tipY, i == 0 || i == 15 ? edge : fill);
        }
    }
    Eng_End2DDraw();
    Text_Draw(m_Text, l + kSpeechBubbleMargin, t + kSpeechBubbleMargin, 0.0f,
              WithAlpha(0xFF303038u, m_Color), true, false);
}
