/*
 * Shows a short text above a board position, with a life counted in updates. Update changes only
 * alpha, the offset and the frame; Draw turns them into a colour and a screen point and lays the
 * text out anew. SetText starts the life again with a new text.
 */
#include "board/floating_text.h"

#include "board/board_view.h"
#include "text/text_object.h"

namespace {

STextObject LayOut(int32_t font, const std::string& text, float scale)
{
    STextFitSpec spec;
    spec.text = text;
    spec.scale = scale;
    spec.maxWidth = -1;
    spec.maxHeight = -1;
    return Text_MakeFittedTextObject(font, spec);
}

} // namespace

CQZAGameObject_2DFloatingText::CQZAGameObject_2DFloatingText(const SVector3& position,
                                                             const std::string& text, int32_t font,
                                                             float textScale, int32_t value)
    : CQZAGameObject(position), text(text), font(font), value(value), textScale(textScale)
{
    textObject = LayOut(font, text, textScale);
}

// Starts at full alpha, so a changed text skips the fade-in, and the base offset undoes the rise
// so far.
void CQZAGameObject_2DFloatingText::SetText(const std::string& newText, int32_t newValue)
{
    textObject = LayOut(font, newText, textScale);
    text = newText;
    value = newValue;
    offsetX = baseOffsetX;
    offsetY = baseOffsetY;
    alpha = 1.0f;
    frame = 0;
    done = 0;
}

void CQZAGameObject_2DFloatingText::SetOffset(int32_t x, int32_t y)
{
    offsetX = baseOffsetX = x;
    offsetY = baseOffsetY = y;
}

void CQZAGameObject_2DFloatingText::Update()
{
    if (frame >= 160) {
        alpha -= 0.01f;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            done = 1;
        }
    } else {
        alpha += 0.2f;
        if (alpha > 1.0f)
            alpha = 1.0f;
    }
    // Frame 0 counts too, so the text has risen 20 pixels by frame 160 and goes on rising while it
    // fades.
    if (frame % 8 == 0)
        --offsetY;
    ++frame;
}

void CQZAGameObject_2DFloatingText::Draw()
{
    float cameraScale = Board_GetCameraScale();
    // At camera scale 2 a text scale of 1 is laid out at 0.5. A scale of zero or less is not
    // divided by.
    float s = cameraScale > 0.0f ? textScale / cameraScale : textScale;
    int32_t point[2] = {0, 0};
    if (!Board_ProjectToScreen(position, point))
        return;
    textObject = LayOut(font, text, s);
    // Alpha replaces the top byte of the colour: 0.5 gives 127, so white becomes 0x7FFFFFFF.
    uint32_t top = uint32_t(int(alpha * 255.0f)) & 0xFF;
    uint32_t drawn = (top << 24) | (colour & 0x00FFFFFFu);
    Text_DrawMidline(textObject, point[0] + offsetX, point[1] + offsetY, 1, drawn, 0, true,
                     false);
}
