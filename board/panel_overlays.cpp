/*
 * Advances and draws the layers above a panel: tint, grass and snow. Update moves the counters and
 * alphas and Draw only reads them, with the tint working out its pulse from the frame count at
 * drawing time. Snow can show three piles at once, the current one, the previous one fading away
 * and a preview of the next, and ChangeLevel passes pictures and alphas between these slots. The
 * piles are pointers into the shared sprite array, so they stay valid across loading and release.
 */
#include "board/panel_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

SBoardSprite g_GrassSprite;
SBoardSprite g_SnowPileSprites[4][2];

namespace {

constexpr int kPileVariants[4] = {1, 2, 2, 2};
constexpr int kSnowAmount[4] = {1, 2, 3, 5};
// Indexed by the level before collecting: a pile of level 3 drops to level 0, and the smaller ones
// disappear (-1).
constexpr int kLevelAfterCollect[4] = {-1, -1, -1, 0};
constexpr float kOverlayScale = 1.4f;
constexpr float kTwoPi = 6.28318530717958647692f;

void DrawPile(const SBoardSprite* pile, float alpha, const SVector3& position)
{
    // Written as a negated comparison so that a NaN alpha is rejected too. Callers rely on this
    // test to skip empty slots and piles that have faded out.
    if (!pile || !(alpha > 0.0f))
        return;
    Board_DrawSprite(*pile, Board_SpriteDraw(position, alpha, kOverlayScale));
}

} // namespace

SHighlightColour Board_MakeHighlightColour(float alpha, float red, float green, float blue,
                                           bool pulse)
{
    SHighlightColour c;
    // Alpha comes first, then red, green and blue; DrawnAlpha and the tint drawing depend on this
    // order.
    c.colour[0] = alpha;
    c.colour[1] = red;
    c.colour[2] = green;
    c.colour[3] = blue;
    c.pulse = pulse ? 1 : 0;
    return c;
}

void Board_LoadGrassGraphics()
{
    Board_LoadSprite(g_GrassSprite, "field/mass_grass", 66.0f, 1);
}

void Board_ReleaseGrassGraphics()
{
    Board_ReleaseSprite(g_GrassSprite);
}

void Board_LoadSnowGraphics()
{
    for (int level = 0; level < 4; ++level)
        for (int v = 0; v < kPileVariants[level]; ++v)
            Board_LoadSprite(g_SnowPileSprites[level][v],
                             "field/mass_snowpile" + std::to_string(level) + "_" + std::to_string(v),
                             66.0f, 1);
}

void Board_ReleaseSnowGraphics()
{
    // Goes through all eight slots, including the second one of level 0, which loading does not
    // fill.
    for (auto& level : g_SnowPileSprites)
        for (SBoardSprite& pile : level)
            Board_ReleaseSprite(pile);
}

float CPanelColorOverlay::DrawnAlpha() const
{
    float a = colour[0];
    // The swing runs from 0.3 below the base alpha to 0.1 above it, so 0.5 moves between 0.2 and
    // 0.6, once in about 754 frames. Only the top is clamped; a base of 0.3 or more stays at or
    // above zero.
    if (pulse)
        a = std::min(1.0f, a + 0.2f * std::sin(float(frames) / 120.0f) - 0.1f);
    return a;
}

void CPanelColorOverlay::Start(const SHighlightColour& tint)
{
    std::copy(tint.colour, tint.colour + 4, colour);
    pulse = tint.pulse;
    active = 1;
}

void CPanelColorOverlay::Draw(const SVector3& position)
{
    float tint[4] = {DrawnAlpha(), colour[1], colour[2], colour[3]};
    Board_DrawPanelTint(Board_Vector(position.x, position.y, position.z + 0.1f), tint);
}

void CPanelGrass::Start()
{
    // Flowers already in the list are kept; only the grass itself starts again.
    active = 1;
    alpha = 0.0f;
    frames = 0;
}

void CPanelGrass::Update()
{
    if (!active)
        return;
    // The grass is full after about 100 updates, holds until frame 700 and then needs about 200
    // more to fade.
    if (frames < 700) {
        alpha = std::min(1.0f, alpha + 0.01f);
    } else {
        alpha -= 0.005f;
        // While flowers remain, alpha keeps falling below zero: the grass is no longer drawn, but
        // the overlay stays active so that the flowers go on updating. Finished flowers are
        // removed further down, so the overlay ends at the earliest one update after the last
        // flower goes.
        if (alpha < 0.0f && flowers.empty()) {
            alpha = 0.0f;
            active = 0;
        }
    }
    for (CQZAGameObject_GrassFlower& flower : flowers)
        flower.Update();
    flowers.erase(std::remove_if(flowers.begin(), flowers.end(),
                                 [](const CQZAGameObject_GrassFlower& f) { return f.IsDone(); }),
                  flowers.end());
    ++frames;
}

