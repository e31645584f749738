// The roulette minigame (launcher game 2): a wheel of 4, 6 or 8 prize segments spins between the
// player's portrait and the host; the player stops it with a click (a computer after a second,
// anyone after eight), the wheel slows down and the segment under the leaf at the top is the
// outcome. The wheel's layout and speed profile come from the game's generator reseeded from the
// launch seed, so every machine builds the same wheel; the machine that runs the player sends the
// stop and the final angle (kind 47, ingame_events/roulette_message.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "ingame_events/stage_band.h"
#include "match/state/minigame_base.h"

class CTexture;

// The pictures: the pointer leaf, the disc and for each wheel size (4, 6, 8) thirteen segment
// icons (outcome types 0..6 use 00..06, types 8..13 use 07..12).
extern CTexture* g_RouletteLeafTexture;
extern CTexture* g_RouletteDiscTexture;
extern CTexture* g_RouletteSegmentTextures[3][13];
// Loaded with the match's effect graphics, released at the match's end.
void Evt_LoadRouletteTextures();
void Evt_ReleaseRouletteTextures();

// The outcome types of the bad set (3, 4, 5, 6, 10).
bool Minigame_IsRouletteBadOutcome(int32_t type);
// The icon index of an outcome type (0..6 -> 0..6, 8..13 -> 7..12; -1 for 7 and the rest).
int32_t Minigame_RouletteIconOfOutcome(int32_t type);

class CMinigame_Roulette_Wheel {
public:
    virtual ~CMinigame_Roulette_Wheel() = default;

    // Builds the wheel for a requested count (drawn 5..8 by the caller: 5 makes 4 segments, 7
    // fails). False when the count does not divide 360.
    bool Build(int32_t requested, bool allowOpponent);
    // The next segment's outcome over the ones placed so far.
    int32_t PickOutcome(bool allowOpponent, bool special);
    void SetTargetSpeed(float speed, float ms);
    // One frame of motion (dt in ms): the angle moves by the speed, the ramp runs.
    void Move(float dt);
    void SelectUnderPointer();
    void UpdateBlink(float dt);
    void Draw(bool resultPhase) const;

    SRandomGenerator* rng = nullptr;
    int32_t selected = -1;
    std::vector<int32_t> outcomes;
    uint8_t blink = 1;
    int32_t goodQuota = 3;
    int32_t badQuota = 1;
    int32_t segmentCount = 4;
    float angle = 0.0f;
    float speed = 0.0f;
    float targetSpeed = 0.0f;
    float rate = 0.0f;
    float rampTime = 0.0f;
    int32_t layout = 0;
    float clock = 0.0f;
    int32_t result = -1;
    int32_t radius = 150;
};

// The phases of a game.
enum ERoulettePhase : int32_t {
    ROULETTE_INTRO = 0,
    ROULETTE_SPIN_UP = 1,
    ROULETTE_SPINNING = 2,
    ROULETTE_SLOWING = 3,
    ROULETTE_RESULT = 4,
};

class CMinigame_Roulette : public CMinigame_Base {
public:
    CMinigame_Roulette();
    ~CMinigame_Roulette() override = default;
    void Start() override;
    void Update() override;
    void Draw() override;

    // Phase 2: whether the player stops the wheel this frame (a machine that replays takes the
    // stop from a received message).
    void CheckStop();
    int32_t ControllerKind() const;

    int32_t m_FrameCounter = 0;
    int32_t m_EndFrame = 0;
    int32_t m_StopFrame = 0;
    CMinigame_Roulette_Wheel m_Wheel;
    int32_t m_SpeedProfile = 0;
    // Per speed profile 0..2: the full speed (degrees per frame) and the time to slow from it to
    // rest (ms).
    int32_t m_SpinSpeeds[3] = {4, 6, 9};
    float m_RampDownTimes[3] = {3000.0f, 2500.0f, 2000.0f};
    uint8_t m_Flipped = 0;
    int32_t m_LastCountdown = 8;
    int32_t m_Countdown = 8;
    int32_t m_PortraitWidth = 192;
    uint8_t m_StopKnown = 0;
    uint8_t m_FinalAngleKnown = 0;
    int32_t m_OutcomeType = -1;
    int32_t m_OutcomeClass = -1;
    SStageBand m_Band;

private:
    void BeginSpin();
    void SendAngle(int32_t stopFrame);
};
