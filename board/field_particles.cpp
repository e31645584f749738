/*
 * Runs a decoration made of three shared lists: drifting stars, the spheres they drop and the
 * bubbles some of them release. Board_ResetFieldParticles sets the mode and fills the field; from
 * then on Board_UpdateFieldParticles spawns, moves and erases, and Board_DrawFieldParticles shows
 * the result. Spheres and bubbles are made here from a star and copy what they need, so they live
 * on after it is erased. The countdown g_DecorationSpawnTimer is not defined here, but the reset,
 * each spawn and each counted update write it.
 */
#include "board/field_particles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/field_flyers.h"
#include "engine/draw_random.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"

int32_t g_FieldParticleMode = 0;
std::vector<SFieldStar> g_FieldStars;
std::vector<SFieldTrailSphere> g_FieldTrailSpheres;
std::vector<SFieldBubble> g_FieldBubbles;
SBoardSprite g_StarSprites[kStarKinds];
SBoardSprite g_SphereSprites[kSphereKinds];
SBoardSprite g_BubbleSphere;
SBoardSprite g_BubblePlane;



namespace {

constexpr float kPi = 3.14159265358979323846f;

// The heading is in radians and comes from the x and y differences alone; z plays no part.
void TurnTowards(float& heading, const SVector3& from, const SVector3& to, float maxTurn)
{
    Game_TurnAngleTowards(heading, std::atan2(to.y - from.y, to.x - from.x), maxTurn);
}

// Takes off one full turn at most, so the angle stays below 360 only while spin * f is under 360.
// A negative spin would not be wrapped.
void Spin(float& angle, float spin, float f)
{
    angle += spin * f;
    if (angle >= 360.0f)
        angle -= 360.0f;
}

// A speed of 5 with f = 1 moves the position 1 unit along the heading.
void Advance(SVector3& position, float heading, float speed, float f)
{
    float step = speed * 0.2f * f;
    position.x += std::cos(heading) * step;
    position.y += std::sin(heading) * step;
}

void SetUniformScale(float scale[3], float s)
{
    scale[0] = scale[1] = scale[2] = s;
}

} // namespace

void Board_LoadParticleTextures()
{
    // The index is appended to a name that already ends in 0, so kind 7 loads "qzaadd/star07".
    for (int i = 0; i < kStarKinds; ++i)
        Board_LoadSprite(g_StarSprites[i], "qzaadd/star0" + std::to_string(i), 64.0f);
    for (int i = 0; i < kSphereKinds; ++i)
        Board_LoadSprite(g_SphereSprites[i], "qzaadd/sphere0" + std::to_string(i), 128.0f);
    Board_LoadSphereSprite(g_BubbleSphere, "system/title_bubble2", 48.0f, 20, 20);
    Board_LoadSprite(g_BubblePlane, "system/title_bubble", 100.0f);
}

void Board_ReleaseParticleTextures()
{
    for (SBoardSprite& s : g_StarSprites)
        Board_ReleaseSprite(s);
    for (SBoardSprite& s : g_SphereSprites)
        Board_ReleaseSprite(s);
    Board_ReleaseSprite(g_BubbleSphere);
    Board_ReleaseSprite(g_BubblePlane);
}

bool Board_IsSpecialStar(const SFieldStar& star)
{
    return star.kind == 6 || star.kind == 7;
}

