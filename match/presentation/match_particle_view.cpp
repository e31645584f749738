/*
 * Routes particle requests to the installed view, or to a null view that records them and shows
 * nothing. The choice is made on each call, so a view can be swapped at any time.
 */
#include "match/presentation/match_particle_view.h"

#include "match/presentation/presentation_calls.h"

namespace {

class CNullParticleView final : public IMatchParticleView {
public:
    void SpawnParticle(int32_t kind, int32_t startAge, int32_t owner, const SVector3& point, float angle, float p1,
                       float p2, float p3, int32_t p4) override
    {
        // The integer p4 is recorded fourth, right after owner, and not beside p1 to p3, which
        // follow the angle among the floats.
        Match_RecordPresentationCall({EPresentationCall::Particle,
                                      {kind, startAge, owner, p4},
                                      {point.x, point.y, point.z, angle, p1, p2, p3},
                                      {}});
    }
};

CNullParticleView g_NullParticleView;
IMatchParticleView* g_InstalledParticleView = nullptr;

} // namespace

IMatchParticleView& Match_ParticleView()
{
    return g_InstalledParticleView ? *g_InstalledParticleView : g_NullParticleView;
}

void Match_InstallParticleView(IMatchParticleView* view)
{
    g_InstalledParticleView = view;
}
