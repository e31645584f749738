/*
 * Keeps the live effect particles in one list and advances them on every update until their kind's
 * end condition removes them. View_SpawnEffectParticle fills a particle by kind and appends it to
 * that list; View_UpdateEffectParticles steps those whose start delay is over, closes the gaps and
 * then takes in the pending list. Particles created by a step go to the pending list, so their own
 * first step comes in the next update. A negative age is the delay, counted up to 0.
 */
#include "match/effect_particles.h"

#include <algorithm>
#include <cmath>

#include "board/game_object.h"
#include "board/star_cloud.h"
#include "engine/draw_random.h"
#include "engine/random.h"
#include "match/state/match_object_pool.h"
#include "match/state/unit_motions.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

std::vector<SEffectParticle> g_EffectParticles;
std::vector<SEffectParticle> g_PendingEffectParticles;

namespace {

constexpr float kPi = 3.14159265f;

// True on one update per frame: with 4 updates per frame, at counters 0, 4 and 8. The floor of 1
// avoids a modulo by zero.
bool IsFrameUpdate()
{
    const int perFrame = g_UpdatesPerFrame < 1 ? 1 : g_UpdatesPerFrame;
    return g_UpdateCounter % perFrame == 0;
}

// Sets the fields common to all kinds; scale, limit, alpha, speed and extra are left to the
// caller.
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
    const float a = View_DrawRandomFloat(-kPi, kPi);
    // d is 60 to 120, and the division by 4 below puts the puff 15 to 30 away from the column in
    // the y-z plane.
    const float d = 60.0f + View_DrawRandomFloat(0.0f, 60.0f);
    SEffectParticle p = Make(2, 0, -1,
                             Board_Vector(column.x, column.y + d * std::cos(a) / 4.0f,
                                        column.z + d * std::sin(a) / 4.0f),
                             a - kPi + kPi / 4.0f);
    p.scale = View_DrawRandomFloat(0.9f, 1.1f);
    p.limit = 2.0f;
    p.alpha = 1.0f;
    g_PendingEffectParticles.push_back(p);
}

void SpawnTrail(const SEffectParticle& emitter)
{
    SEffectParticle p =
        Make(5, 0, -1, Board_Vector(emitter.x, emitter.y, emitter.z), View_DrawRandomFloat(-kPi, kPi));
    p.scale = 0.8f;
    p.limit = 1.4f;
    p.alpha = 1.0f;
    g_PendingEffectParticles.push_back(p);
}

