/*
 * Keeps the match's effect particles in one list, steps them once per update and draws them layer
 * by layer. View_SpawnEffectParticle adds a particle, and its kind then picks how Step moves and
 * fades it and how Draw shows it. Particles made during a pass wait in a second list, which
 * View_UpdateEffectParticles appends afterwards, so their first step comes in the next update. Two
 * ages run side by side: age counts updates, frameAge only the updates that start a frame. A
 * negative age is a delay, during which the particle is neither stepped nor drawn.
 */
#include "matchview/effect_particles.h"

#include <algorithm>
#include <cmath>

#include "board/star_cloud.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "match/state/match_object_pool.h"
#include "match/state/unit_motions.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "engine/draw_random.h"
#include "matchview/effect_assets.h"
#include "match/state/match_camera.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

std::vector<SEffectParticle> g_EffectParticles;
std::vector<SEffectParticle> g_PendingEffectParticles;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSheetCell = 128;

// True on one update in g_UpdatesPerFrame: with 4, at counter values 0, 4 and 8. A setting below 1
// counts as 1, which also keeps the modulo from dividing by zero.
bool IsFrameUpdate()
{
    const int perFrame = g_UpdatesPerFrame < 1 ? 1 : g_UpdatesPerFrame;
    return g_UpdateCounter % perFrame == 0;
}

// Sets what all kinds share; scale, limit and alpha are left to the caller. A startAge of -30
// holds the particle back for 30 updates.
SEffectParticle Make(int kind, int startAge, int owner, const SVector3& point, float angle)
{
    SEffectParticle p;
    p.kind = kind;
    p.state = 100;
    p.age = startAge;
    p.frameAge = 0;
    p.clock = float(startAge);
    p.owner = owner;
    p.x = point.x;
    p.y = point.y;
    p.z = point.z;
    p.angle = angle;
    p.oneShot = 0;
    return p;
}

// Kind 2 (puffs of a smoke column) and kind 5 (the trail of kind 4), made by the update pass.
void SpawnPuff(const SEffectParticle& column)
{
    // The puff lands 15 to 30 units from the column's centre in the y-z plane: d runs from 60 to
    // 120 and is divided by 4.
    const float a = View_DrawRandomFloat(-kPi, kPi);
    const float d = 60.0f + View_DrawRandomFloat(0.0f, 60.0f);
    SEffectParticle p = Make(2, 0, -1,
                             View_Point(column.x, column.y + d * std::cos(a) / 4.0f,
                                        column.z + d * std::sin(a) / 4.0f),
                             a - kPi + kPi / 4.0f);
    p.scale = View_DrawRandomFloat(0.9f, 1.1f);
    p.limit = 2.0f;
    p.alpha = 1.0f;
    g_PendingEffectParticles.push_back(p);
}

// The trail piece stays where the emitter is at this moment, as Step gives kind 5 no movement; the
// pieces together mark the path.
void SpawnTrail(const SEffectParticle& emitter)
{
    SEffectParticle p =
        Make(5, 0, -1, View_Point(emitter.x, emitter.y, emitter.z), View_DrawRandomFloat(-kPi, kPi));
    p.scale = 0.8f;
    p.limit = 1.4f;
    p.alpha = 1.0f;
    g_PendingEffectParticles.push_back(p);
}

// Kind 7: star clouds around the ring from -pi to pi, pi/4 apart while young, pi/16 later.
void SpawnRingClouds(const SEffectParticle& ring)
{
    const int steps = ring.age <= 80 ? 8 : 32;
    // Both ends are included, so 9 or 33 clouds are made, the first and the last at the same point
    // of the circle.
    for (int k = 0; k <= steps; ++k) {
        const float a = -kPi + 2.0f * kPi * float(k) / float(steps);
        const SVector3 at = View_Point(ring.x + 28.0f * ring.scale * std::cos(a),
                                       ring.y + 28.0f * ring.scale * std::sin(a), ring.z);
        View_AddAnimatableObject(View_MakeStarCloud(at, 120, 2, 8));
    }
}

