/*
 * Draws the results screen from g_Results, whose sub-state and state timer decide which parts are
 * visible. Results_Draw paints from back to front: background and snowfall, window, rows, prompt
 * and experience bar, then the reward overlays over a dimming layer, and finally the popup,
 * header, help line, fade and pointer. Number texts are kept between frames in s_Numbers, one slot
 * per place on the screen, and labels come ready from g_ResultTexts. Pictures whose sheet is not
 * loaded are skipped while the texts beside them still appear.
 */
#include "profile/results/results_draw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/help_line.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/unlock_popup.h"
#include "match/state/match_globals.h"
#include "online/session_members.h"
#include "profile/coop_level_line.h"
#include "profile/results/results_coop.h"
#include "profile/results/results_notice_draw.h"
#include "profile/results/reward_reveal.h"
#include "profile/results/results_side_amounts.h"
#include "profile/results/results_state.h"
#include "profile/results/results_texts.h"
#include "profile/coop_icons.h"
#include "shell/base/display_state.h"
#include "shell/community_flags.h"
#include "shell/interface_sheets.h"
#include "shell/screen_fade.h"
#include "shell/window_frames.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr uint32_t kTextColour = 0xFF646464u;
constexpr int kClickProceedText = 582;

// The sheets the start-up loads for the run (shell/interface_sheets.h); null until then.
CTexture* ResultSystem()
{
    // Callers test the result for null and leave out just the picture, so the screen can be drawn
    // before the sheet is loaded.
    return g_ResultSheet && g_ResultSheet->IsLoaded() ? g_ResultSheet : nullptr;
}

CTexture* PlayerSheet()
{
    return g_HudPlayerSheet2 && g_HudPlayerSheet2->IsLoaded() ? g_HudPlayerSheet2 : nullptr;
}

// The screen's numbers, each laid out again only when its value changes (no allocation in a frame
// that shows what the last one showed).
enum ENumberSlot { kRowNumbers = 0, kTotalNumber = kResultScoreRows, kLevelNumber, kPendingNumber, kNextNumber, kNumberSlots };
struct SNumberText {
    // INT64_MIN cannot come out of a 32-bit value shifted by 16, so a fresh slot is laid out on
    // its first draw.
    int64_t key = INT64_MIN; // value, sign and box width
    STextObject text;
};
SNumberText s_Numbers[kNumberSlots];

void Number(int slot, int32_t value, int x, int y, int alignment, int width, bool minus = false)
{
    SNumberText& n = s_Numbers[slot];
    // Value, width and sign are packed side by side: value 5, width 180 and a minus give 327680 +
    // 360 + 1 = 328041. The width has to stay below 32768, or it would run into the value's bits.
    const int64_t key = (int64_t(value) << 16) | (int64_t(width) << 1) | (minus ? 1 : 0);
    // The font is compared too, because the slot's font can change while the number stays the
    // same.
    if (n.key != key || n.text.fontId != g_FontSystemLarger) {
        n.key = key;
        n.text = Text_SetTextObject(g_FontSystemLarger, (minus ? "-" : "") + std::to_string(value), width, 30);
    }
    Text_DrawMidline(n.text, x, y, alignment, kTextColour, 0, false, false);
}

void Label(int id, int x, int y, int alignment)
{
    // An id without a text is skipped; find keeps the map from gaining an empty entry.
    const auto it = g_ResultTexts.find(id);
    if (it != g_ResultTexts.end())
        Text_DrawMidline(it->second, x, y, alignment, kTextColour, 0, false, false);
}

bool RowsVisible(int32_t s)
{
    // Relies on the order of the sub-states: the tally and whatever is numbered after it keep the
    // rows on screen.
    return s == RESULTS_ROWS || s >= RESULTS_TALLY;
}