void CPanelGrass::Draw(const SVector3& position)
{
    if (active)
        DrawPile(&g_GrassSprite, alpha, position);
    for (CQZAGameObject_GrassFlower& flower : flowers)
        flower.Draw();
}

const SBoardSprite* CPanelSnow::PileFor(int32_t pileLevel) const
{
    if (pileLevel < 0 || pileLevel > 3)
        return nullptr;
    int seed = ((variantSeed % 2) + 2) % 2;  // seeds are panel kinds; never index below 0
    // The second remainder fits the seed to the level: seed 1 picks variant 1 at levels 1 to 3 but
    // variant 0 at level 0, which has only one.
    return &g_SnowPileSprites[pileLevel][seed % kPileVariants[pileLevel]];
}

int32_t CPanelSnow::GetSnowAmount() const
{
    return level < 0 || level > 3 ? 0 : kSnowAmount[level];
}

void CPanelSnow::SetLevel(int32_t n)
{
    // Out-of-range levels are pulled in, so 7 becomes 3 and -5 becomes -1, which means no pile. A
    // real level starts invisible and fades in over about 100 updates.
    level = std::clamp(n, -1, 3);
    if (level >= 0) {
        active = 1;
        frames = 0;
        alpha = 0.0f;
        current = PileFor(level);
    } else {
        current = nullptr;
    }
}

void CPanelSnow::SetNextLevel(int32_t n)
{
    // Only a level prepared one above the pile's own is previewed, as PrepareNextLevel leaves it;
    // one at or below it is what is left after the pile grew or was collected.
    pendingLevel = std::clamp(n, -1, 3);
    next = pendingLevel == level + 1 ? PileFor(pendingLevel) : nullptr;
    if (next) {
        active = 1;
        frames = 0;
        nextAlpha = 0.0f;
    }
}

void CPanelSnow::PrepareNextLevel()
{
    pendingLevel = level + 1;
    if (level >= 3)
        return;
    active = 1;
    frames = 0;
    // The preview is invisible until the next Update. With frames back at 0, its pulse then starts
    // from its faintest value, 0.3.
    nextAlpha = 0.0f;
    next = PileFor(level + 1);
}

void CPanelSnow::ChangeLevel(bool up)
{
    // The old picture and its alpha are saved before current is replaced, so the old pile can fade
    // out under the new one.
    previous = current;
    previousAlpha = alpha;
    active = 1;
    if (up) {
        if (level + 1 < 4) {
            // The previewed pile becomes the real one at the brightness it had, which avoids a
            // jump. PrepareNextLevel or SetNextLevel must have set next first, since a null next
            // leaves the new level without a picture.
            current = next;
            alpha = nextAlpha;
            ++level;
        }
    } else {
        int left = level >= 0 && level <= 3 ? kLevelAfterCollect[level] : -1;
        if (level <= 0 || left < 0) {
            // The vanishing pile fades in the current slot, so previous is cleared to avoid
            // drawing it twice. The level drops at once, so GetSnowAmount gives 0 from here on;
            // read the amount before collecting.
            previous = nullptr;
            level = -1;
            fadingOut = 1;
        } else {
            level = left;
            alpha = 0.0f;
            current = PileFor(level);
        }
    }
    next = nullptr;
}

void CPanelSnow::Update()
{
    if (!active)
        return;
    if (!fadingOut) {
        alpha = std::min(1.0f, alpha + 0.01f);
        // The preview pulses between 0.3 and 0.8; the absolute value makes one pulse last 1500
        // frames, half the sine's period.
        if (next)
            nextAlpha = std::fabs(std::sin(kTwoPi * float(frames % 3000) / 3000.0f)) * 0.5f + 0.3f;
        if (previousAlpha > 0.0f)
            previousAlpha = std::max(0.0f, previousAlpha - 0.025f);
    } else {
        if (alpha > 0.0f)
            alpha = std::max(0.0f, alpha - 0.005f);
        // The overlay turns itself off only here, after about 200 updates from full alpha.
        if (alpha <= 0.0f) {
            ++frames;
            fadingOut = 0;
            current = nullptr;
            nextAlpha = 0.0f;
            active = 0;
            return;
        }
    }
    ++frames;
}

void CPanelSnow::Draw(const SVector3& position)
{
    if (!active)
        return;
    DrawPile(current, alpha, position);
    DrawPile(previous, previousAlpha, position);
    DrawPile(next, nextAlpha, position);
}
