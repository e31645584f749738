/*
 * Keeps two lists of moving sprites, flyers and petals, which go through the same cycle. A reset
 * fills the list with records already spread over the field; an update counts the spawn timer
 * down, adds records, drops those past an edge and moves the rest; a draw picks the frame and
 * passes the record to the sprite code. Both cycles write g_DecorationSpawnTimer, so a layer's
 * reset has to run before its first update when the other was active. Textures are loaded and
 * released apart from the records.
 */
#include "board/field_flyers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/draw_random.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"

float g_DecorationSpawnTimer = 0.0f;
std::vector<SFieldFlyer> g_FieldFlyers;
std::vector<SFieldPetal> g_FieldPetals;
SBoardSprite g_LargeFlyerSprites[kLargeFlyerFrames];
SBoardSprite g_SmallFlyerSprite;
SBoardSprite g_PetalSprites[kPetalFrames];

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

bool FirstUpdateOfFrame()
{
    return g_UpdateIndex == 0;
}

// The screen point is passed as a pointer into the caller's record, which is why the draw
// functions take flyers and petals by non-const reference.
bool DrawDecoration(const SBoardSprite& sprite, const SVector3& position, const float scale[3],
                    const float colour[4], int32_t screenPoint[2])
{
    SSpriteDraw draw = Board_SpriteDraw(position, colour, scale);
    draw.cull = true;
    draw.screenPoint = screenPoint;
    return Board_DrawSprite(sprite, draw);
}

} // namespace

void Board_LoadFlyerTextures()
{
    // Files count from 1 and frames from 0: index 0 loads tinker0001, index 3 loads tinker0004.
    // The fixed zeros leave room for one digit, so this naming holds up to nine frames.
    for (int i = 0; i < kLargeFlyerFrames; ++i)
        Board_LoadSprite(g_LargeFlyerSprites[i], "qzaadd/tinker000" + std::to_string(i + 1), 512.0f);
    Board_LoadSprite(g_SmallFlyerSprite, "qzaadd/gyroball0001", 128.0f);
}

void Board_ReleaseFlyerTextures()
{
    for (SBoardSprite& sprite : g_LargeFlyerSprites)
        Board_ReleaseSprite(sprite);
    Board_ReleaseSprite(g_SmallFlyerSprite);
}

void Board_LoadPetalTextures()
{
    for (int i = 0; i < kPetalFrames; ++i) {
        char path[64];
        // The number is padded to two digits: index 0 gives sakuraPetal0001, index 20 gives
        // sakuraPetal0021.
        std::snprintf(path, sizeof path, "animation/sakuraPetal00%02d", i + 1);
        Board_LoadSprite(g_PetalSprites[i], path, 64.0f);
    }
}

void Board_ReleasePetalTextures()
{
    for (SBoardSprite& sprite : g_PetalSprites)
        Board_ReleaseSprite(sprite);
}

// Builds a record at the left edge without adding it to the list. Heading keeps its default 0, so
// the update's cosine is 1 and its sine 0, and the flight is straight along x.
SFieldFlyer Board_InitFlyer(int kind)
{
    SFieldFlyer f;
    f.kind = kind;
    f.frame = View_DrawRandomFloat(0.0f, 3.0f);
    f.speed = View_DrawRandomFloat(0.0f, 5.0f) + 2.5f;
    f.position.x = View_DrawRandomFloat(-1700.0f, -1500.0f);
    f.position.y = View_DrawRandomFloat(-1000.0f, 1000.0f);
    f.position.z = 1.0f;
    float s = kind == 0 ? View_DrawRandomFloat(0.5f, 0.75f) : View_DrawRandomFloat(0.2f, 0.5f);
    f.scale[0] = f.scale[1] = f.scale[2] = s;
    return f;
}

