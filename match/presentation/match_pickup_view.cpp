/*
 * Rolls a pickup's burst from the random generator and hands the finished record to the installed
 * view, or to a null view that records it. The roll comes first, so the same numbers are used up
 * whichever view is installed.
 */
#include "match/presentation/match_pickup_view.h"

#include "engine/random.h"
#include "match/presentation/presentation_calls.h"

namespace {

constexpr float kPi = 3.14159265f;

class CNullPickupView final : public IMatchPickupView {
public:
    void SpawnPickup(const SPickupSpawn& s) override
    {
        // The floats are recorded in the order x, y, scale, size, heading, speed.
        Match_RecordPresentationCall({EPresentationCall::Pickup,
                                      {s.motion, s.owner, s.itemType},
                                      {s.x, s.y, s.scale, s.size, s.heading, s.speed},
                                      {}});
    }
};

CNullPickupView g_NullPickupView;
IMatchPickupView* g_InstalledPickupView = nullptr;

} // namespace

IMatchPickupView& Match_PickupView()
{
    return g_InstalledPickupView ? *g_InstalledPickupView : g_NullPickupView;
}

void Match_InstallPickupView(IMatchPickupView* view)
{
    g_InstalledPickupView = view;
}

SPickupSpawn Match_RollPickupSpawn(int32_t motion, int32_t owner, float x, float y, int32_t itemType)
{
    SPickupSpawn s;
    s.motion = motion;
    s.owner = owner;
    s.x = x;
    s.y = y;
    s.itemType = itemType;
    // A star's scale is fixed and uses no draw, so a star flying to a corner takes three random
    // numbers and any other item four.
    if (itemType == 0) {
        s.scale = 0.5f;
        s.size = Eng_RandomFloat(20.0f, 40.0f);
    } else {
        s.scale = Eng_RandomFloat(0.05f, 0.08f);
        s.size = Eng_RandomFloat(32.0f, 64.0f);
    }
    if (motion == kPickupToCorner || motion == kPickupToBattleSide) {
        s.heading = Eng_RandomFloat(-kPi, kPi);
        s.speed = 7.5f + Eng_RandomFloat(0.0f, 5.0f);
    } else if (motion == kPickupFall) {
        // With y pointing down, headings from -pi to 0 point upwards; -pi/2 is straight up.
        s.heading = Eng_RandomFloat(-kPi, 0.0f);
        s.speed = 10.0f + Eng_RandomFloat(0.0f, 5.0f);
    }
    // Under any other motion, heading and speed keep their default of 0.
    return s;
}

void Match_SpawnPickup(int32_t motion, int32_t owner, float x, float y, int32_t itemType)
{
    Match_PickupView().SpawnPickup(Match_RollPickupSpawn(motion, owner, x, y, itemType));
}
