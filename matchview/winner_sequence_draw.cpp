// The winner sequence's pictures: the darkening under it, the bands in the winner's colour with
// the banner's letters spiralling in, and from the ranking on the screens' title header over the
// rows of the four placings; in co-op the prompt to click on. The co-op result picture waits for
// the co-op results (docs/stubs.md).
#include "matchview/winner_sequence_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/game_system_texts.h"
#include "match/results_title.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "match/winner_sequence.h"
#include "matchview/hud_draw.h"
#include "matchview/star_confetti.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "text/text_object.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kLabelInk = 0xFF404858u;
constexpr int kMenuClickProceed = 582;

// The winner sheet (system/game_winner): the row bands by turn slot at (512, 100 slot), 460 x 100;
// the placing badges at (512, 400 + 70 placing), 150 x 70; the colour chips at (680, 400 + 40
// slot), 70 x 40; the banner's letters in 120-pixel cells, four to a row, from (0, 240); the
// digits of the rows at (36 d, 720), 36 x 36. The controller-kind icons are the player windows'
// (g_HudInfoSheet, 60 x 30 at (310, 70 + 30 kind)).
constexpr SDigitStrip kWinnerDigits{0, 720, 36, 36, 36};

void Sheet(int l, int t, int r, int b, const SCardSheetRect& src, uint32_t colour = kWhite)
{
    View_HudDraw(g_WinnerSheet, src, l, t, r, b, colour);
}

int SlotOf(const CInGamePlayer* p)
{
    return p ? std::clamp(p->turnSlot, 0, 3) : 0;
}

void DrawBanner()
{
    for (const SWinnerBannerLetter& letter : g_WinnerBannerLetters) {
        if (letter.timer < 0)
            continue;
        const float g = float(letter.timer) / 100.0f;
        const float angle = std::max(0.0f, letter.startAngle * (1.0f - g)) + kPi / 2.0f;
        const float radius = std::max(0.0f, letter.startRadius * (1.0f - g));
        const int half = int(std::max(0.0f, letter.startSize * (1.0f - g)) + 60.0f);
        const int x = int(letter.x + std::cos(angle) * radius), y = int(letter.y + std::sin(angle) * radius);
        const int col = letter.letter % 4, row = letter.letter / 4;
        const SCardSheetRect cell{120 * col, 240 + 120 * row, 120 * col + 119, 359 + 120 * row};
        Sheet(x - half + 4, y - half + 4, x + half + 4, y + half + 4, cell, 0x80000000u);
        Sheet(x - half, y - half, x + half, y + half, cell);
    }
}

// Row i (placing i) of player p, centred at (x, y).
void DrawRankingRow(int placing, const CInGamePlayer& p, int x, int y)
{
    const int slot = SlotOf(&p);
    Sheet(x - 230, y - 50, x + 229, y + 49, {512, 100 * slot, 971, 100 * slot + 99});
    Sheet(x - 225, y - 35, x - 76, y + 34, {512, 400 + 70 * placing, 661, 469 + 70 * placing});
    Sheet(x - 70, y - 44, x - 1, y - 5, {680, 400 + 40 * slot, 749, 439 + 40 * slot});
    STextObject name = p.nameTextSmall;
    Text_DrawMidline(name, x + 6, y - 25, 0, p.controllerKind == kControllerLocalHuman ? 0xFFFFF080u : kWhite, 0,
                     false, true);
    if (g_GameMode == GameModeSnowCastle) {
        // The castles and the snow in place of the stars and the wins.
        const int snow[2] = {x - 40, y + 22}, castles[2] = {x + 110, y + 22};
        Evt_DrawSnowCounters(snow, castles, p.shownSnow, p.castles, 1.0f);
    } else {
        STextObject stars = Match_GetGameSystemText(kTextWinnerScreenStars);
        STextObject wins = Match_GetGameSystemText(kTextWinnerScreenWins);
        Text_DrawMidline(stars, x - 70, y + 22, 0, kLabelInk, 0, false, false);
        View_DrawNumber(g_WinnerSheet, kWinnerDigits, std::max(p.shownStars, 0), x + 50, y + 8, 28, 28, 24,
                        kWhite);
        Text_DrawMidline(wins, x + 90, y + 22, 0, kLabelInk, 0, false, false);
        View_DrawNumber(g_WinnerSheet, kWinnerDigits, std::max(p.wins, 0), x + 170, y + 8, 28, 28, 24, kWhite);
    }
    // The banked chips on the name's line, then who plays the seat.
    if (g_GameMode == GameModeChocolate)
        View_DrawNumber(g_WinnerSheet, kWinnerDigits, std::max(p.chipsBanked, 0), x + 106, y - 40, 28, 28, 24,
                        kWhite);
    const int kind = std::clamp(p.controllerKind, 0, 4);
    View_HudDraw(g_HudInfoSheet, {310, 30 * kind + 70, 369, 30 * kind + 99}, x + 136, y - 42, x + 184, y - 18,
                 kWhite);
    // The level reached, at most the winning level.
    View_DrawNumber(g_WinnerSheet, kWinnerDigits, std::clamp(p.level + 1, 1, 5), x + 190, y - 44, 36, 36, 30,
                    kWhite);
}

