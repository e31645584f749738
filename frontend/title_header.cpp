/*
 * Draws the menu title header and manages its textures. Menu_SetMenuTitle moves the current title
 * into the previous place, Menu_UpdateTitleHeader runs the two fades in opposite directions, and
 * DrawHeader turns a fade into both tilt and opacity. Drawing also fetches the title sheets
 * through Menu_GetTitleSheet, which resets their age, while the update raises the ages and
 * releases sheets left unused.
 */
#include "frontend/title_header.h"

#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/basic_sprite.h"
#include "shell/base/display_state.h"
#include "shell/texture_registry.h"

CTexture* g_CommentBoxTexture = nullptr;
STitleHeader g_TitleHeader;

namespace {

const char* const kSheetNames[2] = {"menu_title1", "menu_title2"};

void DrawPiece(CTexture* texture, int l, int t, int r, int b, const SIntRect& src, int angle,
               uint32_t colour)
{
    // Skips a picture that is not loaded, and the title piece when Menu_GetTitleSheet returned
    // null and left the source rectangle unset.
    if (!texture)
        return;
    texture->DrawRectRotatedInclusive(l, t, r, b, 0.0f, src.left, src.top, src.right, src.bottom,
                                      angle, colour, BLEND_ALPHA, 0, 0.5f, 0.5f);
}

void DrawHeader(int title, float fade)
{
    const int W = g_ResolutionWidth;
    // Fade 1 tilts the header by a quarter of a radian, about 14 degrees; fade 0 leaves it level.
    const float a = 0.25f * fade;
    const float c = std::cos(a), s = std::sin(a);
    const int A = Eng_RadiansToAngle(a);
    int alpha = 255 - int(255.0f * fade);
    // The current fade can end slightly below 0, which would push the alpha past 255; at -0.05 it
    // would be 267.
    alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    const uint32_t tint = (uint32_t(alpha) << 24) | 0x00FFFFFFu;

    // The pieces lie on a line through (W + 20, 40), the emblem's centre, so the header swings
    // around the emblem. At rest with W = 1280 the head's centre is (1055, 40).
    const int x0 = W + 20 - int(245.0f * c), y0 = 40 + int(245.0f * s);
    const SIntRect band{0, 160, 255, 239}, head{0, 80, 255, 159};
    // Seven pieces of 256 continue the line to the left; at rest the last one starts at W - 2145,
    // which covers the left edge for widths up to 2145.
    for (int k = 1; k <= 7; ++k) {
        const int cx = x0 - int(256.0f * float(k) * c), cy = y0 + int(256.0f * float(k) * s);
        DrawPiece(g_CommentBoxTexture, cx - 128, cy - 40, cx + 128, cy + 40, band, -A, tint);
    }
    DrawPiece(g_CommentBoxTexture, x0 - 128, y0 - 40, x0 + 128, y0 + 40, head, -A, tint);

    SIntRect source;
    CTexture* sheet = Menu_GetTitleSheet(title, source);
    // At rest the width cancels out: W - 225 + 800 - W - 300 = 275, so the title's centre stays
    // 275 pixels from the left edge at any resolution.
    const int tx = x0 + 800 - W - int(300.0f * c), ty = y0 + int(300.0f * s);
    const float phase = 6.2831855f * float(g_TitleHeader.frameCounter % 500) / 500.0f;
    const int sway = int(200.0f * std::sin(phase));
    // A black copy at a quarter of the opacity, four pixels right and down and swaying slightly,
    // is drawn first as the title's shadow.
    DrawPiece(sheet, tx - 254, ty - 23, tx + 259, ty + 27, source, -A + sway,
              uint32_t(alpha / 4) << 24);
    DrawPiece(sheet, tx - 258, ty - 27, tx + 255, ty + 23, source, -A, tint);
}

} // namespace

void Menu_LoadTitleHeader()
{
    STitleHeader& h = g_TitleHeader;
    // Releasing first makes a repeated load drop the textures of the earlier one.
    Menu_ReleaseTitleHeader();
    h.frameCounter = 0;
    h.currentTitle = h.previousTitle = 0;
    h.currentFade = h.previousFade = 0.0f;
    h.sheetAges[0] = h.sheetAges[1] = 0;
    g_CommentBoxTexture = Game_LoadRegistryTexture("system/comnt_sys");
    h.emblem = Game_LoadRegistryTexture("system/vorn");
}

