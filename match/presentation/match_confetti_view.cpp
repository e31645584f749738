/*
 * Rolls the stars of a confetti shower and hands them to the installed view, or to a null view
 * that records the call. The rolling happens before the view is involved, so the random numbers
 * used do not depend on which view is installed.
 */
#include "match/presentation/match_confetti_view.h"

#include <cstdlib>

#include "engine/random.h"
#include "match/presentation/presentation_calls.h"

namespace {

constexpr float kPi = 3.14159265f;

class CNullConfettiView final : public IMatchConfettiView {
public:
    void ShowStarConfetti(const std::vector<SStarConfetti>& stars) override
    {
        // Only the number of stars is recorded, not their values.
        Match_RecordPresentationCall({EPresentationCall::StarConfetti, {int32_t(stars.size())}, {}, {}});
    }
};

CNullConfettiView g_NullConfettiView;
IMatchConfettiView* g_InstalledConfettiView = nullptr;

} // namespace

IMatchConfettiView& Match_ConfettiView()
{
    return g_InstalledConfettiView ? *g_InstalledConfettiView : g_NullConfettiView;
}

void Match_InstallConfettiView(IMatchConfettiView* view)
{
    // The pointer is not owned: the view must outlive its use here or be taken out with nullptr.
    g_InstalledConfettiView = view;
}

std::vector<SStarConfetti> Match_RollStarConfetti(int32_t n)
{
    std::vector<SStarConfetti> stars;
    for (int32_t i = 0; i < n; ++i) {
        SStarConfetti c;
        // Each draw is a statement of its own, which fixes the order; moving, adding or dropping
        // one changes the numbers that later draws get.
        c.picture = std::rand() % kStarConfettiPictures;
        c.roll = Eng_RandomFloat(-kPi, kPi);
        c.yaw = Eng_RandomFloat(-kPi, kPi);
        c.pitch = Eng_RandomFloat(-kPi, kPi);
        c.vx = Eng_RandomFloat(-1.0f, 1.0f);
        c.vy = Eng_RandomFloat(-1.0f, 1.0f);
        c.vz = -Eng_RandomFloat(1.0f, 2.0f);
        c.x = Eng_RandomFloat(-500.0f, 500.0f);
        c.y = Eng_RandomFloat(-500.0f, 500.0f);
        c.z = 300.0f + Eng_RandomFloat(0.0f, 1000.0f);
        stars.push_back(c);
    }
    return stars;
}

void Match_SpawnStarConfetti(int32_t n)
{
    Match_ConfettiView().ShowStarConfetti(Match_RollStarConfetti(n));
}
