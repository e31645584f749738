/*
 * Draws the live effect particles for one layer at a time, in list order, without changing them.
 * Draw handles kinds 1 and 12 first, as they are models facing the camera in layer 2. The other
 * kinds belong to layers 3 and 4: their board point is projected to the screen and a turned sprite
 * is drawn there, its size divided by the camera scale. A particle outside the given layer is
 * skipped, so the caller has to make one call for each layer.
 */
#include "matchview/effect_particles_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/draw_random.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/effect_assets.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSheetCell = 128;

// Cuts the fraction off, then limits the result: alpha 0.5 gives 127, and an alpha below 0 at the
// end of a fade gives 0.
int AlphaByte(float alpha, float scale = 255.0f)
{
    return std::clamp(int(alpha * scale), 0, 255);
}

uint32_t White(int alpha)
{
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

// A sprite of half size `half` centred on the particle's screen point, turned by the particle's
// angle; the source rectangle is inclusive.
void DrawSprite(CTexture* texture, const float s[2], int half, int sl, int st, int sr, int sb,
                uint32_t colour, int blend, float radians)
{
    // A texture that is not loaded draws nothing. The confetti case relies on this, as it passes a
    // null frame on with size 0.
    if (!texture)
        return;
    const int x = int(s[0]), y = int(s[1]);
    texture->DrawRectRotatedInclusive(x - half, y - half, x + half, y + half, 0.0f, sl, st, sr, sb,
                                      View_AngleFromRadians(radians), colour, blend, 0, 0.5f, 0.5f);
}

void DrawCell(CTexture* texture, const float s[2], int half, int column, int row, uint32_t colour,
              int blend, float radians)
{
    // The right and bottom edges are the last pixels inside the cell: column 2, row 1 covers x 256
    // to 383 and y 128 to 255.
    DrawSprite(texture, s, half, column * kSheetCell, row * kSheetCell,
               column * kSheetCell + kSheetCell - 1, row * kSheetCell + kSheetCell - 1, colour, blend,
               radians);
}

// The whole of a square texture of `size` pixels.
void DrawWhole(CTexture* texture, const float s[2], int half, int size, uint32_t colour, int blend,
               float radians)
{
    DrawSprite(texture, s, half, 0, 0, size - 1, size - 1, colour, blend, radians);
}

// The confetti frame of a frame age.
int ConfettiFrame(int g)
{
    // The three ranges join without a gap: age 11 gives frame 1, 12 gives 2, 35 gives 4 and 36
    // gives 5. From 48 on it stays at 7.
    if (g < 12)
        return g / 6;
    if (g < 36)
        return (g - 12) / 8 + 2;
    return std::min(7, (g - 36) / 6 + 5);
}

void DrawPlane(CModel* model, const SEffectParticle& p, float red, float green, float blue,
               float alpha, int rotationY)
{
    SBoardModelDraw how = View_FacingCamera(p.scale);
    how.alpha = alpha;
    how.red = red;
    how.green = green;
    how.blue = blue;
    how.rotationY = rotationY;
    View_DrawBoardModel(model, View_Point(p.x, p.y, p.z), how);
}

void Draw(const SEffectParticle& p, int layer)
{
    // Models of layer 2.
    if (p.kind == 1) {
        if (layer != 2)
            return;
        Eng_SetBlendMode(BLEND_ALPHA);
        // Alpha is passed as the colour too, so the smoke's colour goes down together with its
        // opacity.
        DrawPlane(g_EffectSmokeModel, p, p.alpha, p.alpha, p.alpha, p.alpha,
                  View_AngleFromRadians(p.angle + kPi));
        return;
    }
    if (p.kind == 12) {
        if (layer != 2)
            return;
        Eng_SetBlendMode(BLEND_ADD_ALPHA);
        // The first flash model shows for frame ages 0 to 2, the second after that. This kind
        // keeps its angle in degrees, the others in radians.
        DrawPlane(g_ScalpelFlashModels[p.frameAge > 2 ? 1 : 0], p, 1.0f, 1.0f, 1.0f,
                  p.alpha * 0.5f, View_AngleFromDegrees(p.angle));
        // Puts normal blending back, so that what is drawn next does not inherit the additive
        // mode.
        Eng_SetBlendMode(BLEND_ALPHA);
        return;
    }

    const bool inLayer = p.kind == 10 ? layer == 4
                       : p.kind == 13 ? layer == 4 || (layer == 3 && p.frameAge < 49)
                                      : layer == 3 && p.kind != 4 && p.kind != 11;
    if (!inLayer)
        return;
    float s[2] = {0.0f, 0.0f};
    if (!Match_ProjectToScreen(View_Point(p.x, p.y, p.z), s))
        return;
    const float c = View_GetCameraScale();
    const int a = AlphaByte(p.alpha);
    auto half = [c](float pixels, float divide = 1.0f) { return int(float(int(pixels)) / c / divide); };
    switch (p.kind) {
    case 2: {
        // Steps through four cells, two updates each: ages 0 and 1 show column 0, ages 6 and 7
        // column 3, and age 8 starts again.
        const int f = (p.age / 2) % 4;
        const int h = half(p.scale * 64.0f);
        DrawCell(g_EffectElectricSheet, s, h, f, 2, White(a), BLEND_ALPHA, p.angle);
        // For the first 10 updates a weaker additive copy brightens the puff. At a low alpha a -
        // 64 is negative, and White turns that into 0.
        if (p.age < 10)
            DrawCell(g_EffectElectricSheet, s, h, f, 2, White(a - 64), BLEND_ADD_ALPHA, p.angle);
        break;
    }
    case 3: {
        if (p.extra < 0 || p.extra > 3)
            break; // the sheet has four rows
        const int row = p.extra;
        DrawCell(g_EffectExplosionSheet, s, half(p.scale * 150.0f), 2, row,
                 White(AlphaByte(p.alpha, 200.0f)), BLEND_ALPHA, p.angle);
        // The additive layer swaps between columns 0 and 1 every 3 updates and between two close
        // sizes, which makes it pulse over the steady column 2.
        const int f = (p.age / 3) % 2;
        DrawCell(g_EffectExplosionSheet, s, half(p.scale * (f == 1 ? 102.0f : 100.0f)), f, row,
                 White(a), BLEND_ADD_ALPHA, p.angle);
        break;
    }
    case 5: {
        // Nine frames of 48 updates. The small cells lie in one row of 64 pixels at the top; the
        // large ones start below it, four to a row, so frame 5 is at x 128, y 192.
        const int f = std::min(8, p.age / 48);
        const int x = 128 * (f % 4), y = 128 * (f / 4) + 64;
        // The outer cloud grows faster than the core: from scale 0.8 to 1.4 its half size goes
        // from 25 to 140 before the camera scale, the core's from 38 to 67.
        DrawSprite(g_EffectBlueExplosionSheet, s, half((3.0f * p.scale - 2.0f) * 64.0f), x, y,
                   x + 127, y + 127, White(AlphaByte(p.alpha, 100.0f)), BLEND_ADD_ALPHA, p.angle);
        DrawSprite(g_EffectBlueExplosionSheet, s, half(p.scale * 48.0f), 64 * f, 0, 64 * f + 63, 63,
                   White(a), BLEND_ADD_ALPHA, p.angle);
        break;
    }
    case 6:
        DrawWhole(g_EffectSphere, s, half(p.scale * 128.0f, 2.0f), 256, White(a), BLEND_ADD_ALPHA,
                  p.angle);
        break;
    case 7:
        DrawWhole(g_EffectGreenSphere, s, half(p.scale * 128.0f, 2.0f), 256, White(a), BLEND_ALPHA,
                  p.angle);
        break;
    case 8:
        DrawWhole(g_EffectAura, s, half(p.scale * 160.0f, 2.0f), 256, White(a), BLEND_ADD_ALPHA,
                  p.angle);
        break;
    case 9:
        DrawWhole(g_EffectLinework, s, half(p.scale * 128.0f, 2.0f), 512, White(a),
                  BLEND_ADD_ALPHA, p.angle);
        break;
    case 10:
        // The aura ignores the particle's scale and gets a new random angle on each draw, so it
        // shimmers at a fixed size.
        DrawWhole(g_EffectAura, s, int(128.0f / c), 256, White(a), BLEND_ADD_ALPHA,
                  View_DrawRandomFloat(0.0f, 360.0f) * kPi / 180.0f);
        Eng_SetBlendMode(BLEND_ALPHA);
        break;
    case 13: {
        CTexture* frame = g_ConfettiTextures[ConfettiFrame(p.frameAge)];
        const int size = frame ? frame->GetWidth() : 0;
        DrawWhole(frame, s, half(p.scale * 128.0f, 2.0f), size, 0xFFFFFFFFu, BLEND_ALPHA, p.angle);
        break;
    }
    case 14: {
        const int f = std::min(7, p.frameAge / 5);
        DrawCell(g_EffectSmokeSheet, s, half(p.scale * 128.0f, 2.0f), f % 4, f / 4, White(a / 2),
                 BLEND_ALPHA, p.angle);
        break;
    }
    default:
        break;
    }
}

} // namespace

void View_DrawEffectParticles(int layer)
{
    for (const SEffectParticle& p : g_EffectParticles)
        if (p.age >= 0)
            Draw(p, layer);
}
