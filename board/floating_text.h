// A number or word shown over a unit on the board that rises slowly and fades: the gains of a
// player ("+" and the number of chips won).
#pragma once

#include <cstdint>
#include <string>

#include "board/game_object.h"
#include "text/text_object.h"

class CQZAGameObject_2DFloatingText : public CQZAGameObject {
public:
    CQZAGameObject_2DFloatingText(const SVector3& position, const std::string& text, int32_t font,
                                  float textScale, int32_t value);
    // Fades in over 5 updates, holds until frame 160, then fades by 0.01 per update until done;
    // rises a pixel every 8 updates.
    void Update() override;
    // Projects the position through the match camera and draws the text centred there, laid out
    // again at the camera's scale so it keeps its size on screen.
    void Draw() override;

    // Restarts the text fully visible at its base offset.
    void SetText(const std::string& text, int32_t value);
    int32_t GetValue() const { return m_Value; }
    bool IsDone() const { return m_Done != 0; }
    void SetColour(uint32_t colour) { m_Colour = colour; }
    void SetOffset(int32_t x, int32_t y);

    const std::string& GetText() const { return m_Text; }
    float GetAlpha() const { return m_Alpha; }
    int32_t GetOffsetY() const { return m_OffsetY; }
    int32_t GetFrame() const { return m_FrameCount; }

private:
    std::string m_Text;
    int32_t m_Font;
    int32_t m_Value;
    int32_t m_FrameCount = 0;
    float m_TextScale;
    float m_Alpha = 0.0f;
    uint8_t m_Done = 0;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    int32_t m_BaseOffsetX = 0;
    int32_t m_BaseOffsetY = 0;
    STextObject m_TextObject;
    uint32_t m_Colour = 0xFFFFFFFFu;
};
