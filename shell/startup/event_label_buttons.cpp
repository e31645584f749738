/*
 * Adapts the front end's label button to the IEventButton interface, so code holding the interface
 * needs no knowledge of the widget. The factory applies the whole look once at construction;
 * afterwards only position and colour change, through Place, and the other calls go straight to
 * the wrapped button.
 */
#include "shell/startup/event_label_buttons.h"

#include "frontend/ui/label_button.h"

namespace {

class CEventLabelButton final : public IEventButton {
public:
    explicit CEventLabelButton(const SEventButtonLook& look)
    {
        m_Button.SetSkin(look.skin);
        m_Button.SetCaptionById(look.menuTextId);
        m_Button.ApplyCaptionScale(look.captionScale, look.captionScale, 0.0f);
        m_Button.SetDisabledColor(look.dimmedColour);
        m_Button.SetPosition(look.x, look.y);
        // One factor serves both axes, so the button keeps its proportions.
        m_Button.SetScale(look.scale, look.scale, 1.0f);
        m_Button.SetPulseClock(look.pulseClock, look.pulseFactor);
        m_Button.SetHoverHighlight(look.hoverHighlight);
    }
    void Update(const SInputState& input) override { m_Button.Update(input); }
    bool ConsumeClick() override { return m_Button.ConsumeClick(); }
    bool IsHovered() const override { return m_Button.IsHovered(); }
    void Place(float x, float y, uint32_t colour) override
    {
        m_Button.SetPosition(x, y);
        m_Button.SetColor(colour);
    }
    void Draw() override { m_Button.Draw(); }

private:
    CQZALabelButton m_Button;
};

} // namespace

// The caller owns the button; the concrete class is visible only in here.
std::unique_ptr<IEventButton> Game_MakeEventLabelButton(const SEventButtonLook& look)
{
    return std::make_unique<CEventLabelButton>(look);
}
