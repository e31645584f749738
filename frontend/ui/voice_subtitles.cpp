/*
 * Builds and drives the text box behind one voice subtitle. The maker puts the box on the side of
 * the anchor its style asks for, or on the other side when it would run off the right of the
 * screen, and adds a fade-in and a delayed fade-out. From then on the box is driven through the
 * view interface by Update, Draw and MoveAside.
 */
#include "frontend/ui/voice_subtitles.h"

#include "frontend/ui/animated_text_box.h"
#include "frontend/ui/speech_bubble.h"
#include "match/state/character_voice_list.h"
#include "shell/base/display_state.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

// Subtitle bubbles draw their frame at half the skin's size. A new window style makes a new
// frame, so the size is set again after every style change.
constexpr float kSubtitleSkinScale = 0.5f;

// Null when the box has no frame or one of another kind. The box owns the frame, so a style change
// leaves an earlier result dangling.
CQZAGUIFrameSpeechBubble* Bubble(CQZAAnimatedTextBox& box)
{
    return dynamic_cast<CQZAGUIFrameSpeechBubble*>(box.GetFrame());
}

void SetSubtitleSkin(CQZAAnimatedTextBox& box)
{
    if (CQZAGUIFrameSpeechBubble* bubble = Bubble(box))
        bubble->SetSkinScale(kSubtitleSkinScale);
}

class CVoiceBubbleBox final : public IVoiceBubbleView {
public:
    CVoiceBubbleBox(int style, int x, int y, const std::string& text, float time)
    {
        const int windowStyle = style == 1 ? 7 : style == 2 ? 8 : style == 3 ? 9 : 6;
        m_Box = std::make_unique<CQZAAnimatedTextBox>(windowStyle);
        CQZAAnimatedTextBox& box = *m_Box;

        SetSubtitleSkin(box);
        box.SetText(Text_SetTextObject(g_FontSystemMedium, text, 500, 40));

        if (style == 0 || style == 2) {
            box.SetHorizontalAlign(1);
            // On a 1920 px wide screen, x 1700 and width 400 would end at 2100. The box then
            // starts at 1300, so that its right edge meets the anchor, and takes the style with
            // the tail on the right at the same height.
            if (g_ResolutionWidth < x + box.GetWidth()) {
                x -= box.GetWidth();
                box.SetHorizontalAlign(2);
                box.SetStyle(style == 0 ? 7 : 9);
                SetSubtitleSkin(box);
            }
        } else {
            x -= box.GetWidth();
            box.SetHorizontalAlign(2);
        }

        box.SetPosition(x, y);
        box.SetColor(0x80FFFFFFu);
        box.AddAnimation(std::make_unique<CQZAGUIAnimationColor>(&box, 400.0f, 0xFFFFFFFFu));
        // A time of 3000 gives a delay of 2600, which leaves the last 400 for the fade-out.
        box.AddAnimation(std::make_unique<CQZAGUIAnimationDelayedAdd>(
            &box, time - 400.0f, std::make_unique<CQZAGUIAnimationColor>(&box, 400.0f, 0x00FFFFFFu)));
    }

    void MoveAside(int dy) override
    {
        CQZAAnimatedTextBox& box = *m_Box;
        const CQZAGUIFrameSpeechBubble* before = Bubble(box);
        // Read before SetStyle, which destroys the old frame and the fraction with it.
        const float reveal = before ? before->GetRevealFraction() : 1.0f;
        box.SetStyle(10);
        SetSubtitleSkin(box);
        if (CQZAGUIFrameSpeechBubble* bubble = Bubble(box))
            bubble->SetRevealFraction(reveal);
        const SGuiPoint at = box.GetPosition();
        box.AddAnimation(std::make_unique<CQZAGUIAnimationMove>(&box, 200.0f, SGuiPoint{at.x, at.y + dy}));
    }

    void Update() override { m_Box->Update(); }
    void Draw() override { m_Box->Draw(); }

    CQZAAnimatedTextBox* Box() const { return m_Box.get(); }

private:
    std::unique_ptr<CQZAAnimatedTextBox> m_Box;
};

} // namespace

std::unique_ptr<IVoiceBubbleView> Gui_MakeVoiceBubbleView(int style, int x, int y, const std::string& text,
                                                          float displayTimeMs)
{
    return std::make_unique<CVoiceBubbleBox>(style, x, y, text, displayTimeMs);
}

CQZAAnimatedTextBox* Gui_GetVoiceBubbleBox(const SVoiceBubble& bubble)
{
    // A null view casts to null. The box belongs to the view, so the pointer lasts no longer than
    // that.
    const CVoiceBubbleBox* view = dynamic_cast<const CVoiceBubbleBox*>(bubble.view.get());
    return view ? view->Box() : nullptr;
}
