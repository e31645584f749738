// A text in a speech-bubble window (frame styles 6..10) that runs a list of GUI animations. The
// reveal fraction scales the bubble's pieces and the rectangle the text is placed in (the
// horizontal alignment says which edge stays: 1 the left, 3 both shrink to the middle, else the
// right); the window grows back where the text would not fit.
#pragma once

#include <memory>
#include <vector>

#include "frontend/ui/gui_animation.h"
#include "frontend/ui/window.h"
#include "text/text_object.h"

class CQZAAnimatedTextBox : public CQZAUIWindow {
public:
    explicit CQZAAnimatedTextBox(int frameStyle);
    ~CQZAAnimatedTextBox() override;

    // -1 while hidden or without text; else steps every animation once, drops the finished ones
    // and returns 0. Animations added during the step start at the next one.
    int Update() override;
    // The bubble in the window's colour and the text in its alpha, grey 0x5A5A5A; nothing while
    // hidden, without text or without area.
    void Draw() override;
    virtual float GetRevealFraction() const { return m_RevealFraction; }
    virtual void SetRevealFraction(float fraction);
    // Copies the text, lays the window out around it and shows the box.
    virtual void SetText(const STextObject& text);
    virtual void AddAnimation(std::unique_ptr<CQZAGUIAnimation> animation);
    // Sizes the window from its top-left corner: the frame's insets plus the text.
    virtual void Layout();

    const STextObject& GetText() const { return m_Text; }
    int GetAnimationCount() const { return m_AnimationCount; }
    // Where Draw puts the text for the current reveal (left, top of the text) and the revealed
    // rectangle.
    SGuiPoint GetTextPosition() const;
    SIntRect GetRevealedRect() const;

private:
    void TextSize(int& width, int& height) const;
    SGuiPoint FrameInsets() const;
    SGuiPoint FrameOuterInsets() const;

    float m_RevealFraction = 1.0f;
    STextObject m_Text;
    int m_AnimationCount = 0;
    std::vector<std::unique_ptr<CQZAGUIAnimation>> m_Animations;
};
