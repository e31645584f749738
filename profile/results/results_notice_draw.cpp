/*
 * Draws two overlays and leaves out a picture whose texture is missing or not loaded, while the
 * rest still appears. The reward notice counts the filled slots, sets that many figures in a row
 * and puts the daily reward in the place after the last. The exchange box draws its window first
 * and then nine dots whose size follows the frame counter. Nothing here changes the results
 * record.
 */
#include "profile/results/results_notice_draw.h"

#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/menu_character.h"
#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/window_box.h"
#include "profile/results/results_figures.h"
#include "profile/results/results_state.h"
#include "shell/base/frame_globals.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kTwoPi = 6.283185307179586;
// The figures' bob: the phase counters stand still while the results run, so the figures stand
// still too (J and K are 0 at phase 0).
constexpr int kFigurePhaseA = 0, kFigurePhaseB = 0;

int Wave(double amplitude, int counter)
{
    // The double remainder brings negative counters into 0..49 as well: -5 becomes 45. The result
    // is cut towards zero, so amplitude 20 at counter 5 gives 11 (from 11.75).
    return int(amplitude * std::sin(kTwoPi * double(((counter % 50) + 50) % 50) / 50.0));
}

CTexture* Loaded(CTexture* t)
{
    return t && t->IsLoaded() ? t : nullptr;
}

void DrawDailyReward(int32_t reward, int x, int y)
{
    if (reward == 300) {
        if (CTexture* dice = Loaded(g_DiceTextures[18]))
            dice->DrawRectInclusive(x - 32, y - 32, x + 32, y + 32, 0.0f, 192, 0, 255, 63, kWhite, BLEND_ALPHA);
    } else if (reward == 301) {
        if (CTexture* mark = Loaded(g_HomeMarkTextures[4 * kHomeMarkVariants]))
            mark->DrawRectInclusive(x - 128, y - 128, x + 128, y + 128, 0.0f, 0, 0, 255, 255, kWhite, BLEND_ALPHA);
    } else if (reward >= 302 && reward <= 305) {
        if (CTexture* bag = Loaded(g_BagFrontPictures[0]))
            bag->DrawRectInclusive(x - 128, y - 128, x + 128, y + 128, 0.0f, 0, 0, 512, 512, kWhite, BLEND_ALPHA);
    }
}

// The nine dots of the wait box, made once.
CBasicSprite s_WaitDots[9];

} // namespace

int Results_CountFilledRewardSlots()
{
    int v = 0;
    for (int32_t s : g_Results.rewardSlots)
        v += s != -1 ? 1 : 0;
    return v;
}

void Results_DrawRewardNotice(int cx, int cy)
{
    if (CTexture* box = Loaded(g_HudPlayerSheet2))
        box->DrawRectInclusive(cx - 149, cy - 59, cx + 149, cy + 59, 0.0f, 140, 361, 438, 479, kWhite, BLEND_ALPHA);
    const int v = Results_CountFilledRewardSlots();
    const bool daily = g_Results.dailyReward != -1;
    const int j = std::abs(Wave(20.0, kFigurePhaseA)), k = Wave(3.0, kFigurePhaseB);
    for (int i = 0; i < v && i < g_Results.figureCount; ++i) {
        CMenuCharacter* figure = Results_GetFigureSprite(i);
        // A figure without looks is skipped but its place stays empty, as the places are worked
        // out from v.
        if (!figure || figure->GetLooks().empty())
            continue;
        // With cx 400, two figures and a daily reward, the figures stand at 270 and 400 and the
        // reward at 530.
        const int x = Results_NoticePlaceX(cx, v, i, daily);
        // J moves both edges, while k moves the top edge alone and so stretches the figure.
        figure->Draw({0, 0, 255, 255}, {x - 120, cy - 18 - j - k, x + 120, cy + 220 - j}, -1, kWhite, BLEND_ALPHA, 0,
                     false);
    }
    if (daily)
        DrawDailyReward(g_Results.dailyReward, Results_NoticePlaceX(cx, v, v, true), v == 0 ? cy + 80 : cy + 100 - j);
}

void Results_DrawExchangeWait(int cx, int cy)
{
    Profile_DrawWindowBox(float(cx - 175), float(cy - 50), 350.0f, 100.0f);
    CTexture* sheet = Loaded(g_PrepareSheets[1]);
    if (!sheet)
        return;
    for (int u = -4; u <= 4; ++u) {
        CBasicSprite& dot = s_WaitDots[u + 4];
        // The fixed settings are made again only when the dot holds another texture than the
        // current sheet; scale and position are set on each draw.
        if (dot.GetTexture() != sheet) {
            dot.SetTexture(sheet);
            dot.SetSourceRect(420.0f, 0.0f, 40.0f, 40.0f);
            dot.SetSize(20.0f, 20.0f, 0.0f);
            dot.SetPivot(10.0f, 10.0f, 0.0f);
            dot.SetBlendMode(BLEND_ALPHA);
        }
        // The scale swings between 0.6 and 0.8. A dot reaches the phase of its right neighbour
        // five frames later (0.5 at 0.1 a frame), so the pulse runs from right to left.
        const float s = float(0.7 + 0.1 * std::sin(0.5 * u + 0.1 * g_FrameCounter));
        dot.SetScale(s, s, 1.0f);
        dot.SetPositionInt(cx + 25 * u, cy);
        dot.Draw();
    }
}