// Makes a star at the left with its goal at the right. The ordinary values are drawn first; a star
// that turns out special then has its kind, angle, spin, scale and trail overwritten, but keeps
// its heading, speed, position and goal.
SFieldStar Board_InitFieldStar(int sizeClass)
{
    SFieldStar s;
    s.kind = View_DrawRandomInt(0, 5);
    // nextTrail is compared with the star's age, so a drawn value is the age after which the first
    // sphere appears.
    s.nextTrail = View_DrawRandomInt(0, 1000) < 160 ? View_DrawRandomFloat(1000.0f, 4000.0f) : 0.0f;
    s.heading = View_DrawRandomFloat(-kPi / 2.0f, kPi / 2.0f);
    s.speed = View_DrawRandomFloat(0.0f, 5.0f) + 2.5f;
    s.position.x = View_DrawRandomFloat(-1700.0f, -1500.0f);
    s.position.y = View_DrawRandomFloat(-100.0f, 100.0f);
    s.position.z = 1.0f;
    s.target.x = View_DrawRandomFloat(1500.0f, 1700.0f);
    s.target.y = View_DrawRandomFloat(-100.0f, 400.0f);
    s.target.z = 1.0f;
    SetUniformScale(s.scale, sizeClass == 0 ? View_DrawRandomFloat(0.4f, 1.1f) : View_DrawRandomFloat(0.9f, 2.0f));
    s.angle = View_DrawRandomFloat(0.0f, 360.0f);
    if (View_DrawRandomInt(0, 1000) > 600) {
        float a = View_DrawRandomFloat(0.2f, 1.0f);
        float b = View_DrawRandomFloat(0.2f, 0.6f);
        // Small stars tend to spin faster: with a = 1 and b = 0.6, scale 0.4 gives 1.6 + 0.6 = 2.2
        // degrees, scale 2.0 only 0.6. No scale drawn above exceeds 2.0, so the factor does not
        // turn negative.
        s.spin = a * (2.0f - s.scale[0]) + b;
    } else {
        s.spin = 0.0f;
    }
    // One value out of about three thousand hits, so special stars are rare except in mode 2,
    // where a second draw makes them common.
    bool special = View_DrawRandomInt(1000, 4000) == 3000;
    if (!special && g_FieldParticleMode == 2)
        special = View_DrawRandomInt(0, 100) > 40;
    if (special) {
        s.kind = View_DrawRandomInt(6, 7);
        s.angle = View_DrawRandomFloat(0.0f, 45.0f);
        s.spin = 0.0f;
        SetUniformScale(s.scale, View_DrawRandomFloat(0.5f, 1.1f));
        s.nextTrail = View_DrawRandomFloat(1000.0f, 1200.0f);
    }
    return s;
}

// advance is the share of a 3000 unit crossing already covered, spread shifts each star up or
// down, and turn bounds a first turn towards the goal. All zeros give a fresh group at the left.
void Board_SpawnFieldStars(float advance, float spread, float turn)
{
    auto append = [&](int sizeClass) {
        SFieldStar s = Board_InitFieldStar(sizeClass);
        s.position.x += advance * 3000.0f;
        s.position.y += View_DrawRandomFloat(-spread, spread);
        // Must follow the shift of the position, because the direction to the goal is measured
        // from there.
        if (turn > 0.0f)
            TurnTowards(s.heading, s.position, s.target, turn);
        g_FieldStars.push_back(s);
    };
    int n = View_DrawRandomInt(2, 4);
    for (int i = 0; i < n; ++i)
        append(0);
    int m = View_DrawRandomInt(1, 2);
    for (int i = 0; i < m; ++i)
        append(1);
    // The timer falls by f * 0.5 per update, so 18 to 28 lasts 36 to 56 units of f.
    g_DecorationSpawnTimer = View_DrawRandomFloat(18.0f, 28.0f);
}

void Board_ResetFieldParticles(int32_t mode)
{
    g_FieldStars.clear();
    g_FieldTrailSpheres.clear();
    g_FieldBubbles.clear();
    g_FieldParticleMode = mode;
    // Starts with a populated field: twenty columns 150 units apart, four groups in each. The last
    // column is shifted by 0.95 * 3000 = 2850, which puts its stars at x 1150 to 1350, still short
    // of the 1500 beyond which stars are erased.
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 4; ++k)
            Board_SpawnFieldStars(float(i) * 0.05f, 800.0f, 0.6f);
    // Cleared last, since every spawn above set it. The first counted update with a positive f
    // then brings a new group.
    g_DecorationSpawnTimer = 0.0f;
}