void DrawRows(int cx, int cy)
{
    const SResultsState& r = g_Results;
    if (!RowsVisible(r.subState))
        return;
    int k = 0;
    for (int row = 0; row < kResultScoreRows; ++row) {
        // Row 0 is shown even at zero. Other zero rows are skipped without raising k, so the shown
        // rows close up with no gap.
        if (row > 0 && r.rows[row] == 0)
            continue;
        // One more row every 50 updates: at timer 100 the places k = 0 and 1 are shown. From the
        // tally on the timer no longer matters here, so the rows stay up when a new step restarts
        // it.
        if (k < r.stateTimer / 50 || r.subState >= RESULTS_TALLY) {
            if (CTexture* icon = ResultSystem())
                icon->DrawRectInclusive(cx - 189, Results_RowIconTop(cy, k), cx - 167, Results_RowIconTop(cy, k) + 22,
                                        0.0f, 502, 4, 523, 25, 0xFFFFFFFFu, 1);
            Label(Results_GetScoreRowTextId(row), cx - 158, cy - 140 + 28 * k, 0);
            Number(kRowNumbers + row, r.rows[row], cx + 188, cy - 140 + 28 * k, 2, 180, row == 11 && r.decay != 0);
        }
        ++k;
    }
    // The total follows one step after the last row: with 4 shown rows, row k = 3 appears at timer
    // 200 and the total at 250.
    if (r.shownRows < r.stateTimer / 50 || r.subState >= RESULTS_TALLY) {
        const int y0 = Results_TotalLine(cy, r.expGranted != 0, g_GameMode == GameModeCoopBoss);
        if (CTexture* sep = ResultSystem())
            sep->DrawRectInclusive(cx - 210, y0 - 19, cx + 210, y0 - 9, 0.0f, 0, 420, 419, 429, 0xFFFFFFFFu, 1);
        Label(kResultTextTotal, cx + 30, y0 + 5, 0);
        Number(kTotalNumber, r.total, cx + 188, y0 + 5, 2, 100);
        if (g_GameMode == GameModeCoopBoss && (r.subState == RESULTS_COOP || r.subState >= RESULTS_TALLY)) {
            Profile_DrawCoopLevelLine(cx + 5, y0 + 57, r.coopRole, g_ResultsCoopExperienceText,
                                      g_ResultsCoopLevelText, true);
            if (r.subState >= RESULTS_REWARD_LIST_STEP && r.subState != RESULTS_COOP)
                Profile_DrawResultsCoopUnlockStrip(cx + 5, y0 + 102, r.coopRole);
        }
    }
}

void DrawExperience(int cx, int cy)
{
    const SResultsState& r = g_Results;
    // The co-op step is excluded by name, so the experience line stays hidden while role
    // experience is being paid out.
    if (r.subState < RESULTS_TALLY || r.subState == RESULTS_COOP || !r.expGranted)
        return;
    const int y = cy + 182;
    Label(kResultTextLevel, cx - 205, y, 0);
    Number(kLevelNumber, g_OnlineLevel, cx - 139, y, 0, 60);
    Label(kResultTextExperience, cx - 77, y, 0);
    Number(kPendingNumber, g_ResultsPendingExperience, cx - 37, y, 0, 90);
    Label(kResultTextToNextLevel, cx + 61, y, 0);
    Number(kNextNumber, r.expToNextLevel, cx + 123, y, 0, 90);
    if (Results_ShowsDoubleExperience())
        if (CTexture* marks = ResultSystem()) {
            marks->DrawRectInclusive(cx - 232, cy + 128, cx - 196, cy + 168, 0.0f, 4, 583, 40, 623, 0xFFFFFFFFu, 1);
            marks->DrawRectInclusive(cx + 196, cy + 128, cx + 232, cy + 168, 0.0f, 430, 586, 466, 626, 0xFFFFFFFFu, 1);
        }
    SExperienceBar bar;
    CTexture* cells = PlayerSheet();
    // Without the sheet, or with a level span below 10, only the bar is missing; the level and
    // experience texts above are already drawn.
    if (!cells || !Results_ExperienceBarCells(r.levelSpan, r.expToNextLevel, bar))
        return;
    const int bob = Results_BarCellBob(r.sceneTimer);
    // The loop covers all ten cells: full ones first, then one partly filled, then empty ones. The
    // partial cell is an empty cell with a strip of the full picture over it; fill 10 covers the
    // ten pixels from x - 2 to x + 7.
    for (int k = 0; k < 10; ++k) {
        const int x = Results_BarCellLeft(cx, k);
        if (k < bar.full) {
            cells->DrawRectInclusive(x, cy + 128 + bob, x + 36, cy + 166, 0.0f, 0, 0, 40, 40, 0xFFFFFFFFu, 1);
        } else {
            cells->DrawRectInclusive(x, cy + 130, x + 36, cy + 166, 0.0f, 202, 0, 238, 40, 0xFFFFFFFFu, 1);
            if (k == bar.full && bar.fill > 0)
                cells->DrawRectInclusive(x - 2, cy + 130, x + bar.fill - 3, cy + 166, 0.0f, 0, 0, bar.fill, 40,
                                         0xFFFFFFFFu, 1);
        }
    }
}

