// A text tooltip: a window of frame style 0 sized around its text with padding (22 on each side,
// at least 64 x 64), placed beside an anchor in one of nine ways, held 10 px inside the screen and
// shown only once 600 ms have passed since its delay was restarted.
//
// The anchor is the window's top-left corner. Placement codes, with (ox, oy) the offset:
//   0 centred on the anchor      1 right edge at x - ox, centred    2 right at x - ox, bottom at y - oy
//   3 centred, bottom at y - oy  4 left at x + ox, bottom at y - oy  5 left at x + ox, centred
//   6 left at x + ox, top at y + oy   7 centred, top at y + oy   8 right at x - ox, top at y + oy
#pragma once

#include <cstdint>
#include <string>

#include "frontend/ui/window.h"
#include "text/text_object.h"

// The millisecond clock of the show delay (64-bit, monotonic); tests put in their own.
extern uint64_t (*g_TooltipClock)();
uint64_t Menu_TooltipClockNow();

constexpr uint64_t kTooltipShowDelayMs = 600;

class CQZATooltip : public CQZAUIWindow {
public:
    CQZATooltip();

    // 0 while shown, -1 while hidden.
    int Update() override;
    // Nothing while hidden, without text, or before the show delay has passed; else the frame in
    // the placed rectangle and the text inside its padding.
    void Draw() override;
    // Sizes the window around the text from its left and top edge, at least the minimum size.
    virtual void Layout();
    virtual void Clear();
    virtual SGuiPoint GetMinimumSize() const { return m_MinimumSize; }
    virtual void SetMinimumSize(int width, int height) { m_MinimumSize = {width, height}; }
    virtual void SetPlacement(int code) { m_Placement = code; }
    // Only a text other than the current one is laid out (system font, fitted to the wrap box)
    // and changes the placement; the same text keeps everything as it is.
    virtual void SetText(const std::string& text, int placement, int wrapWidth, int wrapHeight);
    virtual void SetOffset(int x, int y) { m_Offset = {x, y}; }
    virtual void RestartShowDelay();

    // The window's rectangle placed by the placement code around its top-left corner and pushed
    // inside the screen with a 10 px margin (the left and top edges win).
    SIntRect GetPlacedRect() const;
    int GetPlacement() const { return m_Placement; }
    SGuiPoint GetOffset() const { return m_Offset; }
    const STextObject& GetText() const { return m_Text; }
    SIntRect GetTextRect() const { return m_TextRect; }
    // The show delay has passed.
    bool IsDelayOver() const;

protected:
    STextObject m_Text;
    SIntRect m_TextRect;
    int m_Placement = 6;
    SGuiPoint m_Offset;
    SGuiPoint m_MinimumSize{64, 64};
    uint64_t m_ShownSince = 0;
};
