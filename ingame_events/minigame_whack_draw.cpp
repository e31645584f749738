// The barrel whack's drawing and pictures: the band, the barrels with their characters (back half,
// figure, front half) while it plays, the sparks and stars, the host and the portrait, and the
// score in outlined digits (with the mistakes under it at the end).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/texture.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/minigame_whack.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"

CTexture* g_WhackBarrelTexture = nullptr;
CTexture* g_WhackMistakesTexture = nullptr;
CTexture* g_WhackStarTexture = nullptr;
CTexture* g_WhackExplosionTexture = nullptr;

namespace {

float InterfaceScale()
{
    // The smaller ratio wins, so a layout made for 800 x 600 fits the window on both axes: 1280 x
    // 720 gives min(1.6, 1.2) = 1.2.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

CTexture* Load(const char* name)
{
    STextureLoadOptions options(name);
    options.destroyOnFailure = true;
    return CTexture::LoadFromArchive(options);
}

} // namespace

void Minigame_LoadWhackGraphics()
{
    // The four slots are overwritten below, so what they held is released first. The call also
    // runs the restorePointer and releaseFigures hooks, which is why loadFigures comes last.
    Minigame_ReleaseWhackGraphics();
    g_WhackBarrelTexture = Load("qzaadd/whack_barrel");
    g_WhackMistakesTexture = Load("qzaadd/spring2018_mistakes");
    g_WhackStarTexture = Load("qzaadd/star00");
    g_WhackExplosionTexture = Load("qzaadd/explosion");
    if (Minigame_GetCardShuffleViewHooks().loadFigures)
        Minigame_GetCardShuffleViewHooks().loadFigures();
}

void Minigame_ReleaseWhackGraphics()
{
    Game_ReleaseRegistrySlot(g_WhackBarrelTexture);
    Game_ReleaseRegistrySlot(g_WhackMistakesTexture);
    Game_ReleaseRegistrySlot(g_WhackStarTexture);
    Game_ReleaseRegistrySlot(g_WhackExplosionTexture);
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    if (hooks.restorePointer)
        hooks.restorePointer();
    if (hooks.releaseFigures)
        hooks.releaseFigures();
}

// Paints back to front: the texture's right half, the character, then the left half, so the
// character seems to stand inside the barrel. A negative time leaves the barrel empty.
void CMinigame_WhackBombo::DrawBarrel(const SWhackBarrel& b) const
{
    const float s = InterfaceScale();
    // The sway shrinks with wobble and is gone at 0: at 200 it is sin(10) * 15 * 1, about -8
    // pixels. The same offset goes to x and y, so the barrel shakes along a diagonal.
    const float w = std::sin(b.wobble / 1000.0f * 50.0f) * 15.0f * (b.wobble / 200.0f);
    const int size = int(150.0f * s);
    // The barrel's pivot lies at half its width and 0.7 of its height.
    const int bx = int(b.x + w) - size / 2, by = int(b.y + w) - int(float(size) * 0.7f);
    if (g_WhackBarrelTexture)
        g_WhackBarrelTexture->DrawRect(bx, by, bx + size, by + size, 0.0f, 256, 0, 511, 255, 0xFFFFFFFFu, 1);
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    if (b.time >= 0.0f && (hooks.drawFigure || hooks.drawHost)) {
        // Width grows out from the middle, while the bottom edge stays at b.y - 60 * s (plus the
        // sway) whatever scaleY is, so a growing scaleY makes the character rise.
        const float left = b.x - float(size) * 0.5f * b.scaleX + w + (b.kind != 0 ? 5.0f : 0.0f);
        const float top = b.y - b.scaleY * float(int(128.25f * s)) + w - float(int(60.0f * s));
        const float width = b.scaleX * float(size) + w;
        const float height = b.scaleY * float(int(128.25f * s)) + w;
        const int pose = b.hit ? 2 : 5;
        const uint32_t colour = b.hit ? 0x80646464u : b.colour;
        // drawHost takes neither kind nor colour, so with that fallback a hit shows only by its
        // pose.
        if (hooks.drawFigure)
            hooks.drawFigure(b.kind, pose, colour, 0, 0, 255, 220, int(left), int(top), int(left + width),
                             int(top + height));
        else
            hooks.drawHost(pose, int(left), int(top), int(left + width), int(top + height));
    }
    if (g_WhackBarrelTexture)
        g_WhackBarrelTexture->DrawRect(bx, by, bx + size, by + size, 0.0f, 0, 0, 255, 255, 0xFFFFFFFFu, 1);
}

void CMinigame_WhackBombo::DrawNumber(const std::string& text, int ox, int oy, bool centred, uint32_t colour) const
{
    // The number's height on screen is taken from barrel 0, so an empty list has to stop here.
    if (!g_BattleSheet || m_Barrels.empty())
        return;
    const float s = InterfaceScale();
    const int L = int(55.0f * s);
    const int n = int(text.size());
    // At scale 1 a centred three-digit number gives (55 * 3 - 5) / 2 = 80: the digit centres lie
    // 80 and 25 pixels left of the screen's middle and 30 right of it.
    const float o = centred ? float(L * n - int(5.0f * s)) * 0.5f : 0.0f;
    const int half = int(50.0f * s) / 2;
    // A centred number ignores the colour argument: it is pure red at shake time 1 and turns white
    // as that falls to 0.
    const int g = int((1.0f - std::clamp(m_ShakeTime, 0.0f, 1.0f)) * 255.0f);
    const uint32_t face = centred ? (0xFFFF0000u | uint32_t(g) << 8 | uint32_t(g)) : colour;
    for (int i = 0; i < n; ++i) {
        const char c = text[size_t(i)];
        // A character that is no digit is skipped but still takes up its place in the row.
        if (c < '0' || c > '9')
            continue;
        const int d = c - '0';
        const int x = int(float(L * i + g_ResolutionWidth / 2) - o) + ox;
        const int y = int(std::sin(50.0f * m_ShakeTime) * float(int(8.0f * s)) * m_ShakeTime +
                          (m_Barrels[0].y - float(int(200.0f * s)))) + oy;
        const int step = int(3.0f * s);
        // Nine faint black copies, shifted by up to one step each way, go down first so that the
        // coloured digit on top gets an outline. Each digit is a 50-pixel cell of the sheet: 7
        // starts at 350.
        for (int a = -1; a <= 1; ++a)
            for (int bb = -1; bb <= 1; ++bb)
                g_BattleSheet->DrawRect(x + step * a - half, y + step * bb - half, x + step * a + half,
                                        y + step * bb + half, 0.0f, 50 * d, 0, 50 * d + 49, 49, 0x50000000u, 1);
        g_BattleSheet->DrawRect(x - half, y - half, x + half, y + half, 0.0f, 50 * d, 0, 50 * d + 49, 49, face, 1);
    }
}

void CMinigame_WhackBombo::Draw()
{
    if (!m_Running)
        return;
    const float s = InterfaceScale();
    m_Band.Draw();
    if (m_Phase == WHACK_INTRO) {
        DrawTitles();
        return;
    }
    if (m_Phase == WHACK_PLAY)
        for (const SWhackBarrel& b : m_Barrels)
            DrawBarrel(b);
    // Effects are drawn outside the play test, so those still active carry on into the result
    // phase.
    for (const SWhackEffect& e : m_Effects) {
        if (!e.active)
            continue;
        CTexture* t = e.kind == 2 ? g_WhackExplosionTexture : g_WhackStarTexture;
        if (!t)
            continue;
        const int h = int(e.size * e.scale * 0.5f);
        t->DrawRectRotated(int(e.x) - h, int(e.y) - h, int(e.x) + h, int(e.y) + h, 0.0f, 0, 0, 255, 255,
                           int(e.rotation), e.colour, e.kind == 1 ? 1 : 2, 0, 0.5f, 0.5f);
    }
    const SCardShuffleViewHooks& hooks = Minigame_GetCardShuffleViewHooks();
    // k swings between 0.96 and 1.04. The top edges below sit 0.9 of the stretched height above
    // the anchor, so the figures breathe about a nearly fixed foot line.
    const float k = 1.0f + 0.04f * std::sin(10.0f * m_TotalTime / 1000.0f);
    const int h = int(160.0f * s);
    {
        const int x0 = m_HostX - h / 2;
        const int top = int(30.0f * s) + m_HostY - int(0.9f * float(h) * k);
        const int set = m_Opponent >= 0 ? 3 : 0;
        if (hooks.drawFigure)
            hooks.drawFigure(set, m_HostPose, 0xFFFFFFFFu, 256, 0, 0, 255, x0, top, x0 + h, top + int(k * float(h)));
        else if (hooks.drawHost)
            hooks.drawHost(m_HostPose, x0 + h, top, x0, top + int(k * float(h)));
    }
    if (hooks.drawPortrait) {
        const int x0 = m_PortraitX - h / 2 + int(std::sin(10.0f * m_ShakeTime) * float(int(5.0f * s)));
        const int top = m_PortraitY + 2 * int(30.0f * s) - int(0.9f * float(h) * k);
        hooks.drawPortrait(m_Player, m_PortraitExpression, x0, top, x0 + h, top + int(k * float(h)));
    }
    if (m_Phase == WHACK_DELAY || m_Phase == WHACK_PLAY) {
        DrawNumber(m_ScoreText, 0, 0, true, 0xFFFFFFFFu);
    } else if (m_Phase == WHACK_RESULT) {
        DrawNumber(m_ScoreText, 0, int(150.0f * s), true, 0xFFFFFFFFu);
        DrawNumber(std::to_string(m_Mistakes), int(-30.0f * s), int(240.0f * s), false,
                   m_Mistakes > 0 ? 0xFFFF6666u : 0xFFFFFFFFu);
        if (g_WhackMistakesTexture) {
            const int lx = g_ResolutionWidth / 2 - int(90.0f * s), ly = g_ResolutionHeight / 2 + int(50.0f * s);
            const int lh = int(60.0f * s) / 2;
            g_WhackMistakesTexture->DrawRect(lx - lh, ly - lh, lx + lh, ly + lh, 0.0f, 0, 0, 255, 255, 0xFFFFFFFFu, 1);
        }
    }
}