void Board_UpdateFieldStar(SFieldStar& star, float f)
{
    Spin(star.angle, star.spin, f);
    star.age += f;
    TurnTowards(star.heading, star.position, star.target, f * 0.0005f);
    Advance(star.position, star.heading, star.speed, f);
}

SFieldTrailSphere Board_InitTrailSphere(const SFieldStar& star)
{
    SFieldTrailSphere t;
    // Six sphere pictures serve eight star kinds, so kinds 6 and 7 use picture 0; their own
    // numbers would lie outside g_SphereSprites.
    t.kind = Board_IsSpecialStar(star) ? 0 : star.kind;
    t.heading = star.heading;
    t.speed = star.speed;
    t.position = star.position;
    t.target = star.target;
    t.spin = star.spin;
    t.angle = star.angle;
    t.growth = star.scale[0] * 0.006f + View_DrawRandomFloat(0.001f, 0.004f);
    SetUniformScale(t.scale, star.scale[0] * 0.1f + View_DrawRandomFloat(0.2f, 0.3f));
    return t;
}

void Board_UpdateTrailSphere(SFieldTrailSphere& sphere, float f)
{
    // Falls from 1 to 0 in 200 units of f; at 0 or below the sphere is erased by
    // Board_UpdateFieldParticles.
    sphere.colour[0] -= f * 0.005f;
    for (float& axis : sphere.scale)
        axis += sphere.growth * f;
    Spin(sphere.angle, sphere.spin, f);
    // Not scaled by f, so the slowing depends on the number of updates: after 35 of them about
    // half the spin is left.
    sphere.spin *= 0.98f;
    TurnTowards(sphere.heading, sphere.position, sphere.target, f * 0.0005f);
    Advance(sphere.position, sphere.heading, sphere.speed, f);
}

SFieldBubble Board_InitBubble(const SFieldStar& star)
{
    SFieldBubble b;
    b.age = 0.0f;
    b.position = star.position;
    SetUniformScale(b.scale, View_DrawRandomFloat(0.1f, 0.2f));
    b.angleX = View_DrawRandomFloat(-kPi, kPi);
    b.angleZ = View_DrawRandomFloat(-kPi, kPi);
    b.spinX = View_DrawRandomFloat(1.0f, 2.5f) * 0.005f;
    b.spinZ = View_DrawRandomFloat(1.0f, 2.5f) * 0.005f;
    b.rise = View_DrawRandomFloat(0.0f, 2.0f) + 0.25f;
    return b;
}

void Board_UpdateBubble(SFieldBubble& bubble, float f)
{
    // Grows a step per update until half size; rises and turns by fixed steps.
    if (bubble.scale[0] < 0.5f)
        for (float& axis : bubble.scale)
            axis += f * 0.005f;
    bubble.position.y -= bubble.rise;
    bubble.angleX += bubble.spinX;
    if (bubble.angleX > 2.0f * kPi)
        bubble.angleX -= 2.0f * kPi;
    bubble.angleZ += bubble.spinZ;
    if (bubble.angleZ > 2.0f * kPi)
        bubble.angleZ -= 2.0f * kPi;
    bubble.age += f;
    // The bubble holds its colour for 500 units of f and fades over 200 more, so it lasts about
    // 700.
    if (bubble.age > 500.0f)
        bubble.colour[0] -= f * 0.005f;
}

