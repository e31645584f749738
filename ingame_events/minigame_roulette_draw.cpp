// The roulette's drawing and pictures: the band under everything, the wheel (disc, segment icons
// round it, the leaf at the top that flicks back as a boundary passes), the portrait and the host
// beside it, the click hint and the countdown digit while it spins, the titles in the intro.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/texture.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/minigame_roulette.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"

CTexture* g_RouletteLeafTexture = nullptr;
CTexture* g_RouletteDiscTexture = nullptr;
CTexture* g_RouletteSegmentTextures[3][13] = {};

namespace {

constexpr float kPi = 3.14159265f;

float InterfaceScale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

int Degrees16(float degrees)
{
    return int(degrees / 360.0f * 65536.0f);
}

CTexture* Load(const std::string& name)
{
    STextureLoadOptions options(name);
    options.destroyOnFailure = true;
    return CTexture::LoadFromArchive(options);
}

} // namespace

void Evt_LoadRouletteTextures()
{
    // Releasing first means a repeated load does not leave the earlier pictures held.
    Evt_ReleaseRouletteTextures();
    g_RouletteLeafTexture = Load("qzaadd/spring2018_roulette_selector_leaf0");
    g_RouletteDiscTexture = Load("qzaadd/spring2018_roulette_circle_empty");
    // The first index is the wheel's layout (0, 1, 2 for 4, 6, 8 segments) and the second the icon
    // index, padded to two digits: [1][3] ends in "6set_03".
    for (int size = 0; size < 3; ++size)
        for (int i = 0; i < 13; ++i)
            g_RouletteSegmentTextures[size][i] = Load("qzaadd/spring2018_roulette_" + std::to_string(4 + 2 * size) +
                                                      "set_" + (i < 10 ? "0" : "") + std::to_string(i));
}

void Evt_ReleaseRouletteTextures()
{
    Game_ReleaseRegistrySlot(g_RouletteLeafTexture);
    Game_ReleaseRegistrySlot(g_RouletteDiscTexture);
    for (auto& row : g_RouletteSegmentTextures)
        for (CTexture*& t : row)
            Game_ReleaseRegistrySlot(t);
}

void CMinigame_Roulette_Wheel::Draw(bool resultPhase) const
{
    const float s = InterfaceScale();
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    const int R = radius;
    if (g_RouletteDiscTexture)
        g_RouletteDiscTexture->DrawRect(cx - R, cy - R, cx + R, cy + R, 0.0f, 0, 0, 511, 511, 0xFFFFFFFFu, 1);
    const int step = 360 / std::max(1, segmentCount);
    // Screen y grows downward, so degrees run clockwise from the right and -90 points straight up.
    // The offset is where segment 0 begins: with four segments at angle 0 its icon sits at 45 - 89
    // = -44, in the upper right.
    const int offset = layout == 0 ? -89 : layout == 1 ? -73 : -64;
    const int half = int(72.0f * s);
    const int size = std::clamp(layout, 0, 2);
    for (int i = 0; i < int(outcomes.size()); ++i) {
        const float a = float(i * step + step / 2) + angle;
        const float rad = (a + float(offset)) * kPi / 180.0f;
        // R / 10 is an integer division, so the distance from the centre is 7 times a whole
        // number: a radius of 150 gives 105 pixels, and 157 does too.
        const int x = cx + int(std::cos(rad) * 7.0f * float(R / 10));
        const int y = cy + int(std::sin(rad) * 7.0f * float(R / 10));
        const int icon = Minigame_RouletteIconOfOutcome(outcomes[size_t(i)]);
        CTexture* t = icon >= 0 ? g_RouletteSegmentTextures[size][icon] : nullptr;
        if (!t)
            continue;
        // In the result phase the chosen icon drops to alpha 0x96 while blink is 0, and
        // UpdateBlink flips that about every 150 ms.
        const uint32_t colour = resultPhase && i == selected && blink == 0 ? 0x96ffffffu : 0xFFFFFFFFu;
        t->DrawRectRotated(x - half, y - half, x + half, y + half, 0.0f, 0, 0, 255, 255,
                           Degrees16(a + 135.0f + float(offset)), colour, 1, 0, 0.5f, 0.5f);
    }
    if (g_RouletteLeafTexture) {
        const int h = int(40.0f * s);
        const int lx = cx + int(26.0f * s), ly = cy + int(10.0f * s) - R;
        // m is how far the wheel is into the current segment. Over its last 15 degrees the leaf
        // leans back from 360 to 345, then returns upright as the boundary passes: with a step of
        // 90, m = 80 gives 355.
        const float m = std::fmod(angle, float(step));
        const float turn = m >= float(step - 15) ? float(step) - m + 345.0f : 0.0f;
        g_RouletteLeafTexture->DrawRectRotated(lx - h, ly - h, lx + h, ly + h, 0.0f, 0, 0, 127, 127, Degrees16(turn),
                                               0xFFFFFFFFu, 1, 0, 0.5f, 0.5f);
    }
}

