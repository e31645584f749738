// Effect particles: explosions, smoke, sparks, rings, auras and confetti on the board. One list for
// the match, spawned by sequences, card effects, in-match events and co-op bosses, moved once per
// match update and drawn in three layers (4 in the board pass, then 3 and 2 in the later passes).
// The list and its update are the match's: sequences measure on a live particle (the shock ring
// and the flower bloom hit what their ring reaches), and a growing aura starts its unit's motion.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/vector_math.h"

class CQZAGameObject_StarCloud;

// 64 bytes, fields in this order.
struct SEffectParticle {
    int32_t kind = 0;     // 1..14
    int32_t state = 100;
    int32_t age = 0;      // updates lived; a negative start delays the particle
    int32_t frameAge = 0; // displayed frames lived
    float clock = 0.0f;   // start age + 0.01 per update
    int32_t owner = -1;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float angle = 0.0f;   // radians (degrees for kind 12)
    float scale = 0.0f;
    float limit = 0.0f;
    float alpha = 0.0f;   // 0..1
    float speed = 0.0f;
    int32_t extra = 0;    // the sheet row of kind 3
    int32_t oneShot = 0;
};
static_assert(sizeof(SEffectParticle) == 64);

// The live particles in spawn order, and those spawned by the update pass, which join the live
// list at the end of the pass.
extern std::vector<SEffectParticle> g_EffectParticles;
extern std::vector<SEffectParticle> g_PendingEffectParticles;

// Appends a particle with the kind's use of p1..p4 (scale, limit, alpha, speed, extra). Kinds 0,
// 5 and above 14 are ignored.
void View_SpawnEffectParticle(int kind, int startAge, int owner, const SVector3& point, float angle,
                              float p1, float p2, float p3, int p4);
void View_UpdateEffectParticles();
// Their draw is matchview's (matchview/effect_particles_draw.h).
// The index of the last live particle of the kind, -1 when there is none.
int View_FindEffectParticle(int kind);
void View_ClearEffectParticles();
std::unique_ptr<CQZAGameObject_StarCloud> View_MakeStarCloud(const SVector3& position, int lifetime,
                                                             int least, int most);

// The frame age at which a confetti burst (kind 13) has shown its last frame for as long as the
// others and is taken out.
constexpr int kConfettiEndFrameAge = 54;
