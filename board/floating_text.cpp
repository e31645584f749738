#include "board/floating_text.h"

#include "match/match_services.h"
#include "matchview/board_view_services.h"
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
    : CQZAGameObject(position), m_Text(text), m_Font(font), m_Value(value), m_TextScale(textScale)
{
    m_TextObject = LayOut(m_Font, m_Text, m_TextScale);
}

void CQZAGameObject_2DFloatingText::SetText(const std::string& text, int32_t value)
{
    m_TextObject = LayOut(m_Font, text, m_TextScale);
    m_Text = text;
    m_Value = value;
    m_OffsetX = m_BaseOffsetX;
    m_OffsetY = m_BaseOffsetY;
    m_Alpha = 1.0f;
    m_FrameCount = 0;
    m_Done = 0;
}

void CQZAGameObject_2DFloatingText::SetOffset(int32_t x, int32_t y)
{
    m_OffsetX = m_BaseOffsetX = x;
    m_OffsetY = m_BaseOffsetY = y;
}

void CQZAGameObject_2DFloatingText::Update()
{
    if (m_FrameCount >= 160) {
        m_Alpha -= 0.01f;
        if (m_Alpha < 0.0f) {
            m_Alpha = 0.0f;
            m_Done = 1;
        }
    } else {
        m_Alpha += 0.2f;
        if (m_Alpha > 1.0f)
            m_Alpha = 1.0f;
    }
    if (m_FrameCount % 8 == 0)
        --m_OffsetY;
    ++m_FrameCount;
}

void CQZAGameObject_2DFloatingText::Draw()
{
    float cameraScale = View_GetCameraScale();
    float s = cameraScale > 0.0f ? m_TextScale / cameraScale : m_TextScale;
    int32_t point[2] = {0, 0};
    if (!Match_ProjectToScreenInt(m_Position, point))
        return;
    m_TextObject = LayOut(m_Font, m_Text, s);
    uint32_t alpha = uint32_t(int(m_Alpha * 255.0f)) & 0xFF;
    uint32_t colour = (alpha << 24) | (m_Colour & 0x00FFFFFFu);
    Text_DrawMidline(m_TextObject, point[0] + m_OffsetX, point[1] + m_OffsetY, 1, colour, 0, true,
                     false);
}
