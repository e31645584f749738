// The captioned button of the menu screens: a button whose picture is one of the 40 skins cut from
// system/ui_buttons (or a picture of its own), with a caption in a bitmap font, a drop shadow, a
// slow scale pulse, a hover tint or hover shift, a disabled colour and an optional place against a
// parent sprite.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/ui/button.h"
#include "text/text_object.h"

// A skin: x, y, width, height in texels of system/ui_buttons.
struct SButtonSkin {
    int x, y, w, h;
};
constexpr int kButtonSkinCount = 40;
constexpr int kOwnImageStyle = 39; // a button with its own picture; never looked up
extern const SButtonSkin g_ButtonSkins[kButtonSkinCount];

// Anchor directions (above, below, left, right) and caption alignment factors (from the anchor
// point, centred, ending there).
extern const float g_AnchorDirections[4][3];
extern const float g_CaptionAlignments[3];

class CQZALabelButton : public CButton {
public:
    CQZALabelButton();
    // The stand-in's form: the shared skin of the style.
    explicit CQZALabelButton(int style) : CQZALabelButton() { SetSkin(style); }

    void Draw() override;
    // Releases the bound texture unless it is the shared skin texture (then nothing happens: -1).
    int ReleaseTexture() override;
    // Clicked: enabled, left button pressed and over the button; hovered: over the button.
    void Update(const SInputState& input) override;
    // Live hit testing: the button's rectangle; otherwise the hovered flag of the last update.
    bool HitTest(bool scaled) override;

    // The skin of the style: texture, source, size and pivot (half the size), caption offset. A
    // style outside 0..39 is refused (logged) and the button keeps its skin.
    void SetSkin(int style);
    // Style 39 with the caller's texture, pivot half its size.
    void SetImage(CTexture* texture);

    void SetCaption(const std::string& text, float sx, float sy, float sz);
    void SetCaptionById(int menuTextId);
    void SetFont(int fontId);
    void SetCaptionBox(int width, int height);
    void SetFixedCaptionBox(bool on);
    void ApplyCaptionScale(float sx, float sy, float sz);
    void SetCaptionColor(uint32_t colour) { m_CaptionColour = colour; }
    uint32_t GetCaptionColor() const { return m_CaptionColour; }
    void SetCaptionAlignment(int alignment) { m_CaptionAlignment = alignment; }

    void SetEnabled(bool on) { m_Enabled = on ? 1 : 0; }
    bool IsEnabled() const { return m_Enabled != 0; }
    bool IsHovered() const { return m_Hovered != 0; }
    void SetDisabledColor(uint32_t colour) { m_DisabledColour = colour; }
    void SetShadow(bool on) { m_Shadow = on ? 1 : 0; }
    void SetPulse(bool on) { m_Pulse = on ? 1 : 0; }
    bool GetPulse() const { return m_Pulse != 0; }
    void SetCaptionFollowsScale(bool on) { m_CaptionFollowsScale = on ? 1 : 0; }
    void SetLiveHitTest(bool on) { m_LiveHitTest = on ? 1 : 0; }
    void SetHoverShift(bool on, float x, float y, float z);
    // None switches the pulse off in effect.
    void SetPulseClock(const int* clock, float speed);
    void SetAnchor(const CBasicSprite* parent, int anchorIndex, float x, float y, float z);
    void SetAnchorShift(float x, float y, float z);

    int GetStyle() const { return m_Style; }
    const std::string& GetCaptionString() const { return m_Caption; }
    const STextObject& GetCaptionText() const { return m_CaptionText; }
    int GetFont() const { return m_Font; }
    // The position, 4 x the hover-shift direction further while hover shift is on and hovered.
    void GetDrawPosition(float& x, float& y, float& z);

    // The stand-in's one-value scale (z 0).
    void SetScale(float s) { CBasicSprite::SetScale(s, s, 0.0f); }
    using CBasicSprite::SetScale;
    float GetScale() const { return m_ScaleX; }

protected:
    uint8_t m_Enabled = 1;
    uint8_t m_Hovered = 0;
    std::string m_Caption;
    int m_Style = 0;
    int m_Font = -1;
    STextObject m_CaptionText;
    uint32_t m_DisabledColour = 0xFF808080u;
    const int* m_PulseClock = nullptr;
    float m_PulseSpeed = 1.0f;
    uint8_t m_Shadow = 1;
    uint8_t m_Pulse = 1;
    uint8_t m_HoverShift = 0;
    uint8_t m_CaptionFollowsScale = 1;
    uint8_t m_FixedCaptionBox = 0;
    uint8_t m_LiveHitTest = 1;
    float m_HoverShiftDir[3] = {0.0f, 0.0f, 0.0f};
    int m_CaptionBoxWidth = 0, m_CaptionBoxHeight = 0;
    const CBasicSprite* m_AnchorParent = nullptr;
    float m_AnchorOffset[3] = {0.0f, 0.0f, 0.0f};
    float m_AnchorShift[3] = {0.0f, 0.0f, 0.0f};
    int m_AnchorIndex = 3;
    float m_CaptionOffset[3] = {0.0f, 0.0f, 0.0f};
    float m_CaptionScale[3] = {0.0f, 0.0f, 0.0f};
    uint32_t m_CaptionColour = 0xFFFFFFFFu;
    int m_SpareInt = 1;
    int m_CaptionAlignment = 1;
    // The caption's horizontal scale as laid out (fitted into a fixed box), which the caption
    // scale multiplies.
    float m_CaptionLayoutScaleX = 1.0f;
};
