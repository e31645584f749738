// Pickup sprites as the match asks for them: stars, chocolate chips and snow pieces that burst out
// of a screen point and fly to their owner's corner of the heads-up display (kind 100) or side of
// the battle screen (300), or fall off the screen (200). matchview/pickup_sprites.h shows them.
//
// A pickup's burst (its size, growth, heading and speed) is drawn from the match's generator
// g_Random when the match asks for it, shown or not, so that a match draws the same numbers with a
// window and without one: Match_SpawnPickup draws it and hands it to the view.
#pragma once

#include <cstdint>

constexpr int32_t kPickupToCorner = 100;
constexpr int32_t kPickupFall = 200;
constexpr int32_t kPickupToBattleSide = 300;

// Item types: 0 star, 1..6 chocolate chips 0..5, 7 and 8 snow 0 and 1.
struct SPickupSpawn {
    int32_t motion = 0;
    int32_t owner = -1;
    float x = 0.0f, y = 0.0f; // screen pixels
    int32_t itemType = 0;
    float scale = 0.0f;
    float size = 0.0f;    // base half-size
    float heading = 0.0f; // radians, screen axes (y down)
    float speed = 0.0f;   // pixels per update
};

class IMatchPickupView {
public:
    virtual ~IMatchPickupView() = default;
    virtual void SpawnPickup(const SPickupSpawn& spawn) = 0;
};

// The installed pickup view, or the null one (which records each call).
IMatchPickupView& Match_PickupView();
// nullptr puts the null one back.
void Match_InstallPickupView(IMatchPickupView* view);

// The burst of a new pickup: a star starts at scale 0.5 with a size of 20 to 40, an item at 0.05 to
// 0.08 with 32 to 64; one flying to a corner or side sets off in any direction at 7.5 to 12.5, a
// falling one upwards at 10 to 15; any other motion only ages (no heading or speed is drawn).
SPickupSpawn Match_RollPickupSpawn(int32_t motion, int32_t owner, float x, float y, int32_t itemType);
// Draws the burst and hands the pickup to the pickup view.
void Match_SpawnPickup(int32_t motion, int32_t owner, float x, float y, int32_t itemType);
