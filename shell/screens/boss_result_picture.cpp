/*
 * Animates the end picture of a boss battle and the figures before it from two running counters:
 * one counts updates and drives the fade, hops and poses, the other follows frame time and drives
 * the sway and breathing. The pictures are chosen from a pool first; starting latches the result
 * and resets both counters, each update advances them, and drawing works out the figures'
 * rectangles and colours afresh from them.
 */
#include "shell/screens/boss_result_picture.h"

#include <algorithm>
#include <cmath>

#include "database/unit_figure_drawing.h"
#include "engine/graphics/texture.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/menu_event_textures.h"

CTexture* g_BossResultWinPicture = nullptr;
CTexture* g_BossResultLosePicture = nullptr;
CBasicSprite g_BossResultSprite;
uint8_t g_BossResultWon = 0;
int32_t g_BossResultTicks = 0;
float g_BossResultPhase = 0.0f;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The smaller axis scale is used both ways, so the picture and figures keep their proportions at
// any aspect ratio.
float Scale()
{
    return std::min(g_ScaleX, g_ScaleY);
}

void Bind()
{
    g_BossResultSprite.SetTexture(g_BossResultWon ? g_BossResultWinPicture
                                                  : g_BossResultLosePicture);
}

} // namespace

void Game_SelectBossResultPictures()
{
    const size_t n = g_BossResultPictures.size();
    if (n == 0) {
        Game_ClearBossResultPictures();
        return;
    }
    // A negative boss type counts as 0. The modulo wraps into a small pool: with 5 pictures and
    // type 3, entries 6 and 7 become 1 and 2.
    const size_t k = size_t(std::max(0, g_CoopBossController.bossType));
    g_BossResultWinPicture = g_BossResultPictures[(2 * k) % n];
    g_BossResultLosePicture = g_BossResultPictures[(2 * k + 1) % n];
}

void Game_ClearBossResultPictures()
{
    g_BossResultWinPicture = nullptr;
    g_BossResultLosePicture = nullptr;
}

void Game_StartBossResult()
{
    g_BossResultPhase = 0.0f;
    g_BossResultTicks = 0;
    g_BossResultWon = g_LocalSideWon;
    Bind();
    g_BossResultSprite.SetPivot(g_BossResultSprite.GetWidth() * 0.5f,
                                g_BossResultSprite.GetHeight() * 0.5f, 0.0f);
    g_BossResultSprite.SetPosition(float(g_ResolutionWidth) * 0.5f,
                                   float(g_ResolutionHeight) * 0.5f);
}

void Game_UpdateBossResult()
{
    g_BossResultTicks += 1;
    g_BossResultPhase += g_FrameDeltaMs / 100.0f;
    const float s = Scale();
    // The sine in double precision, the rest in single precision.
    const float sway = float(std::sin(double(g_BossResultPhase) * 0.2));
    const float y = sway * std::trunc(s * 6.0f) +
                    (float(g_ResolutionHeight) * 0.5f - std::trunc(s * 40.0f));
    g_BossResultSprite.SetPosition(g_BossResultSprite.GetX(), y);
}

int Game_GetBossResultAlpha()
{
    return std::min(g_BossResultTicks * 3, 255);
}

SBossResultFigure Game_GetBossResultFigure(int i)
{
    const float s = Scale();
    const int a = Game_GetBossResultAlpha();
    const int ticks = g_BossResultTicks;
    const float size = std::trunc(s * 160.0f);
    const float lift = std::trunc(s * 20.0f);
    float base = float(g_ResolutionHeight) * 0.5f + lift;
    const float facing = i < 2 ? 1.0f : -1.0f;
    float turn = 1.0f;
    // Breathing by 2 percent of the height; the 10 x i radians put the figures out of step.
    const float height =
        float(std::sin(double(10 * i) + double(g_BossResultPhase) * 0.7) * 0.02 + 1.0) * size;

    SBossResultFigure out;
    if (g_BossResultWon) {
        // Player 1 hops in ticks 131 to 150: at tick 140 f is 0.5, so the figure is at full lift
        // and turn is -1, facing backwards.
        const int t0 = 120 + 10 * i;
        if (t0 < ticks && ticks <= t0 + 20) {
            const float f = float(ticks - t0) / 20.0f;
            base -= float(std::sin(double(f) * kPi)) * lift;
            turn = float(std::cos(double(f) * 2.0 * kPi));
        }
        // The hops made together follow after the last single one, which ends at tick 170.
        for (int k : {200, 220, 240})
            if (k < ticks && ticks <= k + 20)
                base -= float(std::sin(double(ticks - k) / 20.0 * kPi)) * lift;
        out.pose = ticks > t0 ? 3 : 0;
    } else {
        out.pose = 4;
    }

    const float w = std::trunc(s * 150.0f), m = std::trunc(s * 5.0f);
    const float half = size * 0.5f, g = turn * facing;
    // The midline, left + g x half, is the same for every turn, so the figure narrows, flips and
    // widens in place; with g below 0 right is less than left, which mirrors it.
    const float left = float(i - 1) * w + float(g_ResolutionWidth) * 0.5f - half - half * g;
    const float right = left + g * size;
    // Height cancels out of bottom, so breathing moves the head and the feet stay put.
    const float top = w + base - height;
    const float bottom = top + height;
    out.figure = {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
    out.shadow = {int32_t(left), int32_t(top), int32_t(right + m), int32_t(bottom + m)};
    out.colour = (uint32_t(a) << 24) | 0xFFFFFFu;
    out.shadowColour = (uint32_t(a / 2) << 24) | 0x1E1E1Eu;
    return out;
}

void Game_DrawBossResult()
{
    const int a = Game_GetBossResultAlpha();
    g_BossResultSprite.SetColor((uint32_t(a) << 24) | 0xFFFFFFu);
    // Must come before the source size is read, which belongs to the bound picture.
    Bind();
    const float s = Scale();
    const float w = std::trunc(s * g_BossResultSprite.GetSourceWidth());
    const float h = std::trunc(s * g_BossResultSprite.GetSourceHeight());
    g_BossResultSprite.SetSize(w, h, 0.0f);
    g_BossResultSprite.SetPivot(w * 0.5f, h * 0.5f, 0.0f);
    g_BossResultSprite.Draw();

    const SFigureRect source{256, 0, 0, 255}; // mirrored
    for (int i = 0; i < 4 && size_t(i) < g_Players.size(); ++i) {
        const SBossResultFigure f = Game_GetBossResultFigure(i);
        const CInGamePlayer& player = g_Players[size_t(i)];
        Menu_DrawUnitGraphic(source, f.shadow, player.unitGraphics[0], f.pose, player.unitId,
                             f.shadowColour, 1, true, 0.0f);
        Menu_DrawUnitGraphic(source, f.figure, player.unitGraphics[0], f.pose, player.unitId, f.colour,
                             1, true, 0.0f);
    }
}
