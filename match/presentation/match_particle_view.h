// Effect particles as the match asks for them: kinds 1 to 14 (not 5) at a board point, owned by a
// player, with the kind's three size and speed values and its extra word.
// match/effect_particles.h holds them, matchview/effect_particles_draw.h draws them.
#pragma once

#include <cstdint>

#include "engine/graphics/vector_math.h"

class IMatchParticleView {
public:
    virtual ~IMatchParticleView() = default;
    virtual void SpawnParticle(int32_t kind, int32_t startAge, int32_t owner, const SVector3& point, float angle,
                               float p1, float p2, float p3, int32_t p4) = 0;
};

// The installed particle view, or the null one (which records each call).
IMatchParticleView& Match_ParticleView();
// nullptr puts the null one back.
void Match_InstallParticleView(IMatchParticleView* view);