void Board_UpdateFieldParticles()
{
    // Only the update with index 0 counts; the others leave the lists and the spawn timer alone.
    if (g_UpdateIndex != 0)
        return;
    float f = Text_GetAnimationSpeedFactor();
    g_DecorationSpawnTimer -= f * 0.5f;
    if (g_DecorationSpawnTimer < 0.0f)
        Board_SpawnFieldStars(0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < g_FieldStars.size();) {
        // The reference stays valid while the trail code runs, because that appends only to the
        // other two vectors.
        SFieldStar& star = g_FieldStars[i];
        if (star.nextTrail > 0.0f && star.age > star.nextTrail) {
            g_FieldTrailSpheres.push_back(Board_InitTrailSphere(star));
            bool special = Board_IsSpecialStar(star);
            // Counted on from the old threshold, not from the age. Special stars drop spheres far
            // more often than ordinary ones, except in mode 2, where they keep the ordinary pace.
            star.nextTrail += !special || g_FieldParticleMode == 2 ? View_DrawRandomFloat(200.0f, 2000.0f)
                                                                   : View_DrawRandomFloat(20.0f, 100.0f);
            if (special && g_FieldParticleMode == 1)
                g_FieldBubbles.push_back(Board_InitBubble(star));
        }
        // The age limit removes slow stars that have not crossed yet. After an erase the next star
        // sits at index i, so i must not advance.
        if (star.position.x > 1500.0f || star.age > 7000.0f) {
            g_FieldStars.erase(g_FieldStars.begin() + long(i));
            continue;
        }
        Board_UpdateFieldStar(star, f);
        ++i;
    }
    for (size_t i = 0; i < g_FieldTrailSpheres.size();) {
        if (g_FieldTrailSpheres[i].colour[0] <= 0.0f) {
            g_FieldTrailSpheres.erase(g_FieldTrailSpheres.begin() + long(i));
            continue;
        }
        Board_UpdateTrailSphere(g_FieldTrailSpheres[i], f);
        ++i;
    }
    for (size_t i = 0; i < g_FieldBubbles.size();) {
        if (g_FieldBubbles[i].colour[0] <= 0.0f) {
            g_FieldBubbles.erase(g_FieldBubbles.begin() + long(i));
            continue;
        }
        Board_UpdateBubble(g_FieldBubbles[i], f);
        ++i;
    }
}

void Board_DrawFieldStar(SFieldStar& star)
{
    if (star.kind < 0 || star.kind >= kStarKinds)
        return;
    SSpriteDraw draw = Board_SpriteDraw(star.position, star.colour, star.scale);
    draw.rotateY = true;
    draw.rotationYDegrees = int(star.angle) % 360;
    draw.cull = true;
    // Refers to the star's own array, so the star has to stay in place until the sprite is drawn.
    draw.screenPoint = star.screenPoint;
    Board_DrawSprite(g_StarSprites[star.kind], draw);
}

void Board_DrawTrailSphere(const SFieldTrailSphere& sphere)
{
    if (sphere.kind < 0 || sphere.kind >= kSphereKinds)
        return;
    SSpriteDraw draw = Board_SpriteDraw(sphere.position, sphere.colour, sphere.scale);
    draw.rotateY = true;
    draw.rotationYDegrees = int(sphere.angle) % 360;
    Board_DrawSprite(g_SphereSprites[sphere.kind], draw);
}

void Board_DrawBubble(const SFieldBubble& bubble)
{
    // Both settings cover the sphere and the plane drawn over it at the same position. They are
    // set back at the end, or they would carry over to the next thing drawn.
    Board_SetBlendMode(2);
    Board_SetDepthTest(false);
    SSpriteDraw sphere = Board_SpriteDraw(bubble.position, bubble.colour, bubble.scale);
    sphere.tilt = false;
    sphere.rotateXZ = true;
    sphere.rotationX = bubble.angleX;
    sphere.rotationZ = bubble.angleZ;
    Board_DrawSprite(g_BubbleSphere, sphere);
    Board_DrawSprite(g_BubblePlane, Board_SpriteDraw(bubble.position, bubble.colour, bubble.scale));
    Board_SetBlendMode(1);
    Board_SetDepthTest(true);
}

void Board_DrawFieldParticles()
{
    for (SFieldStar& star : g_FieldStars)
        Board_DrawFieldStar(star);
    for (const SFieldTrailSphere& sphere : g_FieldTrailSpheres)
        Board_DrawTrailSphere(sphere);
    for (const SFieldBubble& bubble : g_FieldBubbles)
        Board_DrawBubble(bubble);
}
