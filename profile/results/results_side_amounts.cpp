/*
 * Draws the amounts beside the results: vorns, snow currency, arcade tokens, presents and
 * chocolates, each as an icon with its number. Results_DrawSideAmounts picks them by the scene's
 * sub state and shown flags, and one bounce taken from the scene timer moves them together. The
 * results record is only read; what is kept between calls is the chocolate picture and the
 * laid-out amount text.
 */
#include "profile/results/results_side_amounts.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/main_menu_event_panels.h"
#include "match/state/match_globals.h"
#include "profile/results/results_state.h"
#include "profile/results/results_texts.h"
#include "shell/game_utils.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/seasonal_events.h"
#include "shell/texture_registry.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

CTexture* Loaded(CTexture* t)
{
    return t && t->IsLoaded() ? t : nullptr;
}

// The value in 32 x 32 cells of the battle sheet's digits (digit d at x = 50 d), right to left.
void Digits(int32_t value, int anchorX, int lead, int top, int bottom)
{
    CTexture* sheet = Loaded(g_BattleSheet);
    if (!sheet || value < 0)
        return;
    const int n = Game_CountDigits(value);
    for (int k = 0; k < n; ++k) {
        // Digit k counts from the right and Game_GetDigit from 1. The source edges are inclusive,
        // so digit 7 covers x 350 to 399.
        const int d = Game_GetDigit(value, k + 1), x = Results_SideDigitLeft(anchorX, lead, n, k);
        sheet->DrawRectInclusive(x, top, x + 32, bottom, 0.0f, 50 * d, 0, 50 * d + 49, 49, kWhite, BLEND_ALPHA);
    }
}

void Icon(CTexture* t, int l, int top, int r, int bottom, int sourceSize)
{
    if (CTexture* icon = Loaded(t))
        icon->DrawRectInclusive(l, top, r, bottom, 0.0f, 0, 0, sourceSize - 1, sourceSize - 1, kWhite, BLEND_ALPHA);
}

CTexture* ChocolatePicture()
{
    // Loaded at first use and then kept; while the pointer is null, each call tries to load again.
    if (!g_EventChocolatePicture)
        g_EventChocolatePicture = Game_LoadRegistryTexture("qzaadd/val2018_choco00");
    return g_EventChocolatePicture;
}

// The event amount's text, laid out again only when the amount changes.
void Amount(int32_t amount, int x, int y, uint32_t colour)
{
    static int32_t s_Amount = INT32_MIN;
    static int s_Font = -1;
    static STextObject s_Text;
    // A change of font also lays the text out anew. The colour is no part of the test, as it is
    // given when drawing.
    if (s_Amount != amount || s_Font != g_FontSystemLarger) {
        s_Amount = amount;
        s_Font = g_FontSystemLarger;
        s_Text = Text_SetTextObject(g_FontSystemLarger, std::to_string(amount), 160, 30);
    }
    Text_DrawMidline(s_Text, x, y, 1, colour, 0, false, false);
}

} // namespace

int Results_SideBounce(int32_t sceneTimer)
{
    constexpr double kTwoPi = 6.283185307179586;
    // One swing takes 50 updates, and the double remainder keeps a negative timer within 0..49.
    // The cast cuts toward zero, so the result runs from 1 to 7: timer 0 gives 4, 12 gives 7 and
    // 37 gives 1.
    return 4 + int(4.0 * std::sin(kTwoPi * double(((sceneTimer % 50) + 50) % 50) / 50.0));
}

void Results_DrawSideAmounts(int cx, int cy)
{
    const SResultsState& r = g_Results;
    const int32_t s = r.subState;
    if (s != RESULTS_ROWS && s != RESULTS_EXCHANGE_WAIT && s != RESULTS_FADE_IN && s < RESULTS_TALLY)
        return;
    const int b = Results_SideBounce(r.sceneTimer);
    if (r.totalShown && r.vornsEarned > 0) {
        const int x = cx + 255;
        // The top edge moves twice as far as the bottom, so the icon stretches as it rises: with b
        // = 4 it spans cy - 47 to cy + 85, 132 pixels high.
        Icon(g_VornPicture, x - 64, cy - 2 * b - 39, x + 64, cy - b + 89, 128);
        Digits(r.coopBonusVorns + r.vornsEarned, x, 5, cy - b + 25, cy - b + 57);
        const CQZAEvent* snow = Season_GetEventById(6);
        // Snow currency and tokens show only along with the vorns, 64 and 128 pixels below them.
        // The tokens keep their row when the snow currency is absent.
        if (g_GameMode == GameModeSnowCastle && snow && snow->HasFlag() && snow->GetCounter() > 0) {
            Icon(g_SnowCurrencyPicture, x - 64, cy - 2 * b + 25, x + 64, cy - b + 153, 128);
            Digits(snow->GetCounter(), x, 5, cy - b + 89, cy - b + 121);
        }
        if (r.exchangeGranted) {
            Icon(g_ArcadeTokenPicture, x - 64, cy - 2 * b + 89, x + 64, cy - b + 217, 128);
            Digits(r.exchangeQuantity, x, 5, cy - b + 153, cy - b + 185);
        }
    }
    if (r.expShown && r.dailyClaimedCount > 0) {
        const int x = cx + 250;
        Icon(g_PresentBoxes[0], x - 64, cy - 2 * b + 36, x + 64, cy - b + 164, 256);
        // Five presents for each claim, the same rate at which Results_Init adds them to event 5:
        // 3 claims show 15.
        Digits(r.dailyClaimedCount * 5, x, 10, cy - b + 100, cy - b + 132);
    }
    if (r.eventAmountShown) {
        const int x = cx + 250;
        Icon(ChocolatePicture(), x - 48, cy - 2 * b + 52, x + 48, cy - b + 148, 128);
        if (r.speedAdjusted) {
            Amount(r.eventAmount, x, cy - b + 100, 0xFFFF8282u);
            // Looked up with find, so a missing text is skipped and not added to the map as an
            // empty one.
            if (const auto it = g_ResultTexts.find(kResultTextSpeedAdjust); it != g_ResultTexts.end())
                Text_DrawMidline(it->second, x, cy - b + 120, 1, 0xFFFF8282u, 0, false, false);
        } else {
            Amount(r.eventAmount, x, cy - b + 100, kWhite);
        }
    }
}
