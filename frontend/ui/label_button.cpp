/*
 * Draws a captioned button from a base state that is adjusted for one frame and then put back. The
 * setters store the look and lay the caption out again when its text, font or box changes. Update
 * records click and hover, and Draw applies anchor, pulse, tint and shift before drawing shadow,
 * picture and caption in that order. Hover comes either from a live test against the pointer or
 * from the flag stored by the last Update, depending on m_LiveHitTest.
 */
#include "frontend/ui/label_button.h"

#include <cmath>

#include "engine/debug_log.h"
#include "frontend/ui/menu_texts.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "text/font_slots.h"

// Indexed by style, so the order of the entries matters. The last entry belongs to kOwnImageStyle,
// which SetImage sets without reading the table.
const SButtonSkin g_ButtonSkins[kButtonSkinCount] = {
    {0, 0, 128, 52},     {415, 269, 204, 63}, {150, 53, 152, 99},  {0, 53, 152, 99},
    {810, 668, 181, 130}, {610, 668, 181, 130}, {410, 668, 181, 130}, {210, 668, 181, 130},
    {10, 668, 181, 130}, {9, 798, 181, 130},  {208, 798, 181, 130}, {408, 798, 181, 130},
    {608, 798, 181, 130}, {0, 168, 156, 32},  {169, 168, 156, 32},  {6, 211, 131, 95},
    {6, 310, 131, 95},   {183, 207, 172, 143}, {183, 356, 172, 143}, {338, 4, 275, 87},
    {420, 99, 98, 83},   {419, 353, 292, 47}, {648, 24, 40, 39},   {694, 25, 52, 50},
    {417, 185, 202, 83}, {617, 185, 202, 83}, {5, 566, 97, 35},    {6, 606, 97, 35},
    {8, 463, 37, 96},    {48, 463, 37, 96},   {120, 566, 95, 35},  {121, 603, 95, 35},
    {294, 541, 36, 98},  {258, 542, 36, 98},  {760, 11, 123, 120}, {882, 11, 123, 120},
    {650, 96, 89, 24},   {650, 119, 89, 24},  {650, 142, 89, 24},  {0, 0, 0, 0},
};

