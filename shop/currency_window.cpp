/*
 * Shows the player's currencies and level in two rows of icons and numbers. Refresh turns the
 * counters into text objects and sizes the window around them; Draw only places those texts, so a
 * changed counter or scale shows correctly only after another Refresh. Both work out the icon and
 * gap sizes with the same roundings, which must stay in step or the contents no longer fit the
 * frame.
 */
#include "shop/currency_window.h"

#include <string>

#include "engine/graphics/texture.h"
#include "online/steam/steam_services.h"
#include "shell/base/display_state.h"
#include "shell/save_data.h"
#include "shell/seasonal_events.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_texts.h"
#include "text/font_slots.h"

std::unique_ptr<CCurrencyWindow> g_ShopCurrencyWindow;
CTexture* g_ShopSystemTexture = nullptr;

namespace {

constexpr uint32_t kTextColour = 0xFF606060;

// Rounds halves up, which holds for the sizes used here because they are not negative.
int Round(float v)
{
    return int(v + 0.5f);
}

STextObject Number(int32_t value, int width, int height)
{
    return Text_SetTextObject(g_FontSystemLarger, std::to_string(value), width, height);
}

void DrawIcon(CTexture* texture, int cx, int cy, int hw, int hh, int sl, int st, int sr, int sb)
{
    if (texture)
        texture->DrawRectInclusive(cx - hw, cy - hh, cx + hw, cy + hh, 0.0f, sl, st, sr, sb, 0xFFFFFFFF, 0);
}

} // namespace

CCurrencyWindow::CCurrencyWindow() : CQZAUIWindow(0)
{
    // The padding comes first because Refresh adds it to the window's size.
    SetPadding(22, 22, 22, 22);
    Refresh();
}

void CCurrencyWindow::Refresh()
{
    const float s = scale;
    const int bh = Round(34 * s), bw = Round(250 * s);
    digitsText = Text_SetTextObject(g_FontSystemLarger, "00000", bw, bh);
    // Every number gets a column as wide as five zeros, so the icons and texts beside it do not
    // move as the counts change.
    const int refW = digitsText.width;
    starsText = Number(g_SaveData.Stars, refW, bh);
    candiesText = Number(g_SaveData.ShopCurrency2, refW, bh);
    vornsText = Number(g_SaveData.Vorns, refW, bh);
    const int32_t event = Season_GetCurrentEventId();
    // Outside these two events eventText keeps its old content, which does no harm because Draw
    // makes the same test.
    if (event == 6 || event == 7) {
        // A negative holding is shown as 0.
        const int32_t held = Shop_GetCurrencyHeld(event == 6 ? 4 : 5);
        eventText = Number(held < 0 ? 0 : held, refW, bh);
    }
    std::string level;
    if (Net_GetStat(3) < 1) {
        level = Shop_GetOfflineText();
    } else {
        const auto caption = g_ShopLevelTexts.find(kShopTextLevel);
        // Without a loaded caption only the level number is shown.
        level = (caption != g_ShopLevelTexts.end() ? caption->second.text + " " : std::string()) +
                std::to_string(g_ShopPlayerLevel);
    }
    levelText = Text_SetTextObject(g_FontSystemLarger, level, bw, bh);
    const int hw = Round(iconWidth * s) / 2, hh = Round(iconHeight * s) / 2;
    const int sp = Round(spacing * s), gap = Round(rowGap * s);
    const SIntRect pad = GetPadding();
    const SIntRect r = GetRect();
    // The top left corner stays and only the far edges move. At scale 1 with padding 22 the height
    // is 22 + 11 + 4 * 12 + 20 = 101.
    SetRect(r.left, r.top, r.left + pad.left + pad.right / 2 + 5 * hw + 4 * sp + 2 * refW + levelText.width,
            r.top + pad.top + pad.bottom / 2 + 4 * hh + gap);
}

void CCurrencyWindow::Draw()
{
    if (!IsVisible())
        return;
    DrawFrame();
    const float s = scale;
    const int hw = Round(iconWidth * s) / 2, hh = Round(iconHeight * s) / 2;
    const int sp = Round(spacing * s), gap = Round(rowGap * s), lift = Round(4 * s);
    const int refW = digitsText.width;
    const SIntRect content = GetContentRect();
    const int L = content.left, T = content.top;
    // c1 and c2 are the centre lines of the two rows. At scale 1 they lie 12 and 44 px below the
    // content's top.
    const int c1 = T + hh;
    DrawIcon(g_ShopSystemTexture, L + hw, c1, hw, hh, 311, 145, 334, 168);
    const int x1 = L + 2 * hw + sp;
    Text_Draw(starsText, x1, c1 - starsText.height / 2 - lift, 0.0f, kTextColour, false, false);
    const int vornCentre = x1 + refW + sp + hw;
    DrawIcon(g_ShopSystemTexture, vornCentre, c1, hw, hh, 335, 145, 358, 168);
    const int x2 = vornCentre + hw + sp;
    const int rowTop = c1 - vornsText.height / 2 - lift;
    Text_Draw(vornsText, x2, rowTop, 0.0f, kTextColour, false, false);
    // The level uses the top of the vorn text, so the two share a line.
    Text_Draw(levelText, x2 + refW + sp, rowTop, 0.0f, kTextColour, false, false);
    const int c2 = c1 + gap + hh;
    DrawIcon(g_ShopSystemTexture, L + hw, c2, hw, hh, 263, 145, 286, 168);
    const int x3 = L + 2 * hw + sp;
    Text_Draw(candiesText, x3, c2 - candiesText.height / 2 - lift, 0.0f, kTextColour, false, false);
    const int32_t event = Season_GetCurrentEventId();
    CQZAEvent* current = Season_GetCurrentEvent();
    if ((event != 6 && event != 7) || !current)
        return;
    // The picture of event 7 is 2 px larger on each side; moving its centre and its text by the
    // same 2 px keeps the gaps equal.
    const int grow = event == 7 ? 2 : 0;
    const int centre = x3 + refW + sp + hw + grow;
    if (event == 6)
        DrawIcon(current->GetData(), centre, c2, hw, hh, 5, 5, 58, 58);
    else
        DrawIcon(current->GetData(), centre, c2, hw + 2, hh + 2, 0, 0, 63, 63);
    Text_Draw(eventText, centre + hw + grow + sp, c2 - eventText.height / 2 - lift, 0.0f, kTextColour, false, false);
}

void Shop_CreateCurrencyWindow()
{
    g_ShopCurrencyWindow = std::make_unique<CCurrencyWindow>();
    g_ShopCurrencyWindow->SetPosition(20, g_ResolutionHeight - 160);
    // Sizes the window again from its new corner, since the constructor measured it before it was
    // placed.
    g_ShopCurrencyWindow->Refresh();
    g_ShopCurrencyWindow->Show();
}
