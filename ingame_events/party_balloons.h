// The balloons and the rain cloud of the party items: per-player timers that refuse a second use
// while a bunch or a cloud is up over the player's unit (35 s and 33 s, on the user's machine),
// and the objects themselves, handed to the player's record, which updates and draws them with
// the other objects it carries.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "engine/random.h"
#include "ingame_events/party_item_message.h"

class CModel;
class CTexture;

constexpr float kBalloonTimerMs = 35000.0f;
constexpr float kCloudTimerMs = 33000.0f;

void Evt_ResetBalloonTimers();
void Evt_ResetCloudTimers();
// Once per frame: each timer runs down by dt, not below 0.
void Evt_UpdateBalloonTimers(float dt);
void Evt_UpdateCloudTimers(float dt);
bool Evt_IsBalloonUp(int32_t player);
bool Evt_IsCloudUp(int32_t player);
float Evt_GetBalloonTimer(int32_t player);
float Evt_GetCloudTimer(int32_t player);

// A valid player's record: a new object over its unit, handed to the player's record, and its
// timer set.
void Evt_ApplyBalloonRecord(const SPartyItemRecord& record);
void Evt_ApplyCloudRecord(const SPartyItemRecord& record);

// The shared plane and the pictures of each kind (four balloon colours; the cloud and its drop).
void Evt_LoadBalloonGraphics();
void Evt_ReleaseBalloonGraphics();
void Evt_LoadCloudGraphics();
void Evt_ReleaseCloudGraphics();

// A bunch of three balloons over a unit: it follows the unit for 30 s, then rises away fading for
// 3 s and is finished. Every machine picks the same colours (a generator seeded from the chapter,
// the player and its stars).
class CBalloon : public CQZAGameObject_Movable {
public:
    enum : int32_t { Following = 0, Leaving = 1, Finished = 3 };
    struct SBalloon {
        SVector3 offset{};
        int32_t image = 0;
    };
    void Init(int32_t player, int32_t variant);
    void Update() override;
    void Draw() override;

    int32_t m_Player = 0;
    int32_t m_State = Finished;
    int32_t m_Variant = 0;
    float m_Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // alpha first
    std::vector<SBalloon> m_Balloons;
    SRandomGenerator m_Rng;

    float Elapsed() const { return elapsed; }
    const SVector3& Position() const { return transform.position; }
};

// A small rain cloud over a unit for 30 s: it fades in over ten seconds, wobbles, flashes now and
// then, and drops fall from it one after another (the first at once, the last after 9 s), each
// starting again once 100 units below; over its last second it fades out.
class CCloud : public CQZAGameObject_Movable {
public:
    enum : int32_t { Shown = 0, Finished = 2 };
    struct SPart {
        SVector3 offset{};
        SVector3 velocity{};
        SVector3 scale{};
        int32_t turn = 0; // degrees about the plane's y axis
        float delay = 0.0f;
        uint8_t isDrop = 0;
        int32_t image = 0;
    };
    static constexpr int kDrops = 19;
    void Init(int32_t player, int32_t variant);
    void Update() override;
    void Draw() override;

    int32_t m_Player = 0;
    float m_Flash = 0.0f;
    float m_NextFlash = 0.0f;
    int32_t m_State = Finished;
    int32_t m_Variant = 0;
    float m_Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // alpha first
    std::vector<SPart> m_Parts;

    float Elapsed() const { return elapsed; }
    const SVector3& Position() const { return transform.position; }
    const SVector3& Wobble() const { return transform.scale; }
};