// One update of a live particle; true when it is to be removed.
bool Step(SEffectParticle& p)
{
    switch (p.kind) {
    case 1:
    case 11: {
        // Until age 480 the column grows to its limit and stays there. The extra turn is a tenth
        // of the missing scale, so it spins fast while small and slows as it fills out.
        if (p.age < 480) {
            p.scale += View_DrawRandomFloat(0.003f, 0.012f);
            if (p.scale < p.limit)
                p.angle += (p.limit - p.scale) / 10.0f;
            else
                p.scale = p.limit;
            // Puffs start a little before full size, on every second update: with a limit of 1.0,
            // from scale 0.8 on.
            if (p.scale >= p.limit - 0.2f && p.age % 2 == 0) {
                SpawnPuff(p);
                // Multiples of 10 are even, so this can pass inside the even-age test. oneShot
                // keeps the sound and the motion to a single time; an owner that is no valid
                // player gets the sound alone.
                if (p.age % 10 == 0 && p.oneShot == 0) {
                    p.oneShot = 1;
                    Snd_PlayEffect(39);
                    if (Match_IsValidPlayerIndex(p.owner))
                        Match_SetPlayerMotion(p.owner, p.kind == 1 ? 5 : 8, 380, 1.0f, 1.0f, 1.0f,
                                              1.0f);
                }
            }
        } else {
            // Each update takes 0.005 to 0.02 off the alpha, so a column at alpha 1 needs between
            // about 50 and 200 updates to vanish.
            p.scale -= View_DrawRandomFloat(0.005f, 0.02f);
            p.angle += float(p.age - 480) * 0.001f;
            p.alpha -= View_DrawRandomFloat(0.005f, 0.02f);
        }
        p.angle += 0.001f;
        return p.age >= 480 && p.alpha <= 0.0f;
    }
    case 2:
        // From alpha 1 a puff lasts about 20 updates.
        p.alpha -= 0.05f;
        return p.alpha <= 0.0f;
    case 3:
        // Fast growth up to 0.8, then slower up to the limit. The fade starts at age 51, and from
        // alpha 1 it takes about 200 updates.
        p.scale += p.scale < 0.8f ? 0.004f : 0.0015f;
        p.scale = std::min(p.scale, p.limit);
        if (p.age >= 51)
            p.alpha -= 0.005f;
        // A new random angle on each update makes the explosion flicker instead of turn.
        p.angle = View_DrawRandomFloat(-kPi, kPi);
        return p.alpha <= 0.0f;
    case 4:
        p.x += std::cos(p.angle) * p.speed;
        p.y += std::sin(p.angle) * p.speed;
        // Started at age 0, the emitter leaves 14 trail pieces, at ages 0, 6 and so on up to 78,
        // before it goes at age 80.
        if (p.age % 6 == 0)
            SpawnTrail(p);
        return p.age >= 80;
    case 5:
        p.scale = std::min(p.scale + 0.00375f, p.limit);
        // Removal goes by age, not alpha: after 384 steps an alpha of 1 is down to about 0.04, so
        // the cut hardly shows.
        p.alpha -= 0.0025f;
        return p.age >= 384;
    case 6:
    case 7:
        // Speed is the growth per update and rises itself, so the sphere swells ever faster while
        // it fades.
        p.speed += 0.00002f;
        p.scale += p.speed;
        p.alpha -= 0.001f;
        if (p.kind == 7 && p.age % 40 == 0)
            SpawnRingClouds(p);
        return p.alpha <= 0.0f;
    case 8:
        p.speed += 0.00003f;
        p.scale += p.speed;
        // The glow fades in for 80 updates, capped at 0.8, and then out. From alpha 0 it reaches
        // 0.32 and is gone about 32 updates later.
        if (p.age < 80)
            p.alpha = std::min(p.alpha + 0.004f, 0.8f);
        else
            p.alpha -= 0.01f;
        return p.alpha <= 0.0f;
    case 9:
        p.speed += 0.00004f;
        p.scale += p.speed;
        p.alpha -= 0.002f;
        return p.alpha <= 0.0f;
    case 10:
        // Follows the owner on each update. Without a valid owner the particle stays where it was
        // spawned.
        if (Match_IsValidPlayerIndex(p.owner)) {
            const SVector3 at = Match_GetPlayerBoardPos(p.owner);
            p.x = at.x;
            p.y = at.y;
            p.z = at.z;
        }
        if (p.age < 100)
            p.alpha = 1.0f;
        if (p.age > 800)
            p.alpha -= 0.05f;
        return p.age > 800 && p.alpha <= 0.0f;
    case 12:
        // Fades per frame, not per update, so its length in frames does not depend on
        // g_UpdatesPerFrame: 13 frames from alpha 1.
        if (IsFrameUpdate())
            p.alpha -= 0.08f;
        return p.alpha <= 0.0f;
    case 13:
        // Taken out once its last frame has shown (the list would otherwise only grow).
        return p.frameAge >= kConfettiEndFrameAge;
    case 14:
        if (IsFrameUpdate())
            p.alpha -= 0.016f;
        return p.alpha <= 0.0f;
    default:
        // An unknown kind is dropped at its first step.
        return true;
    }
}