const float g_AnchorDirections[4][3] = {
    {0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
// Multiplied by the caption width: a centred caption 80 wide starts 40 left of its anchor point.
const float g_CaptionAlignments[3] = {0.0f, -0.5f, -1.0f};

CQZALabelButton::CQZALabelButton() : m_Font(g_FontSystemMedium), m_PulseClock(&g_UpdateCounter)
{
    m_HoverHighlight = 1;
}

void CQZALabelButton::SetSkin(int style)
{
    // Checked before any field is written, so a refused style leaves the button wholly unchanged.
    if (style < 0 || style >= kButtonSkinCount) {
        Eng_DebugLog("Label button: no skin %d; the button keeps skin %d.\n", style, m_Style);
        return;
    }
    const SButtonSkin& s = g_ButtonSkins[style];
    m_Style = style;
    m_Texture = g_UiButtonsTexture;
    m_SourceX = float(s.x);
    m_SourceY = float(s.y);
    m_SourceZ = 0.0f;
    m_Width = m_SourceWidth = float(s.w);
    m_Height = m_SourceHeight = float(s.h);
    m_Depth = m_SourceDepth = 0.0f;
    // Style 0 is 128 x 52, so its pivot is (64, 26) and the button's position is its centre, which
    // the anchor arithmetic in Draw relies on.
    SetPivot(float(s.w) / 2.0f, float(s.h) / 2.0f, 0.0f);
    // Added to y when the caption is drawn, so positive values lower it; styles not listed stay at
    // 0.
    float dy = 0.0f;
    if (style == 0 || style == 20)
        dy = 2.0f;
    else if (style == 13 || style == 14)
        dy = 4.0f;
    else if (style >= 15 && style <= 18)
        dy = -4.0f;
    m_CaptionOffset[0] = 0.0f;
    m_CaptionOffset[1] = dy;
    m_CaptionOffset[2] = 0.0f;
}

void CQZALabelButton::SetImage(CTexture* texture)
{
    m_Style = kOwnImageStyle;
    SetTexture(texture);
    // Must follow SetTexture, because the pivot is taken from the size the sprite has by then.
    SetPivot(m_Width / 2.0f, m_Height / 2.0f, m_Depth / 2.0f);
}

int CQZALabelButton::ReleaseTexture()
{
    // Other buttons draw from the same skin texture, so one button must not release it.
    if (m_Texture && m_Texture == g_UiButtonsTexture)
        return -1;
    return CBasicSprite::ReleaseTexture();
}

void CQZALabelButton::SetCaption(const std::string& text, float sx, float sy, float sz)
{
    m_Caption = text;
    if (text.empty()) {
        Text_ResetTextObject(m_CaptionText);
        return;
    }
    // Without a fixed box, a box given earlier is overwritten here once there is a caption. Switch
    // the fixed box on before calling SetCaptionBox.
    if (!m_FixedCaptionBox) {
        m_CaptionBoxWidth = 9999;
        m_CaptionBoxHeight = 9999;
    }
    m_CaptionText = Text_SetTextObject(m_Font, m_Caption, m_CaptionBoxWidth, m_CaptionBoxHeight);
    // Saved before ApplyCaptionScale overwrites scaleX, as later scaling starts from this value.
    m_CaptionLayoutScaleX = m_CaptionText.scaleX;
    ApplyCaptionScale(sx, sy, sz);
}

void CQZALabelButton::SetCaptionById(int menuTextId)
{
    SetCaption(Menu_GetMenuText(menuTextId).text, 1.0f, 1.0f, 0.0f);
}

void CQZALabelButton::SetFont(int fontId)
{
    m_Font = fontId;
    // Laying out again also sets the caption scale back to 1, as the box setters do.
    SetCaption(m_Caption, 1.0f, 1.0f, 0.0f);
}

void CQZALabelButton::SetCaptionBox(int width, int height)
{
    m_CaptionBoxWidth = width;
    m_CaptionBoxHeight = height;
    SetCaption(m_Caption, 1.0f, 1.0f, 0.0f);
}

void CQZALabelButton::SetFixedCaptionBox(bool on)
{
    m_FixedCaptionBox = on ? 1 : 0;
    SetCaption(m_Caption, 1.0f, 1.0f, 0.0f);
}

void CQZALabelButton::ApplyCaptionScale(float sx, float sy, float sz)
{
    m_CaptionScale[0] = sx;
    m_CaptionScale[1] = sy;
    m_CaptionScale[2] = sz;
    STextObject& t = m_CaptionText;
    if (m_FixedCaptionBox) {
        t.scaleY = sy;
        Text_MeasureWidth(t);
        Text_MeasureHeight(t);
        // From the fitted scale each time, so that a caption scaled on every draw does not
        // shrink or grow from frame to frame.
        t.scaleX = m_CaptionLayoutScaleX * sx;
        t.width = int(float(t.width) * sx);
        t.height = int(float(t.height) * sy);
    } else {
        t.scaleX = sx;
        t.scaleY = sy;
        Text_MeasureHeight(t);
        Text_MeasureWidth(t);
    }
}

void CQZALabelButton::SetHoverShift(bool on, float x, float y, float z)
{
    m_HoverShift = on ? 1 : 0;
    m_HoverShiftDir[0] = x;
    m_HoverShiftDir[1] = y;
    m_HoverShiftDir[2] = z;
}

void CQZALabelButton::SetPulseClock(const int* clock, float speed)
{
    m_PulseClock = clock;
    m_PulseSpeed = speed;
}

void CQZALabelButton::SetAnchor(const CBasicSprite* parent, int anchorIndex, float x, float y,
                                float z)
{
    // Not owned and read at every Draw, so the parent must outlive this link; null ends the
    // anchoring.
    m_AnchorParent = parent;
    m_AnchorIndex = anchorIndex;
    m_AnchorOffset[0] = x;
    m_AnchorOffset[1] = y;
    m_AnchorOffset[2] = z;
}

void CQZALabelButton::SetAnchorShift(float x, float y, float z)
{
    m_AnchorShift[0] = x;
    m_AnchorShift[1] = y;
    m_AnchorShift[2] = z;
}

void CQZALabelButton::GetDrawPosition(float& x, float& y, float& z)
{
    // For an anchored button this is the place stored by the last Draw, not one worked out from
    // the parent now.
    x = m_X;
    y = m_Y;
    z = m_Z;
    if (m_HoverShift && HitTest(true)) {
        x += 4.0f * m_HoverShiftDir[0];
        y += 4.0f * m_HoverShiftDir[1];
    }
}

void CQZALabelButton::Update(const SInputState& input)
{
    // Computed before m_Hovered is refreshed: without live hit testing, HitTest returns the flag
    // from the previous update, so the pointer must already have been over the button then. A
    // disabled button still records hover.
    m_Clicked = m_Enabled && input.leftButton == INPUT_PRESSED && HitTest(true) ? 1 : 0;
    m_Hovered = CButton::HitTest(true) ? 1 : 0;
}

bool CQZALabelButton::HitTest(bool scaled)
{
    if (m_LiveHitTest)
        return CButton::HitTest(scaled);
    return m_Hovered != 0;
}

void CQZALabelButton::Draw()
{
    // Refreshed here too, so the tint follows the pointer even when no Update ran before this
    // frame.
    if (m_LiveHitTest)
        m_Hovered = CButton::HitTest(true) ? 1 : 0;

    if (m_AnchorParent) {
        // An anchor index outside the table places the button to the right, the default.
        const int a = m_AnchorIndex >= 0 && m_AnchorIndex < 4 ? m_AnchorIndex : 3;
        const float* d = g_AnchorDirections[a];
        const CBasicSprite& p = *m_AnchorParent;
        const float parentPos[3] = {p.GetX(), p.GetY(), p.GetZ()};
        const float parentSize[3] = {p.GetWidth(), p.GetHeight(), p.GetDepth()};
        const float ownSize[3] = {m_Width, m_Height, m_Depth};
        float pos[3];
        // With direction right, a parent at x 100 and 200 wide, an offset of 10 and an own width
        // of 60 give 100 + 100 + 10 + 30 = 240. On the axes where the direction is 0, just the
        // parent's position and the anchor shift count.
        for (int i = 0; i < 3; ++i)
            pos[i] = parentPos[i] + parentSize[i] / 2.0f * d[i] + m_AnchorOffset[i] * d[i] +
                     ownSize[i] / 2.0f * d[i] + m_AnchorShift[i];
        SetPositionVector(pos[0], pos[1], pos[2]);
    }

    // Taken after anchoring, so the anchored position survives the restore at the end while the
    // frame's effects do not.
    const float savedX = m_X, savedY = m_Y, savedZ = m_Z;
    const float savedScale[3] = {m_ScaleX, m_ScaleY, m_ScaleZ};
    const uint32_t savedColour = m_Color;

    if (m_Pulse && m_PulseClock) {
        // Swings the scale by up to 5 percent either way; at speed 1 a full cycle takes about 63
        // clock counts. The y scale then takes the x value.
        const float f = std::sin(float(*m_PulseClock) * m_PulseSpeed * 0.1f);
        m_ScaleX = m_ScaleX + 0.05f * f * m_ScaleX;
        m_ScaleY = m_ScaleX;
    }

    m_Color = m_Enabled ? savedColour : m_DisabledColour;
    if (m_Enabled) {
        // The highlight replaces the button's own colour instead of blending with it.
        if (m_HoverHighlight)
            m_Color = m_Hovered ? 0xFFFFFFFFu : 0xFF888888u;
        if (m_HoverShift && m_Hovered) {
            m_X += 4.0f * m_HoverShiftDir[0];
            m_Y += 4.0f * m_HoverShiftDir[1];
        }
    }

    if (m_Shadow) {
        const uint32_t colour = m_Color;
        const float x = m_X, y = m_Y;
        m_X += 3.0f;
        m_Y += 3.0f;
        // Black at half the button's alpha, so 0xFF becomes 0x7F. It is drawn first so that the
        // picture covers it.
        m_Color = ((colour >> 24) >> 1) << 24;
        CButton::Draw();
        m_Color = colour;
        m_X = x;
        m_Y = y;
    }

    CButton::Draw();

    if (!m_Caption.empty()) {
        if (m_CaptionFollowsScale) {
            ApplyCaptionScale(m_ScaleX, m_ScaleY, m_ScaleZ);
            // A 200 wide button at scale 1 has a limit of 156; a caption of that width or more is
            // drawn at 0.78 of the button's scale.
            if (!m_FixedCaptionBox && float(m_CaptionText.width) >= m_Width * m_ScaleX * 0.78f)
                ApplyCaptionScale(0.78f * m_ScaleX, 0.78f * m_ScaleY, 0.78f * m_ScaleZ);
        } else {
            ApplyCaptionScale(m_CaptionScale[0], m_CaptionScale[1], m_CaptionScale[2]);
        }
        // An alignment outside the table falls back to centred.
        const int align = m_CaptionAlignment >= 0 && m_CaptionAlignment < 3 ? m_CaptionAlignment : 1;
        const float x = m_X + m_CaptionOffset[0] + float(m_CaptionText.width) * g_CaptionAlignments[align];
        const float y = m_Y + m_CaptionOffset[1];
        const float z = m_Z + m_CaptionOffset[2];
        Text_DrawMidlineF(m_CaptionText, x, y, z, m_CaptionColour, 0, false, false);
    }

    // Without this the pulse would multiply an already pulsed scale and the hover shift would add
    // up from frame to frame.
    m_X = savedX;
    m_Y = savedY;
    m_Z = savedZ;
    m_ScaleX = savedScale[0];
    m_ScaleY = savedScale[1];
    m_ScaleZ = savedScale[2];
    m_Color = savedColour;
}
