// The fireworks party item's effect: a rocket rises from the user's unit for 3.5 s, then bursts
// into twenty sparks on curved, falling trails in the item's colour that fade over 6 s. Drawn in
// screen space, anchored to the unit's board position (it follows camera moves and zoom).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"

class CTexture;

// A colour of the variant (0 red, 1 green, 2 blue, other amber) with alpha a.
uint32_t Evt_FireworksColour(int32_t alpha, int32_t variant);

// What the effect asks of the match view: the camera's zoom (1 without a view) and the screen
// place of a board position.
struct SFireworksView {
    float (*zoom)() = nullptr;
    bool (*project)(const SVector3& world, float out[2]) = nullptr;
};
void Evt_SetFireworksView(const SFireworksView& view);

struct SFireworksTrailPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    uint32_t colour = 0;
};

class CFWParticle {
public:
    void Init(float angle, int32_t variant);
    void BuildTrail(float t, float dx, float dy, float anchorX, float anchorY, float k);
    void Draw(bool paused) const;

    float angle = 0.0f;
    float speedFactor = 0.0f;
    float trailLength = 20.0f;
    float anchorX = 0.0f, anchorY = 0.0f;
    int32_t variant = 0;
    std::vector<SFireworksTrailPoint> trail;
};

enum EFireworksState : int32_t {
    FIREWORKS_RISING = 0,
    FIREWORKS_BURST = 1,
    FIREWORKS_IDLE = 2,
};

class CFireworks {
public:
    void Launch(int32_t player, int32_t variant, float angle);
    void SpreadSparks();
    // One update (dt ms).
    void Update(float dt);
    void Draw(bool paused) const;

    float elapsed = 0.0f;
    float angle = 0.0f;
    int32_t state = FIREWORKS_IDLE;
    int32_t variant = 0;
    SVector3 origin{};
    std::vector<CFWParticle> sparks;
    // The rocket and the glow as the update leaves them.
    float rocketX = 0.0f, rocketY = 0.0f, rocketScale = 0.25f, rocketRotation = 0.0f;
    uint32_t rocketColour = 0;
    float glowX = 0.0f, glowY = 0.0f, glowScale = 0.5f;
    uint32_t glowColour = 0;
};

// The rocket (cookingtimeveggie1), the glow and the spark pictures.
void Evt_LoadFireworksGraphics();
void Evt_ReleaseFireworksGraphics();
