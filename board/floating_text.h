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
    int32_t GetValue() const { return value; }
    bool IsDone() const { return done != 0; }
    void SetColour(uint32_t rgb) { colour = rgb; }
    void SetOffset(int32_t x, int32_t y);

    const std::string& GetText() const { return text; }
    float GetAlpha() const { return alpha; }
    int32_t GetOffsetY() const { return offsetY; }
    int32_t GetFrame() const { return frame; }

private:
    std::string text;
    int32_t font;
    int32_t value;
    int32_t frame = 0;
    float textScale;
    float alpha = 0.0f;
    uint8_t done = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t baseOffsetX = 0;
    int32_t baseOffsetY = 0;
    STextObject textObject;
    uint32_t colour = 0xFFFFFFFFu;
};