// Adds one batch and restarts the timer. The advance is a share of 3000 units along x: 0.45 moves
// a start between -1700 and -1500 to between -350 and -150.
void Board_SpawnFlyers(float advance, float spread)
{
    auto append = [&](int kind) {
        SFieldFlyer f = Board_InitFlyer(kind);
        f.position.x += advance * 3000.0f;
        f.position.y += View_DrawRandomFloat(-spread, spread);
        g_FieldFlyers.push_back(f);
    };
    int n = View_DrawRandomInt(2, 4);
    for (int i = 0; i < n; ++i)
        append(1);
    // A single value out of about a hundred brings a large flyer, so it stays a rare sight.
    if (View_DrawRandomInt(0, 100) == 5)
        append(0);
    // The list is drawn front to back, so ascending scale puts larger flyers over smaller ones.
    // The stable sort keeps equal scales in their order when a batch joins, and erasing keeps the
    // order too, so sorting is needed just here.
    std::stable_sort(g_FieldFlyers.begin(), g_FieldFlyers.end(),
                     [](const SFieldFlyer& a, const SFieldFlyer& b) { return a.scale[0] < b.scale[0]; });
    // The update takes off half the speed factor each time, so at factor 1 this wait lasts about
    // 18 to 28 updates.
    g_DecorationSpawnTimer = View_DrawRandomFloat(9.0f, 14.0f);
}

void Board_ResetFlyerLayer()
{
    g_FieldFlyers.clear();
    // Twenty batches with advances from 0 to 0.45 populate the left part of the field at once.
    for (int i = 0; i < 10; ++i) {
        Board_SpawnFlyers(float(i) * 0.05f, 800.0f);
        Board_SpawnFlyers(float(i) * 0.05f, 800.0f);
    }
    // Replaces the wait set by the last batch, so the next update with a positive speed factor
    // spawns again.
    g_DecorationSpawnTimer = 0.0f;
}

void Board_UpdateFlyerLayer()
{
    if (!FirstUpdateOfFrame())
        return;
    float f = Text_GetAnimationSpeedFactor();
    g_DecorationSpawnTimer -= f * 0.5f;
    if (g_DecorationSpawnTimer < 0.0f)
        Board_SpawnFlyers(0.0f, 0.0f);
    for (size_t i = 0; i < g_FieldFlyers.size();) {
        SFieldFlyer& flyer = g_FieldFlyers[i];
        // Erasing moves the next flyer into slot i, so the index must stay where it is; advancing
        // it would skip that flyer for this update.
        if (flyer.position.x > 1500.0f) {
            g_FieldFlyers.erase(g_FieldFlyers.begin() + long(i));
            continue;
        }
        flyer.frame += f * 0.25f;
        if (flyer.frame >= float(kLargeFlyerFrames))
            flyer.frame = 0.0f;
        // Scale also slows the motion, which makes small flyers look farther away: speed 4, scale
        // 0.5 and factor 1 give 6.5 units.
        float step = flyer.speed * 3.25f * f * flyer.scale[0];
        flyer.position.x += std::cos(flyer.heading) * step;
        flyer.position.y += std::sin(flyer.heading) * step;
        ++i;
    }
}

// A fractional frame is cut down to an index, so 3.9 shows frame 3. A kind other than 0 or 1 draws
// nothing.
void Board_DrawFlyer(SFieldFlyer& flyer)
{
    const SBoardSprite* sprite = nullptr;
    if (flyer.kind == 0) {
        int frame = std::clamp(int(flyer.frame), 0, kLargeFlyerFrames - 1);
        sprite = &g_LargeFlyerSprites[frame];
    } else if (flyer.kind == 1) {
        sprite = &g_SmallFlyerSprite;
    }
    if (sprite)
        DrawDecoration(*sprite, flyer.position, flyer.scale, flyer.colour, flyer.screenPoint);
}

void Board_DrawFlyerLayer()
{
    for (SFieldFlyer& flyer : g_FieldFlyers)
        Board_DrawFlyer(flyer);
}

// Builds a petal at the low end of y with a target beyond the high end. The caller adds its own
// offsets and then steers, because the bearing to the target depends on the final position.
SFieldPetal Board_InitPetal()
{
    SFieldPetal p;
    p.frame = float(View_DrawRandomInt(0, 20));
    p.heading = View_DrawRandomFloat(280.0f, 350.0f) * kDegreesToRadians;
    p.speed = View_DrawRandomFloat(0.0f, 1.0f) + 0.5f;
    p.position.x = View_DrawRandomFloat(-100.0f, 100.0f);
    p.position.y = View_DrawRandomFloat(-1700.0f, -1500.0f);
    p.position.z = 1.0f;
    p.target[0] = View_DrawRandomFloat(-100.0f, 400.0f);
    p.target[1] = View_DrawRandomFloat(1500.0f, 1700.0f);
    p.maxAlpha = View_DrawRandomFloat(0.75f, 1.0f);
    float s = float(View_DrawRandomInt(2, 4)) / 10.0f;
    p.scale[0] = p.scale[1] = p.scale[2] = s;
    p.colour[0] = 0.75f;
    p.age = 0;
    return p;
}