// Kind 7: star clouds around the ring from -pi to pi, pi/4 apart while young, pi/16 later.
void SpawnRingClouds(const SEffectParticle& ring)
{
    // With a ring made every 40 updates, ages 0, 40 and 80 take the coarse spacing and 120 onwards
    // the fine one.
    const int steps = ring.age <= 80 ? 8 : 32;
    for (int k = 0; k <= steps; ++k) {
        const float a = -kPi + 2.0f * kPi * float(k) / float(steps);
        const SVector3 at = Board_Vector(ring.x + 28.0f * ring.scale * std::cos(a),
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
        if (p.age < 480) {
            // While growing, the spin slows as scale nears limit, and scale is held there once
            // reached.
            p.scale += View_DrawRandomFloat(0.003f, 0.012f);
            if (p.scale < p.limit)
                p.angle += (p.limit - p.scale) / 10.0f;
            else
                p.scale = p.limit;
            // Within 0.2 of full size, a puff leaves on each even age. oneShot lets the sound and
            // the owner's motion start once, at the first such age divisible by 10.
            if (p.scale >= p.limit - 0.2f && p.age % 2 == 0) {
                SpawnPuff(p);
                if (p.age % 10 == 0 && p.oneShot == 0) {
                    p.oneShot = 1;
                    Snd_PlayEffect(39);
                    if (Match_IsValidPlayerIndex(p.owner))
                        Match_SetPlayerMotion(p.owner, p.kind == 1 ? 5 : 8, 380, 1.0f, 1.0f, 1.0f,
                                              1.0f);
                }
            }
        } else {
            // From age 480 it shrinks and fades; an alpha of 1 lasts about 50 to 200 updates,
            // depending on the draws.
            p.scale -= View_DrawRandomFloat(0.005f, 0.02f);
            p.angle += float(p.age - 480) * 0.001f;
            p.alpha -= View_DrawRandomFloat(0.005f, 0.02f);
        }
        p.angle += 0.001f;
        return p.age >= 480 && p.alpha <= 0.0f;
    }
    case 2:
        p.alpha -= 0.05f;
        return p.alpha <= 0.0f;
    case 3:
        p.scale += p.scale < 0.8f ? 0.004f : 0.0015f;
        p.scale = std::min(p.scale, p.limit);
        if (p.age >= 51)
            p.alpha -= 0.005f;
        p.angle = View_DrawRandomFloat(-kPi, kPi);
        return p.alpha <= 0.0f;
    case 4:
        p.x += std::cos(p.angle) * p.speed;
        p.y += std::sin(p.angle) * p.speed;
        // Started at age 0, it leaves 14 trail particles, at ages 0 to 78.
        if (p.age % 6 == 0)
            SpawnTrail(p);
        return p.age >= 80;
    case 5:
        p.scale = std::min(p.scale + 0.00375f, p.limit);
        p.alpha -= 0.0025f;
        // Ends by age, not alpha: starting from 1, about 0.04 is left by then.
        return p.age >= 384;
    case 6:
    case 7:
        // Speed itself rises, so growth accelerates: over 100 updates this adds about 0.1 to scale
        // beyond what the starting speed gives.
        p.speed += 0.00002f;
        p.scale += p.speed;
        p.alpha -= 0.001f;
        if (p.kind == 7 && p.age % 40 == 0)
            SpawnRingClouds(p);
        return p.alpha <= 0.0f;
    case 8:
        p.speed += 0.00003f;
        p.scale += p.speed;
        // Fades in, then out: from alpha 0 it reaches 0.32 after 80 updates and is gone about 32
        // updates later.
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
        // Follows its owner while the index is valid and otherwise stays where it was.
        if (Match_IsValidPlayerIndex(p.owner)) {
            const SVector3 at = Match_GetPlayerBoardPos(p.owner);
            p.x = at.x;
            p.y = at.y;
            p.z = at.z;
        }
        // Overrides the spawned alpha for the first 100 updates; the value then holds until age
        // 800 and fades in about 20.
        if (p.age < 100)
            p.alpha = 1.0f;
        if (p.age > 800)
            p.alpha -= 0.05f;
        return p.age > 800 && p.alpha <= 0.0f;
    case 12:
        // Fades per frame, not per update, so alpha 1 lasts about 13 frames whatever
        // g_UpdatesPerFrame is.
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
        return true;
    }
}

} // namespace

void View_SpawnEffectParticle(int kind, int startAge, int owner, const SVector3& point, float angle,
                              float p1, float p2, float p3, int p4)
{
    // Kind 5 is refused here because SpawnTrail makes it. For the accepted kinds p1 is the
    // starting scale, except for 1 and 11, which start at 0 and take p1 as their limit.
    if (kind <= 0 || kind == 5 || kind > 14)
        return;
    SEffectParticle p = Make(kind, startAge, owner, point, angle);
    switch (kind) {
    case 1:
    case 11:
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
    // Most updates have no particle at all.
    if (g_EffectParticles.empty() && g_PendingEffectParticles.empty())
        return;
    const bool frame = IsFrameUpdate();
    size_t out = 0;
    // Steps a copy and writes survivors back at out, which never passes i, so the order is kept
    // without a second list.
    for (size_t i = 0; i < g_EffectParticles.size(); ++i) {
        SEffectParticle p = g_EffectParticles[i];
        bool removed = false;
        // A start age of -3 waits three updates and takes its first step in the fourth.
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
    // Appended after the resize, which would otherwise cut them off.
    g_EffectParticles.insert(g_EffectParticles.end(), g_PendingEffectParticles.begin(),
                             g_PendingEffectParticles.end());
    g_PendingEffectParticles.clear();
}

// Searches from the back, so the last match in the list wins. The index holds only until an update
// or a clear changes the list; pending particles are not found.
int View_FindEffectParticle(int kind)
{
    for (size_t i = g_EffectParticles.size(); i-- > 0;)
        if (g_EffectParticles[i].kind == kind)
            return int(i);
    return -1;
}

void View_ClearEffectParticles()
{
    g_EffectParticles.clear();
    // The pending ones must go too, or the next update would bring them in.
    g_PendingEffectParticles.clear();
}

std::unique_ptr<CQZAGameObject_StarCloud> View_MakeStarCloud(const SVector3& position, int lifetime,
                                                             int least, int most)
{
    return std::make_unique<CQZAGameObject_StarCloud>(position, lifetime, least, most);
}