void Menu_ReleaseTitleHeader()
{
    STitleHeader& h = g_TitleHeader;
    Game_ReleaseRegistrySlot(g_CommentBoxTexture);
    Game_ReleaseRegistrySlot(h.emblem);
    for (CTexture*& sheet : h.sheets)
        Game_ReleaseRegistrySlot(sheet);
}

void Menu_SetMenuTitle(int title)
{
    STitleHeader& h = g_TitleHeader;
    if (title < -1 || title >= kTitleHeaderTitles) {
        Eng_DebugLog("Menu title %d does not exist; no title is shown.\n", title);
        title = -1;
    }
    // The old title continues from the fade it had reached: replaced at 0.4, it tilts away from
    // 0.4 instead of jumping into place first. Setting the same title again also restarts the
    // swing.
    h.previousTitle = h.currentTitle;
    h.previousFade = h.currentFade;
    h.currentTitle = title;
    h.currentFade = 1.0f;
}

void Menu_UpdateTitleHeader()
{
    STitleHeader& h = g_TitleHeader;
    // At rest (both sheets released, both fades done: a match, the shop, most of a run) only the
    // ages and the counter move.
    if (!h.sheets[0] && !h.sheets[1] && !(h.currentFade > 0.0f) && !(h.previousFade < 1.0f)) {
        ++h.sheetAges[0];
        ++h.sheetAges[1];
        if (++h.frameCounter > 10000)
            h.frameCounter -= 10000;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        ++h.sheetAges[i];
        // Each draw sets the age back to 0, so a sheet goes only after more than 1000 updates
        // without use. Menu_GetTitleSheet loads it again when its slot is empty.
        if (h.sheetAges[i] > kTitleSheetAgeLimit && h.sheets[i])
            Game_ReleaseRegistrySlot(h.sheets[i]);
    }
    // Steps of 0.05 make a full fade last about 20 updates.
    if (h.currentFade > 0.0f)
        h.currentFade -= 0.05f;
    if (h.previousFade < 1.0f) {
        h.previousFade += 0.05f;
        if (h.previousFade > 1.0f)
            h.previousFade = 1.0f;
    }
    if (++h.frameCounter > 10000)
        h.frameCounter -= 10000;
}

void Menu_DrawTitleHeader(bool drawEmblem)
{
    const STitleHeader& h = g_TitleHeader;
    // With no current title the previous one is not drawn either, so changing to -1 removes the
    // header at once, without a fade-out.
    if (h.currentTitle != -1) {
        DrawHeader(h.currentTitle, h.currentFade);
        if (h.previousTitle != -1)
            DrawHeader(h.previousTitle, h.previousFade);
    }
    if (drawEmblem)
        Menu_DrawHeaderEmblem();
}

void Menu_DrawHeaderEmblem()
{
    const int W = g_ResolutionWidth;
    // The 320-pixel square is centred on (W + 20, 40), so part of it lies beyond the top and right
    // edges. It turns one degree per frame count.
    DrawPiece(g_TitleHeader.emblem, W - 140, -120, W + 180, 200, SIntRect{0, 0, 511, 511},
              Eng_DegreesToAngle(g_TitleHeader.frameCounter % 360), 0xFFFFFFFFu);
}

CTexture* Menu_GetTitleSheet(int title, SIntRect& source)
{
    // This check keeps the sheet index at 0 or 1, inside the two-element arrays.
    if (title < 0 || title >= kTitleHeaderTitles)
        return nullptr;
    STitleHeader& h = g_TitleHeader;
    // Ten titles share a sheet, one per 50-pixel row: title 13 is row 3 of the second sheet, rows
    // 150 to 199 of the picture. Title 0 is cut one pixel lower, from 1 to 50.
    const int index = title / 10, row = title % 10;
    if (!h.sheets[index])
        h.sheets[index] = Game_LoadRegistryTexture(std::string("system/") + kSheetNames[index]);
    h.sheetAges[index] = 0;
    source = title == 0 ? SIntRect{0, 1, 511, 50} : SIntRect{0, 50 * row, 511, 50 * row + 49};
    return h.sheets[index];
}

void Menu_LayoutHeaderEmblem() {}
