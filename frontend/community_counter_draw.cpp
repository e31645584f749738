/*
 * Draws an event counter as a column of rows, each with a picture, a progress bar and the
 * remaining amount, plus a milestone tooltip for the row under the mouse. Laid-out texts are
 * cached per counter and refreshed at the start of each draw, so the row loop only positions and
 * paints. The main menu's intro fade drives the opacity of the rows and holds the tooltip back
 * until it ends. The draw function is reached through a global hook, which the install function
 * has to set first.
 */
#include "frontend/community_counter_draw.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "frontend/main_menu_scene.h"
#include "frontend/screen_records.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/menu_texts.h"
#include "matchview/message_bubble.h"
#include "seasonal/event_banner_strip.h"
#include "seasonal/event_pictures.h"
#include "shell/base/display_state.h"
#include "shell/event_counter.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr int kMilestoneText = 664;

// A row's texts, laid out again only when its amounts or the screen's scale change.
struct SRowTexts {
    // A fresh entry has scale 0, which no positive screen scale equals, so its first pass lays the
    // texts out whatever the amounts are.
    int32_t remaining = -1, milestone = -1;
    float scale = 0.0f;
    STextObject number, milestoneText;
};
std::map<const CQZAEventCounter_Spring2019*, std::vector<SRowTexts>> s_Texts;

// Packs alpha, red, green and blue from the top byte down: (255, 207, 138, 255) gives 0xFFFFCF8A.
// Only alpha is clamped; a colour part above 255 would spill into its neighbour.
uint32_t Colour(int r, int g, int b, int alpha)
{
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

void Fill(float x, float y, float w, float h, uint32_t colour, float scaleX = 1.0f)
{
    CBasicSprite frame;
    frame.SetPosition(x, y);
    frame.SetSize(w, h, 0.0f);
    frame.SetScale(scaleX, 1.0f, 1.0f);
    frame.SetColor(colour);
    frame.Draw();
}

std::vector<SRowTexts>& TextsOf(const CQZAEventCounter_Spring2019& counter, float s)
{
    std::vector<SRowTexts>& texts = s_Texts[&counter];
    // Matches the cache to the current row count; rows that remain keep their texts by index.
    texts.resize(counter.rows.size());
    for (size_t i = 0; i < counter.rows.size(); ++i) {
        const SCommunityRow& row = counter.rows[i];
        SRowTexts& t = texts[i];
        if (t.remaining == row.remaining && t.milestone == row.milestone && t.scale == s)
            continue;
        t.remaining = row.remaining;
        t.milestone = row.milestone;
        t.scale = s;
        t.number = Text_SetTextObject(g_FontGameSystemMedium, std::to_string(row.remaining), 999, 999);
        // Set before measuring, because the draw centres the number with the measured width and
        // applies no scale of its own to it.
        t.number.scaleX = t.number.scaleY = 0.6f * s;
        Text_MeasureHeight(t.number);
        Text_MeasureWidth(t.number);
        t.milestoneText = Text_SetTextObject(g_FontSystemMedium,
                                             Menu_GetMenuString(kMilestoneText) + " " + std::to_string(row.milestone),
                                             999, 30);
        Text_MeasureHeight(t.milestoneText);
        Text_MeasureWidth(t.milestoneText);
    }
    return texts;
}

} // namespace