// The turn limit is in radians, like the heading: 0.6 when a petal is created, but 0.0005 times
// the speed factor in an update.
void Board_SteerPetal(SFieldPetal& petal, float maxTurn)
{
    float goal = std::atan2(petal.target[1] - petal.position.y, petal.target[0] - petal.position.x);
    Game_TurnAngleTowards(petal.heading, goal, maxTurn);
}

void Board_ResetPetalLayer()
{
    g_FieldPetals.clear();
    g_DecorationSpawnTimer = 0.0f;
    // Each petal starts 90 units farther along y than the one before, so the fall is already under
    // way. The last few lie beyond 1500 and are dropped by the first update that moves petals.
    for (int i = 0; i < 40; ++i) {
        SFieldPetal p = Board_InitPetal();
        p.position.y += float(i) * 90.0f;
        p.position.x += View_DrawRandomFloat(-600.0f, 600.0f);
        Board_SteerPetal(p, 0.6f);
        g_FieldPetals.push_back(p);
    }
}

void Board_UpdatePetal(SFieldPetal& petal)
{
    float f = Text_GetAnimationSpeedFactor();
    // Fades in a step per update (the last step may pass the maximum).
    if (petal.colour[0] < petal.maxAlpha)
        petal.colour[0] += f * 0.05f;
    // At speed factor 1 the 21 frames take about 105 updates before the cycle restarts.
    petal.frame += f * 0.2f;
    if (petal.frame >= float(kPetalFrames))
        petal.frame = 0.0f;
    Board_SteerPetal(petal, f * 0.0005f);
    float step = petal.speed * 3.25f * f * petal.scale[0];
    petal.position.x += std::sin(petal.heading) * step;
    petal.position.y += std::cos(petal.heading) * step;
    ++petal.age;
}

void Board_UpdatePetalLayer()
{
    float f = Text_GetAnimationSpeedFactor();
    // The timer and the spawning run on every call; removal and motion wait for the first update
    // of the frame. At the petal limit the timer keeps falling, so a new petal appears on the next
    // call after a place becomes free.
    g_DecorationSpawnTimer -= f * g_FrameDeltaMs;
    if (int(g_FieldPetals.size()) < kPetalLimit && g_DecorationSpawnTimer <= 0.0f) {
        SFieldPetal p = Board_InitPetal();
        p.position.y += View_DrawRandomFloat(0.0f, 0.1f) * 3000.0f;
        p.position.x += View_DrawRandomFloat(-600.0f, 600.0f);
        Board_SteerPetal(p, 0.6f);
        g_FieldPetals.push_back(p);
        g_DecorationSpawnTimer = View_DrawRandomFloat(150.0f, 300.0f);
    }
    if (!FirstUpdateOfFrame())
        return;
    for (size_t i = 0; i < g_FieldPetals.size();) {
        SFieldPetal& petal = g_FieldPetals[i];
        // There is no test for the low edges of x and y, so the age limit removes petals that
        // drift out there.
        if (petal.position.y > 1500.0f || petal.position.x > 1500.0f || petal.age > 5000) {
            g_FieldPetals.erase(g_FieldPetals.begin() + long(i));
            continue;
        }
        Board_UpdatePetal(petal);
        ++i;
    }
}

void Board_DrawPetal(SFieldPetal& petal)
{
    int frame = std::clamp(int(petal.frame), 0, kPetalFrames - 1);
    DrawDecoration(g_PetalSprites[frame], petal.position, petal.scale, petal.colour,
                   petal.screenPoint);
}

void Board_DrawPetalLayer()
{
    for (SFieldPetal& petal : g_FieldPetals)
        Board_DrawPetal(petal);
}
