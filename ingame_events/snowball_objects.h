// The board objects of a snowball fight: the flying snowball, the splash where it lands on the
// ground, the burst where it hits a unit and the snow chunks both scatter. They live in the match's
// object pool (match/state/match_object_pool.h), which updates and draws them and deletes the
// finished ones. Their pictures are shared per kind, loaded with the Christmas-2018 graphics; a
// missing picture draws nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"

class CTexture;

class CQZAGameObject_Snowball : public CQZAGameObject_Movable {
public:
    CQZAGameObject_Snowball(std::vector<int32_t> throwers, int32_t targetPanel, const SVector3& start,
                            const SVector3& end, float speed, float acceleration, float arc);
    void Update() override;
    void Draw() override;

    std::vector<int32_t> GetThrowers() const { return m_Throwers; }
    int32_t GetTargetIndex() const { return m_TargetPanel; }
    const float* GetScreenPosition() const { return m_ScreenPos; }
    bool HasLanded() const { return m_Landed != 0; }
    // A new flight from where the ball is now, for new throwers (a reflected ball).
    void Redirect(std::vector<int32_t> throwers, int32_t targetPanel, const SVector3& end, float speed,
                  float acceleration, float arc);
    float GetAngle() const { return transform.rotation.y; }
    float GetAlpha() const { return m_Colour[0]; }

    static void LoadGraphics();
    static void ReleaseGraphics();
    // The ball picture (the THROW button's icon and the snow counter show it too).
    static CTexture* GetTexture();

private:
    std::vector<int32_t> m_Throwers;
    int32_t m_TargetPanel;
    float m_Colour[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    float m_Size = 2.6f;
    float m_Arc;
    float m_FlightTime;
    float m_ScreenPos[2] = {0.0f, 0.0f};
    float m_EndScreenPos[2] = {0.0f, 0.0f};
    SVector3 m_Previous = Board_Vector(0.0f, 0.0f, 0.0f);
    uint8_t m_Landed = 0;
};

class CQZAGameObject_SnowballGroundHit : public CQZAGameObject_Animatable {
public:
    CQZAGameObject_SnowballGroundHit(const SVector3& position, float angle);
    void Update() override;
    void Draw() override;
    bool ChunksSpawned() const { return m_ChunksSpawned != 0; }
    float GetElapsed() const { return elapsed; }

    static void LoadGraphics();
    static void ReleaseGraphics();

private:
    float m_Inner[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    float m_Outer[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    uint8_t m_ChunksSpawned = 0;
};

class CQZAGameObject_SnowballHit : public CQZAGameObject_Animatable {
public:
    explicit CQZAGameObject_SnowballHit(const SVector3& position);
    void Update() override;
    void Draw() override;
    bool ChunksSpawned() const { return m_ChunksSpawned != 0; }

    static void LoadGraphics();
    static void ReleaseGraphics();

private:
    int32_t m_Variant;
    float m_CoreSize = 2.0f, m_RingSize = 1.0f, m_BurstSize = 1.0f;
    float m_CoreAngle = 0.0f, m_RingAngle = 0.0f, m_BurstAngle = 0.0f;
    float m_Core[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_Ring[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_Burst[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_TextSize;
    float m_TextAngle;
    float m_Text[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    SVector3 m_TextPos;
    uint8_t m_ChunksSpawned = 0;
};

class CQZAGameObject_SnowballChunk : public CQZAGameObject_Movable {
public:
    CQZAGameObject_SnowballChunk(const SVector3& start, const SVector3& end, float speed, float acceleration);
    void Update() override;
    void Draw() override;

    static void LoadGraphics();
    static void ReleaseGraphics();

private:
    int32_t m_Variant;
    float m_Colour[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    float m_FlightTime;
};

// Scatters 5..10 chunks round a point, each to a length drawn in [shortest, longest].
void Evt_ScatterSnowChunks(const SVector3& at, float shortest, float longest);
