// Small 2-D objects some hyper-card effects animate over the board: snow dust and snowflakes, a
// present box that rises, opens and lets hearts float up; and the flying vegetables of the healing
// meal, which circle their start point and then fly in an arc to a player's unit. Their owners
// create them, update them once per match update, draw them once per frame and delete them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "frontend/ui/basic_sprite.h"

class CTexture;

// A sprite of the texture with its pivot at its middle, at scale 0, at (x, y) on the screen: the
// start of each of these objects.
CBasicSprite View_MakeCentredSprite(CTexture* texture, float x, float y);

class CHyperObject {
public:
    // Keeps a copy of the sprite.
    explicit CHyperObject(const CBasicSprite& sprite);
    virtual ~CHyperObject() = default;
    CHyperObject(const CHyperObject&) = delete;
    CHyperObject& operator=(const CHyperObject&) = delete;

    virtual void Update() {}
    // The sprite; nothing when it has no picture.
    virtual void Draw();

    CBasicSprite* Sprite() { return sprite.get(); }
    const CBasicSprite* Sprite() const { return sprite.get(); }

    std::unique_ptr<CBasicSprite> sprite;
    int32_t alpha = 255;
    float spin = 0.0f; // degrees
    float timer = 0.0f;
};

class CChristsmasherSnowdust : public CHyperObject {
public:
    explicit CChristsmasherSnowdust(const CBasicSprite& sprite) : CHyperObject(sprite) {}
    // Turns, grows to twice its size and fades from 500 ms of frame time on.
    void Update() override;

    float direction = 0.0f;
};

class CChristsmasherSnowflake : public CHyperObject {
public:
    // Its direction: rand() mod 360 taken as radians.
    explicit CChristsmasherSnowflake(const CBasicSprite& sprite);
    // Drifts along its direction, turns, grows to full size and fades from 500 ms on.
    void Update() override;

    float direction = 0.0f;
};

class CWonderRoverHeart : public CHyperObject {
public:
    // Starts at scale 0 with a small sideways drift.
    explicit CWonderRoverHeart(const CBasicSprite& sprite);
    // Grows, fades by one step and floats up; its timer counts seconds.
    void Update() override;

    float startDrift = 0.0f;
    float scale = 0.0f;
    float driftSpeed = 0.0f;
};

class CWonderRoverPresent : public CHyperObject {
public:
    enum : int32_t { kWaiting = -1, kRising = 0, kOpening = 1, kHearts = 2 };

    // The box sprite; |count| x 3 hearts to let out. The lid takes g_PresentLidTexture.
    CWonderRoverPresent(const CBasicSprite& box, int32_t count);
    void Update() override;
    // The box, the lid, then every heart.
    void Draw() override;

    bool IsReady() const { return ready != 0; }
    bool IsFinished() const { return finished != 0; }
    void Open() { state = kOpening; }
    void Rise() { state = kRising; }

    int32_t state = kRising;
    int32_t heartsLeft = 0;
    uint8_t finished = 0;
    uint8_t ready = 0;
    float lidAngle = 0.0f; // degrees
    float grow = 0.0f;     // 0 to 1
    float rise = 0.0f;     // 0 to -2
    float lidShift = 0.0f; // 0 to 0.25
    std::unique_ptr<CBasicSprite> lid;
    std::vector<std::unique_ptr<CWonderRoverHeart>> hearts;
};

// One vegetable of the healing meal.
struct SFlyingItem {
    int32_t modelIndex = 0; // into g_VeggiePlanes: 0..2 whole, 3..5 cut
    SVector3 position{};
    uint8_t flying = 0;
    SVector3 target{};
    SVector3 start{}; // also the centre of the circling
    float angle = 0.0f; // degrees
    int32_t radius = 10;
    int32_t targetPlayer = -1;
    float speed = 0.0f;
    float t = 0.0f;
    SVector3 offset{};
    float dx = 0.0f, dy = 0.0f;
    uint8_t big = 0;  // cut: drawn as three pieces at half size
    uint8_t done = 0;
    float duration = 200.0f;
    float acceleration = 0.01f;
    float arcHeight = 300.0f;
};

void View_InitFlyingItem(SFlyingItem& item, int32_t modelIndex, const SVector3& start, float angle,
                         int32_t targetPlayer);
// The cut model: model index + 3, drawn as three pieces.
void View_SelectTowerModel(SFlyingItem& item);
void View_DrawTowerModel(const SFlyingItem& item);
// Aims at the target player's unit (z 47); nothing for an invalid player.
void View_StartArcFlight(SFlyingItem& item);
void View_StepArcFlight(SFlyingItem& item);