// The prompt pulses over 100 updates, over a one-pixel white halo.
void DrawClickPrompt(int cx, int cy)
{
    const SResultsState& r = g_Results;
    if (!Results_ShowsClickPrompt(r.subState, r.stateTimer, r.shownRows))
        return;
    STextObject* text = Menu_FindMenuText(kClickProceedText);
    if (!text)
        return;
    constexpr double kTwoPi = 6.283185307179586;
    // The alpha swings between about 71 and 255, so the prompt fades but never vanishes: the peak
    // is at timer 25 of each hundred, the low point at 75.
    const int a = 163 + int(92.0 * std::sin(kTwoPi * double(r.stateTimer % 100) / 100.0));
    const uint32_t alpha = uint32_t(std::clamp(a, 0, 255)) << 24;
    const int offsets[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // The white copies go first, shifted along the diagonals, so the grey text lies on top. They
    // share its alpha and fade with it.
    for (const auto& o : offsets)
        Text_DrawMidline(*text, cx + o[0], cy + 230 + o[1], 1, alpha | 0x00FFFFFFu, 0, false, false);
    Text_DrawMidline(*text, cx, cy + 230, 1, alpha | 0x00646464u, 0, false, false);
}

void Dim()
{
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0x80000000u);
    Eng_End2DDraw();
}

} // namespace

void Results_ForgetDrawnNumbers()
{
    // Resetting the key makes the next Number call lay the text out again even when the value is
    // unchanged.
    for (SNumberText& n : s_Numbers)
        n = SNumberText();
}

bool Results_ExperienceBarCells(int32_t levelSpan, int32_t expToNextLevel, SExperienceBar& bar)
{
    bar = SExperienceBar();
    // The span is cut to whole tenths, so a span of 405 gives cells worth 40 each. The early
    // return below also guards the division by step.
    const int32_t step = levelSpan / 10;
    if (step <= 0)
        return false;
    // Widened to 64 bits so that the difference cannot overflow.
    const int64_t gained = int64_t(levelSpan) - expToNextLevel;
    int k = 0;
    // Strictly less, so a cell reached exactly counts as the partial one. Span 400 with 250 to go:
    // gained 150, full 3, fill 30. With 320 to go: gained 80, full 1, and the fill of 40 is
    // clamped to 39.
    while (k < 10 && int64_t(k + 1) * step < gained)
        ++k;
    bar.full = k;
    if (k < 10)
        bar.fill = std::clamp(int(double(gained - int64_t(k) * step) / double(step) * 40.0), 0, 39);
    return true;
}

int Results_BarCellBob(int32_t sceneTimer)
{
    constexpr double kTwoPi = 6.283185307179586;
    // The second modulo brings a negative timer into 0..49: -7 becomes 43.
    return int(-3.0 * std::sin(kTwoPi * double(((sceneTimer % 50) + 50) % 50) / 50.0));
}

bool Results_ShowsDoubleExperience()
{
    // The flag is read only once the statistics are ready.
    return Game_AreSteamStatsReady(true) && Game_HasStatFlag(0, false);
}

bool Results_ShowsClickPrompt(int32_t subState, int32_t stateTimer, int32_t shownRows)
{
    // One step later than the total: with 4 shown rows the prompt starts at timer 300, while the
    // total is up from 250.
    if (subState == RESULTS_ROWS)
        return shownRows + 1 < stateTimer / 50;
    return subState >= RESULTS_REWARD_LIST_STEP;
}

int Results_TotalLine(int cy, bool experience, bool coop)
{
    return (experience ? cy + 106 : cy + 150) - (coop ? 100 : 0);
}

void Results_Draw()
{
    // When no frame can be begun the reward reveal is still advanced, so it does not stall while
    // nothing is drawn. This path returns before Menu_EndSceneFrame.
    if (!Menu_BeginSceneFrame(0xFF5599DDu)) {
        if (g_Results.subState == RESULTS_REWARD_LIST)
            Profile_AdvanceRewardReveal();
        return;
    }
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cx = Menu_CentreX(), cy = Menu_CentreY();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, H);
    Game_DrawWindowFrame(cx - 246, cy - 206, cx + 254, cy + 214, 2, 0x40000000u);
    Game_DrawWindowFrame(cx - 250, cy - 210, cx + 250, cy + 210, 2, 0xFFFFFFFFu);
    Label(kResultTextHeader, cx, cy - 186, 1);
    DrawRows(cx, cy);
    DrawClickPrompt(cx, cy);
    Results_DrawSideAmounts(cx, cy);
    DrawExperience(cx, cy);
    const int32_t s = g_Results.subState;
    // Comes after the window and before the notices, so it darkens the screen behind them and
    // leaves the notices bright.
    if (s == RESULTS_REWARD_NOTICE || s == RESULTS_REWARD_LIST || s == RESULTS_EXCHANGE_WAIT)
        Dim();
    if (s == RESULTS_REWARD_NOTICE)
        Results_DrawRewardNotice(cx, cy);
    if (s == RESULTS_REWARD_LIST)
        Profile_DrawRewardReveal();
    if (s == RESULTS_EXCHANGE_WAIT)
        Results_DrawExchangeWait(cx, cy);
    Menu_DrawUnlockPopup();
    Menu_DrawTitleHeader(true);
    Menu_DrawHelpLine();
    // Drawn over everything before it, with only the pointer above, so the pointer stays visible
    // during a fade.
    Game_DrawScreenFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}
