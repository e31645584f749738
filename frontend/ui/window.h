// The base of every rectangular menu window: its rectangle (100 x 100 in the middle of the screen
// when made), padding and the content rectangle inside it, a frame style, two alignments that
// subclasses read and a colour. Styles 0..5 are the flat window frames of the shell; styles 6..10
// own a speech-bubble frame (tail side 1, 2, 3, 4 and none in that order).
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/ui/frame.h"

class CQZAUIWindow {
public:
    explicit CQZAUIWindow(int frameStyle);
    virtual ~CQZAUIWindow();
    CQZAUIWindow(const CQZAUIWindow&) = delete;
    CQZAUIWindow& operator=(const CQZAUIWindow&) = delete;

    // Styles 6..10: a new speech bubble over the window's rectangle replaces the frame; any other
    // style leaves none.
    virtual void CreateFrame();
    // The flat frame of styles 0..5 around the rectangle in the window's colour; nothing for other
    // styles or a rectangle without area.
    virtual void DrawFrameAt(const SIntRect& rect);
    virtual void DrawFrame();
    virtual bool IsVisible() const { return m_Visible; }
    virtual void Show() { m_Visible = true; }
    virtual void Hide() { m_Visible = false; }
    virtual SGuiPoint GetPosition() const { return {m_Rect.left, m_Rect.top}; }
    virtual SGuiPoint GetCenter() const;
    virtual int GetWidth() const { return m_Rect.right - m_Rect.left; }
    virtual int GetHeight() const { return m_Rect.bottom - m_Rect.top; }
    // (width, height).
    virtual SGuiPoint GetSize() const { return {GetWidth(), GetHeight()}; }
    virtual SIntRect GetRect() const { return m_Rect; }
    virtual SIntRect GetPadding() const { return m_Padding; }
    virtual SIntRect GetContentRect() const { return m_Content; }
    virtual int GetStyle() const { return m_Style; }
    virtual CQZAGUIFrame* GetFrame() const { return m_Frame.get(); }
    virtual int GetHorizontalAlign() const { return m_HorizontalAlign; }
    virtual int GetVerticalAlign() const { return m_VerticalAlign; }
    virtual uint32_t GetColor() const { return m_Color; }
    // Moves the rectangle's top-left corner to (x, y), keeping its size.
    virtual void SetPosition(int x, int y);
    virtual void SetRect(int left, int top, int right, int bottom);
    // The frame is not told.
    virtual void SetPadding(int left, int top, int right, int bottom);
    virtual void SetStyle(int style);
    virtual void SetHorizontalAlign(int code) { m_HorizontalAlign = code; }
    virtual void SetVerticalAlign(int code) { m_VerticalAlign = code; }
    virtual void SetColor(uint32_t color) { m_Color = color; }
    // The whole screen darkened with black of the alpha (0..255).
    virtual void DrawBackdrop(int alpha);
    virtual int Update() = 0;
    virtual void Draw() = 0;

protected:
    void UpdateContentRect();
    // Keeps the top-left corner and sets the right and bottom edges, raised so that the window is
    // at least the given size.
    void SetExtentAtLeast(int right, int bottom, int minWidth, int minHeight);

    bool m_Visible = false;
    SIntRect m_Rect;
    SIntRect m_Padding;
    SIntRect m_Content;
    std::unique_ptr<CQZAGUIFrame> m_Frame;
    int m_Style = 0;
    int m_HorizontalAlign = 3;
    int m_VerticalAlign = 3;
    uint32_t m_Color = 0xFFFFFFFFu;
};
