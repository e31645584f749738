// Floating popups as the match asks for them: a picture word (0..27, with a number when the value
// is not negative) that pops up over a unit on the board (mode 1) or on the screen (mode 2).
// matchview/message_popups.h shows them.
#pragma once

#include <cstdint>

#include "engine/graphics/vector_math.h"

class IMatchPopupView {
public:
    virtual ~IMatchPopupView() = default;
    // Lifetime in updates, or in milliseconds with the flag.
    virtual void AddPopup(int32_t picture, int32_t value, int32_t player, SVector3 position, int32_t mode,
                          int32_t lifetime, bool lifetimeInMs) = 0;
};

// The installed popup view, or the null one (which records each call).
IMatchPopupView& Match_PopupView();
// nullptr puts the null one back.
void Match_InstallPopupView(IMatchPopupView* view);
