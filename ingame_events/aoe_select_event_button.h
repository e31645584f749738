// The cancel button of the area selection. Its look and hit box are the menu screens' captioned
// button (frontend/ui/label_button.h), which lives above the in-match events: the start-up installs
// the maker that builds one (shell/startup/event_label_buttons.h). Without a maker the event gets
// no button: nothing is drawn and no click is taken.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/base/input_records.h"

// What the event asks its button to look like.
struct SEventButtonLook {
    int32_t menuTextId = 0;    // the caption, a menu text
    float captionScale = 1.0f; // both axes
    uint32_t dimmedColour = 0xFF808080u;
    int32_t skin = 0;          // the label buttons' skin (style)
    float x = 0.0f, y = 0.0f;  // the centre, screen pixels
    float scale = 1.0f;
    const int32_t* pulseClock = nullptr;
    float pulseFactor = 1.0f;
    bool hoverHighlight = true; // grey while the pointer is elsewhere
};

class IEventButton {
public:
    virtual ~IEventButton() = default;
    // The hover and this update's click from an input record.
    virtual void Update(const SInputState& input) = 0;
    // True once for a click taken by the last Update.
    virtual bool ConsumeClick() = 0;
    // The pointer was over the button at the last Update.
    virtual bool IsHovered() const { return false; }
    // Moves the button's centre and tints it (before a Draw; the next Update tests the new place).
    virtual void Place(float x, float y, uint32_t colour)
    {
        (void)x, (void)y, (void)colour;
    }
    virtual void Draw() = 0;
};

using EventButtonMaker = std::unique_ptr<IEventButton> (*)(const SEventButtonLook& look);

// The maker the events build their buttons with; null takes it away.
void Evt_SetEventButtonMaker(EventButtonMaker maker);
// A button of that look, or null while no maker is installed.
std::unique_ptr<IEventButton> Evt_MakeEventButton(const SEventButtonLook& look);