void Menu_DrawCommunityCounterRows(CQZAEventCounter_Spring2019& counter, int x, int y)
{
    const float s = std::min(g_ScaleX, g_ScaleY);
    const int fade = std::clamp(g_MainMenu.introOpacity, 0, 255);
    // Rows appear as the intro fades out: an introOpacity of 55 gives alpha 200.
    const int alpha = 255 - fade;
    const std::vector<CTexture*>& pictures = Season_GetCounterPictures(counter.summer ? 9 : 8);
    std::vector<SRowTexts>& texts = TextsOf(counter, s);
    const float X = float(x), Y = float(y);
    const float n = float(counter.rows.size());
    const float mx = float(g_MainMenu.input.mouseX), my = float(g_MainMenu.input.mouseY);
    STextObject* tooltip = nullptr;
    for (size_t i = 0; i < counter.rows.size(); ++i) {
        const SCommunityRow& row = counter.rows[i];
        SRowTexts& t = texts[i];
        const float fi = float(i);
        // Rows are 46 units apart, and fewer than three shift down to stay roughly centred. At
        // scale 1, three rows start at Y - 20, two at Y + 1.5 and one at Y + 23.
        const float x0 = X + 20.0f * s, y0 = Y + 46.0f * s * fi - 20.0f * s + (3.0f - n) * 21.5f * s;
        Fill(x0, y0, 120.0f * s, 40.0f * s, Colour(96, 96, 96, alpha));
        if (mx >= x0 && mx < x0 + 120.0f * s && my >= y0 && my < y0 + 40.0f * s && !t.milestoneText.text.empty())
            tooltip = &t.milestoneText;
        Fill(x0 + 2.0f * s, y0 + 2.0f * s, 116.0f * s, 36.0f * s, Colour(255, 207, 138, alpha));

        CBasicSprite picture;
        CTexture* texture = row.picture >= 0 && size_t(row.picture) < pictures.size() ? pictures[size_t(row.picture)] : nullptr;
        // Without its picture the sprite draws a plain white square.
        picture.SetTexture(texture && texture->IsLoaded() ? texture : nullptr);
        picture.SetSize(50.0f * s, 50.0f * s, 0.0f);
        picture.SetPivot(25.0f * s, 25.0f * s, 0.0f);
        picture.SetPosition(X + 25.0f * s, y0 + 20.0f * s);
        picture.SetColor(Colour(255, 255, 255, alpha));
        picture.Draw();

        const float x1 = X + 50.0f * s, y1 = y0 + 23.0f * s;
        Fill(x1, y1, 83.0f * s, 10.0f * s, Colour(96, 96, 96, alpha));
        // The bar shows what remains, so it shrinks towards the goal: 30 left of 120 gives 0.25,
        // or 19.75 of the 79 units. A goal of zero or less leaves it empty.
        const float share = row.goal > 0 ? std::clamp(float(row.remaining) / float(row.goal), 0.0f, 1.0f) : 0.0f;
        if (share > 0.0f)
            Fill(x1 + 2.0f * s, y1 + 2.0f * s, 79.0f * s, 6.0f * s, Colour(167, 233, 137, alpha), share);

        // Centres the number on the inner bar, whose half width is 39.5.
        float nx = x1 + 2.0f * s + 39.5f * s - float(t.number.width) / 2.0f;
        float ny = y0 + 12.0f * s;
        if (counter.summer) {
            nx += 7.0f * s;
            ny = y0 + 13.0f * s;
        }
        Text_DrawMidlineF(t.number, nx, ny, 0.0f, Colour(255, 255, 255, alpha), 0, true, false);
        if (counter.summer && pictures.size() > 2 && pictures[2] && pictures[2]->IsLoaded()) {
            CBasicSprite heart;
            heart.SetTexture(pictures[2]);
            heart.SetPivot(heart.GetWidth() / 2.0f, heart.GetHeight() / 2.0f, 0.0f);
            heart.SetScale(s * 0.25f, s * 0.25f, s * 0.25f);
            heart.SetColor(Colour(255, 255, 255, alpha));
            heart.SetPosition(nx - 10.0f * s, ny - s);
            heart.Draw();
        }
    }
    // Drawn after the loop so that no later row covers it. The pointer into the cache still holds,
    // as nothing resizes the vector in between.
    if (!tooltip || g_UnlockPopupActive || g_MainMenuBanner.open || fade != 0)
        return;
    const float w = std::max(150.0f, float(tooltip->width));
    const float left = X + 100.0f * s / 2.0f - w / 2.0f + 30.0f, top = Y - 70.0f;
    View_DrawMessageBox(left, top, w, false);
    Text_Draw(*tooltip, int(left + w / 2.0f - float(tooltip->width) / 2.0f), int(top + 15.0f), 0.0f,
              Colour(100, 100, 100, 255), true, false);
}

void Menu_InstallCommunityCounterDraw()
{
    g_EventCounterDraw = Menu_DrawCommunityCounterRows;
}
