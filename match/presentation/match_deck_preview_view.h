// The deck preview as the match asks for it: the cards the local player may see on top of the draw
// pile (the Research card, status 1003), at most ten, in pile order; none closes it.
// matchview/deck_preview.h keeps them for the drawing.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t kMaxDeckPreviewCards = 10;

class IMatchDeckPreviewView {
public:
    virtual ~IMatchDeckPreviewView() = default;
    virtual void ShowDeckPreview(const std::vector<int32_t>& cards) = 0;
};

// The installed deck preview view, or the null one (which records each call).
IMatchDeckPreviewView& Match_DeckPreviewView();
// nullptr puts the null one back.
void Match_InstallDeckPreviewView(IMatchDeckPreviewView* view);