void DrawRanking()
{
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    for (size_t i = 0; i < g_WinnerRanking.size() && i < 4; ++i) {
        const CInGamePlayer* p = Match_GetPlayer(g_WinnerRanking[i].player);
        if (!p)
            continue;
        const int delay = g_WinnerRowDelays[i];
        const int x = W / 2 - 100 + 50 * int(i);
        const int y = H / 2 - 155 + 110 * int(i) + delay * delay / 3;
        if (y <= H + 100)
            DrawRankingRow(int(i), *p, x, y);
    }
}

// "Click to continue" under the rows, pulsing, once a click is taken.
void DrawClickProceed(const SWinnerSequence& w)
{
    const float phase = 2.0f * kPi * float(((w.stateTimer - 150) % 100 + 100) % 100) / 100.0f;
    const int alpha = std::clamp(163 + int(92.0f * std::sin(phase)), 0, 255);
    STextObject text = Menu_GetMenuText(kMenuClickProceed);
    const int x = g_ResolutionWidth / 2, y = g_ResolutionHeight - 105;
    const uint32_t outline = (uint32_t(alpha) << 24) | 0x00FFFFFFu;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                Text_DrawMidline(text, x + dx, y + dy, 1, outline, 0, false, false);
    Text_DrawMidline(text, x, y, 1, (uint32_t(alpha) << 24) | 0x00606060u, 0, false, false);
}

} // namespace

void Match_DrawWinnerFade()
{
    const SWinnerSequence& w = g_WinnerSequence;
    if (!w.active)
        return;
    const int32_t alpha = std::max(0, g_GameMode == GameModeSnowCastle ? std::min(64, w.bannerTimer / 2)
                                                                         : std::min(128, w.bannerTimer * 2));
    Eng_Begin2DDraw(1);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, uint32_t(alpha) << 24);
    Eng_End2DDraw();
}

void Match_DrawWinnerSequence()
{
    const SWinnerSequence& w = g_WinnerSequence;
    if (!w.active)
        return;
    const bool ranking = w.state >= 800;
    if (g_GameMode == GameModeCoopBoss) {
        // The co-op result picture comes with the co-op results; the prompt is the sequence's.
        if (ranking && w.stateTimer > 1)
            DrawClickProceed(w);
    } else {
        // The confetti under the match camera (the board units around the winner wait for the
        // board view's plain unit draw).
        View_ApplyCamera();
        View_DrawStarConfetti();
    }
    if (g_GameMode != GameModeCoopBoss && g_GameMode != GameModeSnowCastle) {
        // The bands in the colour of the winner's turn slot.
        static const uint32_t kBandColours[4] = {0xFFC595, 0xBBE0FF, 0xB5FFB3, 0xFFF29B};
        const uint32_t alpha = uint32_t(std::min(2 * w.bannerTimer, 255));
        const uint32_t colour = (alpha << 24) | kBandColours[SlotOf(Match_GetPlayer(w.winnerSlot))];
        // Untextured, whatever the confetti left bound.
        Eng_Begin2DDraw(1);
        Eng_FillRect(0, 0, g_ResolutionWidth, 100, colour);
        Eng_FillRect(0, g_ResolutionHeight - 100, g_ResolutionWidth, g_ResolutionHeight, colour);
        Eng_End2DDraw();
        DrawBanner();
    }
    // The title header over the ranking (in co-op the rows wait below the screen: their delays
    // only run down outside it).
    if (ranking) {
        Match_DrawResultsTitle();
        DrawRanking();
    }
}