void CMinigame_Roulette::Draw()
{
    if (!m_Running)
        return;
    const float s = InterfaceScale();
    // One bob lasts 800 ms and runs from -7 to 3 pixels.
    const float bob =
        std::sin(2.0f * kPi * (float(int(m_TotalTime + 800.0f) % 800) / 800.0f)) * 5.0f - 2.0f;
    m_Band.Draw();
    if (m_Phase == ROULETTE_INTRO) {
        DrawTitles();
        return;
    }
    // The turn-over advances with each drawn frame, not with time. At scale 1 the width goes from
    // 192 down to -192 in six steps with pose 0, negative widths swapping the left and right
    // edges, then back up with pose 5, which stays for the result. A stop at frame 0 skips the
    // turn.
    if (m_Phase == ROULETTE_SLOWING) {
        m_PortraitExpression = m_HostPose = 5;
        if (m_StopFrame != 0) {
            if (!m_Flipped) {
                m_PortraitExpression = m_HostPose = 0;
                m_PortraitWidth -= int32_t(64.0f * s);
                if (m_PortraitWidth <= int32_t(-192.0f * s)) {
                    m_PortraitWidth = int32_t(-192.0f * s);
                    m_Flipped = 1;
                }
            } else {
                m_PortraitWidth = std::min(int32_t(192.0f * s), m_PortraitWidth + int32_t(64.0f * s));
            }
        }
    }
    m_Wheel.Draw(m_Phase == ROULETTE_RESULT);
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    const int top = int(96.0f * s);
    // The portrait's left and right edges are passed swapped compared with the host's, so the two
    // are mirrored. The bob moves the top edge alone, so the pictures stretch while their lower
    // edge stays put.
    if (hooks.drawPortrait)
        hooks.drawPortrait(m_Player, m_PortraitExpression, m_PortraitX + m_PortraitWidth / 2,
                           m_PortraitY - top + int(bob), m_PortraitX - m_PortraitWidth / 2, m_PortraitY + top);
    if (hooks.drawHost)
        hooks.drawHost(m_HostPose, m_HostX - m_PortraitWidth / 2, m_HostY - top + int(bob),
                       m_HostX + m_PortraitWidth / 2, m_HostY + top);
    if (m_Phase == ROULETTE_SPINNING) {
        if (ControllerKind() == kControllerLocalHuman && g_HudMenuSheet) {
            const int x = m_PortraitX + int(30.0f * s), y = m_PortraitY - int(96.0f * s);
            const int hw = int(70.0f * s) - int(bob), hh = int(56.0f * s) - int(bob);
            g_HudMenuSheet->DrawRect(x - hw, y - hh, x + hw, y + hh, 0.0f, 760, 150, 938, 299, 0xFFFFFFFFu, 1);
        }
        // Each digit fills a 50-pixel cell, so 3 is cut from x 150 to 199. The range check hides
        // counts above 5 and the negative ones of a machine still waiting for a stop.
        if (m_Countdown <= 5 && m_Countdown >= 0 && g_BattleSheet) {
            const int h = int(18.0f * s);
            const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
            g_BattleSheet->DrawRect(cx - h, cy - h, cx + h, cy + h, 0.0f, 50 * m_Countdown, 0, 50 * m_Countdown + 49,
                                    49, 0xFFFFFFFFu, 1);
        }
    }
}
