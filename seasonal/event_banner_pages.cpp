/*
 * Lays text out when a page or button is built or a body is set, and only places and tints it when
 * drawing. Update moves a page's fade towards 1 or 0 and Draw turns it into alpha, so a new page
 * stays invisible until it is updated as selected. The picture page replaces the drawing and keeps
 * the base page's fade and offset.
 */
#include "seasonal/event_banner_pages.h"

#include "engine/graphics/texture.h"
#include "shell/interface_sheets.h"
#include "text/font_slots.h"

namespace {

constexpr uint32_t kInk = 0x606060u; // (96, 96, 96)

// Clamped before the shift, so a fade outside 0..1 cannot wrap round; 0.5 gives 127, or
// 0x7F000000.
uint32_t Alpha(float fade)
{
    const int a = int(fade * 255.0f);
    return uint32_t(a < 0 ? 0 : (a > 255 ? 255 : a)) << 24;
}

} // namespace

CQZAEventBannerPage::CQZAEventBannerPage(const std::string& titleText)
{
    title = Text_SetTextObject(g_FontDialogue, titleText, 999, 999);
    Text_WrapToWidth(title, 520, 120);
}

void CQZAEventBannerPage::SetText(const std::string& text)
{
    body = Text_SetTextObject(g_FontSystemLarge, text, 999, 999);
    Text_WrapToWidth(body, 400, 999);
}

void CQZAEventBannerPage::Update(bool selected)
{
    // A full fade takes about 20 updates, and a page deselected halfway fades out from where it
    // stands.
    fade += selected ? 0.05f : -0.05f;
    fade = fade < 0.0f ? 0.0f : (fade > 1.0f ? 1.0f : fade);
}

void CQZAEventBannerPage::Draw(int cx, int cy)
{
    if (fade <= 0.0f)
        return;
    const uint32_t colour = Alpha(fade) | kInk;
    Text_DrawMidline(title, offset[0] + cx - 240, offset[1] + cy - 20, 0, colour, 0, false, false);
    Text_DrawMidline(body, offset[0] + bodyOffset[0] + cx + 300, offset[1] + bodyOffset[1] + cy + 56, 2, colour, 0,
                     false, false);
}

CQZAEventBannerTexturePage::CQZAEventBannerTexturePage(CTexture* picture, int32_t left, int32_t top, int32_t right,
                                                       int32_t bottom, const std::string& caption, int32_t captionX,
                                                       int32_t captionY)
    : texture(picture)
{
    title = Text_SetTextObject(g_FontDialogue, caption, 999, 999);
    Text_WrapToWidth(title, 420, 400);
    source[0] = left;
    source[1] = top;
    source[2] = right;
    source[3] = bottom;
    captionOffset[0] = captionX;
    captionOffset[1] = captionY;
}

// Draws no body, so text given to SetText does not show on a picture page.
void CQZAEventBannerTexturePage::Draw(int cx, int cy)
{
    if (fade <= 0.0f)
        return;
    // Both edges belong to the region, hence the + 1: 0 to 511 is 512 wide. With no offsets that
    // puts the picture at cx - 376 to cx + 136 and the caption at cx + 156.
    const int w = source[2] - source[0] + 1, h = source[3] - source[1] + 1;
    const int ox = offset[0], oy = offset[1];
    if (texture)
        texture->DrawRectInclusive(ox + cx - w / 2 - 120, oy + cy - h / 2 + 6, ox + cx + w / 2 - 120, oy + cy + h / 2 + 6,
                                   0.0f, source[0], source[1], source[2], source[3], Alpha(fade) | 0xFFFFFFu, 1);
    Text_DrawMidline(title, captionOffset[0] + ox + cx + w / 2 - 100, oy + captionOffset[1] + cy - 26, 0,
                     Alpha(fade) | kInk, 0, false, false);
}

CQZAEventBannerStoryButton::CQZAEventBannerStoryButton(int32_t scenario, int32_t field, const std::string& text)
    : scenarioId(scenario), fieldId(field)
{
    STextFitSpec spec;
    spec.text = text;
    spec.maxWidth = 314;
    spec.maxHeight = 28;
    label = Text_MakeFittedTextObject(g_FontScenarioNames, spec);
}

void CQZAEventBannerStoryButton::Draw(int x, int y, bool selected)
{
    if (CTexture* sheet = g_CampaignSheet) {
        sheet->DrawRectInclusive(x - 186, y - 16, x + 194, y + 24, 0.0f, 510, 0, 889, 39, 0x40000000u, 1);
        sheet->DrawRectInclusive(x - 190, y - 20, x + 190, y + 20, 0.0f, 510, 0, 889, 39,
                                 selected ? 0xFFFFFFFFu : 0xFF7F7F7Fu, 1);
    }
    // Halves the alphas of an unselected label: text 127 instead of 255, shadow 32 instead of 64.
    // The four diagonal shadow copies go first so that the text lies over them.
    const int f = selected ? 1 : 2;
    const uint32_t shadow = (uint32_t(64 / f) << 24) | 0x323232u;
    for (int dx = -1; dx <= 1; dx += 2)
        for (int dy = -1; dy <= 1; dy += 2)
            Text_DrawMidline(label, x + dx, y + dy, 1, shadow, 0, false, false);
    Text_DrawMidline(label, x, y, 1, (uint32_t(255 / f) << 24) | 0xFFFFFFu, 0, false, false);
}
