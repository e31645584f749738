// The drawing of one subtitle bubble (match/state/character_voice_list.h keeps the bubbles' text and
// timers): the widget toolkit makes a text box per bubble that fades in, stays and fades out, and
// slides older bubbles aside. Without a maker installed the bubbles are kept and aged but drawn by
// nobody (headless runs).
#pragma once

#include <memory>
#include <string>

class IVoiceBubbleView {
public:
    virtual ~IVoiceBubbleView() = default;
    // A newer bubble came: this one takes the stacked look and slides dy pixels down (up if < 0).
    virtual void MoveAside(int dy) = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

// The view of a new bubble of a list of this style (0..3) anchored at (x, y), shown for
// displayTimeMs.
using VoiceBubbleViewMaker = std::unique_ptr<IVoiceBubbleView> (*)(int style, int x, int y, const std::string& text,
                                                                   float displayTimeMs);

// The installed maker, or null.
VoiceBubbleViewMaker Match_GetVoiceBubbleViewMaker();
// nullptr: bubbles get no view.
void Match_InstallVoiceBubbleViewMaker(VoiceBubbleViewMaker maker);
