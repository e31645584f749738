// Stand-ins for the UI toolkit's tooltip window and the random-pick filter window, the least the
// system start-up makes and its shutdown destroys, until the toolkit is built (docs/stubs.md).
#pragma once

#include <string>

class CQZAUIWindow {
public:
    explicit CQZAUIWindow(int frameStyle) : m_FrameStyle(frameStyle) {}
    virtual ~CQZAUIWindow() = default;
    int GetFrameStyle() const { return m_FrameStyle; }

private:
    int m_FrameStyle;
};

// Empty text, a 64 x 64 icon, hidden, an inner margin of 22 on every side, frame style 0.
class CQZATooltip : public CQZAUIWindow {
public:
    CQZATooltip() : CQZAUIWindow(0) {}
    std::string text;
    int iconWidth = 64, iconHeight = 64;
    bool visible = false;
    int marginLeft = 22, marginTop = 22, marginRight = 22, marginBottom = 22;
};

class RandomFilterWindow : public CQZAUIWindow {
public:
    RandomFilterWindow() : CQZAUIWindow(0) {}
};
