// Stand-ins for the UI toolkit's animated text box and its speech-bubble frame and animations,
// the least that the voice subtitle bubbles need, until the toolkit is built (docs/stubs.md).
//
// A box is a text in a frame at a position (its top-left corner), tinted by its colour. Window
// styles 6..9 are speech bubbles whose tail points at the anchor: from the left end of the top
// edge (6), the right end of the top edge (7), the left end of the bottom edge (8) or the right
// end of the bottom edge (9); style 10 has no tail. The tail position (0..1) moves the tail's root
// along its edge, 0.5 is the default. Animations run in the box's update, by the main loop's
// frame time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/text_object.h"

class CQZAAnimatedTextBox;

class CQZAGUIFrameSpeechBubble {
public:
    void SetTailPosition(float position) { m_TailPosition = position; }
    float GetTailPosition() const { return m_TailPosition; }
    void SetRevealFraction(float fraction) { m_RevealFraction = fraction; }
    float GetRevealFraction() const { return m_RevealFraction; }

private:
    float m_TailPosition = 0.5f;
    float m_RevealFraction = 1.0f;
};

class CQZAGUIAnimation {
public:
    virtual ~CQZAGUIAnimation() = default;
    // Advances by `ms`; true once the animation has ended (it is then removed).
    virtual bool Advance(CQZAAnimatedTextBox& box, float ms) = 0;
};

// The box's colour moves to the target (each channel linearly) over the time.
class CQZAGUIAnimationColor : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationColor(uint32_t target, float ms) : m_Target(target), m_Duration(ms) {}
    bool Advance(CQZAAnimatedTextBox& box, float ms) override;

private:
    uint32_t m_Target;
    float m_Duration;
    float m_Elapsed = 0.0f;
    bool m_Started = false;
    uint32_t m_From = 0;
};

// Adds another animation to the box once the delay has passed.
class CQZAGUIAnimationDelayedAdd : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationDelayedAdd(float delayMs, std::unique_ptr<CQZAGUIAnimation> animation)
        : m_Delay(delayMs), m_Animation(std::move(animation)) {}
    bool Advance(CQZAAnimatedTextBox& box, float ms) override;

private:
    float m_Delay;
    float m_Elapsed = 0.0f;
    std::unique_ptr<CQZAGUIAnimation> m_Animation;
};

// The box's position moves to the target (linearly) over the time.
class CQZAGUIAnimationMove : public CQZAGUIAnimation {
public:
    CQZAGUIAnimationMove(int x, int y, float ms) : m_X(x), m_Y(y), m_Duration(ms) {}
    bool Advance(CQZAAnimatedTextBox& box, float ms) override;

private:
    int m_X, m_Y;
    float m_Duration;
    float m_Elapsed = 0.0f;
    bool m_Started = false;
    int m_FromX = 0, m_FromY = 0;
};

class CQZAAnimatedTextBox {
public:
    explicit CQZAAnimatedTextBox(int windowStyle) : m_WindowStyle(windowStyle) {}
    virtual ~CQZAAnimatedTextBox() = default;

    void SetText(const STextObject& text) { m_Text = text; }
    const STextObject& GetText() const { return m_Text; }
    void SetPosition(int x, int y)
    {
        m_X = x;
        m_Y = y;
    }
    void GetPosition(int& x, int& y) const
    {
        x = m_X;
        y = m_Y;
    }
    // 1: the box lies right of its anchor, 2: left of it (the tail follows the side).
    void SetHorizontalAlignment(int alignment) { m_Alignment = alignment; }
    int GetHorizontalAlignment() const { return m_Alignment; }
    void SetWindowStyle(int style) { m_WindowStyle = style; }
    int GetWindowStyle() const { return m_WindowStyle; }
    void SetColor(uint32_t color) { m_Color = color; }
    uint32_t GetColor() const { return m_Color; }
    // The text's width and the frame's margins.
    int GetWidth() const;
    int GetHeight() const;
    CQZAGUIFrameSpeechBubble& GetFrame() { return m_Frame; }
    void AddAnimation(std::unique_ptr<CQZAGUIAnimation> animation);
    size_t GetAnimationCount() const { return m_Animations.size(); }
    // Runs the animations by the main loop's frame time.
    void Update();
    // The frame, its tail and the text, in the box's colour; nothing when fully transparent.
    void Draw();

private:
    STextObject m_Text;
    int m_X = 0, m_Y = 0;
    int m_Alignment = 1;
    int m_WindowStyle;
    uint32_t m_Color = 0xFFFFFFFFu;
    CQZAGUIFrameSpeechBubble m_Frame;
    std::vector<std::unique_ptr<CQZAGUIAnimation>> m_Animations;
};

// Inner margin of the bubble frame on each side, and the tail's length.
constexpr int kSpeechBubbleMargin = 10;
constexpr int kSpeechBubbleTail = 14;