int AlphaByte(float alpha, float scale = 255.0f)
{
    // The clamp matters at the end of a fade, where alpha can fall just below 0. A scale of 200
    // caps the opacity: alpha 1 gives 200, not 255.
    return std::clamp(int(alpha * scale), 0, 255);
}

uint32_t White(int alpha)
{
    // Clamped before the cast, because callers may pass a negative value and the shift would turn
    // it into a wrong alpha.
    return (uint32_t(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

// A sprite of half size `half` centred on the particle's screen point, turned by the particle's
// angle; the source rectangle is inclusive.
void DrawSprite(CTexture* texture, const float s[2], int half, int sl, int st, int sr, int sb,
                uint32_t colour, int blend, float radians)
{
    if (!texture)
        return;
    const int x = int(s[0]), y = int(s[1]);
    texture->DrawRectRotatedInclusive(x - half, y - half, x + half, y + half, 0.0f, sl, st, sr, sb,
                                      View_AngleFromRadians(radians), colour, blend, 0, 0.5f, 0.5f);
}

void DrawCell(CTexture* texture, const float s[2], int half, int column, int row, uint32_t colour,
              int blend, float radians)
{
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
    // Frames 0 and 1 last 6 ticks each, 2 to 4 last 8, 5 and 6 last 6, and 7 holds from age 48.
    // Age 20 gives (20 - 12) / 8 + 2 = 3.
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
        DrawPlane(g_EffectSmokeModel, p, p.alpha, p.alpha, p.alpha, p.alpha,
                  View_AngleFromRadians(p.angle + kPi));
        return;
    }
    if (p.kind == 12) {
        if (layer != 2)
            return;
        Eng_SetBlendMode(BLEND_ADD_ALPHA);
        DrawPlane(g_ScalpelFlashModels[p.frameAge > 2 ? 1 : 0], p, 1.0f, 1.0f, 1.0f,
                  p.alpha * 0.5f, View_AngleFromDegrees(p.angle));
        Eng_SetBlendMode(BLEND_ALPHA);
        return;
    }

    // Kinds 4 and 11 have no picture of their own; what shows is the trail or the puffs they
    // spawn. Confetti is drawn in layers 4 and 3 until frame age 48, then in layer 4 alone.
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
    // Turns a size into screen pixels, cutting it to a whole number before the camera scale
    // divides it. A width of 140.8 with c = 2 and divide = 2 gives 140 / 2 / 2 = 35.
    auto half = [c](float pixels, float divide = 1.0f) { return int(float(int(pixels)) / c / divide); };
    switch (p.kind) {
    case 2: {
        const int f = (p.age / 2) % 4;
        const int h = half(p.scale * 64.0f);
        DrawCell(g_EffectElectricSheet, s, h, f, 2, White(a), BLEND_ALPHA, p.angle);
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
        const int f = (p.age / 3) % 2;
        DrawCell(g_EffectExplosionSheet, s, half(p.scale * (f == 1 ? 102.0f : 100.0f)), f, row,
                 White(a), BLEND_ADD_ALPHA, p.angle);
        break;
    }
    case 5: {
        const int f = std::min(8, p.age / 48);
        const int x = 128 * (f % 4), y = 128 * (f / 4) + 64;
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

void View_SpawnEffectParticle(int kind, int startAge, int owner, const SVector3& point, float angle,
                              float p1, float p2, float p3, int p4)
{
    // Kind 5 is refused because only SpawnTrail makes it. The meaning of p1 to p4 depends on the
    // kind, as the switch below sets out.
    if (kind <= 0 || kind == 5 || kind > 14)
        return;
    SEffectParticle p = Make(kind, startAge, owner, point, angle);
    switch (kind) {
    case 1:
    case 11:
        // Columns start at nothing and grow, so p1 is their final scale here, while for the other
        // kinds it is the starting one.
        p.scale = 0.0f;
        p.limit = p1;
        p.alpha = p2;
        p.z -= 20.0f;
        break;
    case 2:
        p.scale = p1;
        p.limit = 2.0f;
        p.alpha = p2;
        break;
    case 3:
        p.scale = p1;
        p.limit = 1.4f;
        p.alpha = p2;
        p.extra = p4;
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        p.scale = p1;
        p.limit = 0.0f;
        p.alpha = p2;
        p.speed = p3;
        p.extra = p4;
        break;
    case 12:
        p.scale = p1;
        p.limit = 2.0f;
        p.alpha = p2;
        p.speed = p3;
        p.extra = p4;
        break;
    default: // 4, 10, 13, 14
        p.scale = p1;
        p.limit = 1.0f;
        p.alpha = p2;
        p.speed = p3;
        p.extra = p4;
        break;
    }
    g_EffectParticles.push_back(p);
}

void View_UpdateEffectParticles()
{
    const bool frame = IsFrameUpdate();
    size_t out = 0;
    for (size_t i = 0; i < g_EffectParticles.size(); ++i) {
        // Step works on a copy, which is written back only if the particle stays. Survivors move
        // down over the removed ones and keep their order, which is also the draw order.
        SEffectParticle p = g_EffectParticles[i];
        bool removed = false;
        if (p.age < 0) {
            ++p.age;
        } else {
            if (frame)
                ++p.frameAge;
            removed = Step(p);
            if (!removed) {
                ++p.age;
                p.clock += 0.01f;
            }
        }
        if (!removed)
            g_EffectParticles[out++] = p;
    }
    g_EffectParticles.resize(out);
    g_EffectParticles.insert(g_EffectParticles.end(), g_PendingEffectParticles.begin(),
                             g_PendingEffectParticles.end());
    g_PendingEffectParticles.clear();
}

void View_DrawEffectParticles(int layer)
{
    for (const SEffectParticle& p : g_EffectParticles)
        if (p.age >= 0)
            Draw(p, layer);
}

int View_FindEffectParticle(int kind)
{
    // Searches from the end, so the latest one added wins, even if it is still waiting to start.
    // The index holds only until the next update, which may shift the list.
    for (size_t i = g_EffectParticles.size(); i-- > 0;)
        if (g_EffectParticles[i].kind == kind)
            return int(i);
    return -1;
}

void View_ClearEffectParticles()
{
    g_EffectParticles.clear();
    g_PendingEffectParticles.clear();
}

std::unique_ptr<CQZAGameObject_StarCloud> View_MakeStarCloud(const SVector3& position, int lifetime,
                                                             int least, int most)
{
    return std::make_unique<CQZAGameObject_StarCloud>(position, lifetime, least, most);
}
