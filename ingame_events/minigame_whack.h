// The barrel whack minigame (launcher game 3): eight barrels in two rows, characters popping up
// for a moment; for 20 seconds the player hits them with a hammer pointer. The host scores 100, a
// bomb costs a quarter of the score (the big bomb half, and it knocks down every other character
// that is up) and counts a mistake. Score and mistakes decide the prize's class.
//
// The kind schedule comes from the game's generator reseeded from the launch seed (the same on
// every machine); the controlling machine sends every hit and a final record (kind 48,
// ingame_events/whack_message.h), which the others replay 1.5 s behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "ingame_events/stage_band.h"
#include "ingame_events/whack_message.h"
#include "match/state/minigame_base.h"

class CTexture;

// The pictures: the barrel (front left, back right), the mistakes label, a star and an explosion.
extern CTexture* g_WhackBarrelTexture;
extern CTexture* g_WhackMistakesTexture;
extern CTexture* g_WhackStarTexture;
extern CTexture* g_WhackExplosionTexture;
// Loaded with the match's effect graphics, released at the match's end (which also gives the
// default mouse pointer back).
void Minigame_LoadWhackGraphics();
void Minigame_ReleaseWhackGraphics();

// The 90 character kinds of a game: 30 hosts (0), 15 bombs (1), 15 big bombs (2) shuffled with the
// generator, then 30 generator draws 0..2.
std::vector<int32_t> Minigame_BuildWhackSchedule(SRandomGenerator& rng);
// The delay table's entry for an appearance (seconds).
float Minigame_WhackDelay(int32_t appearance);
// The prize class of a round's result: 0 good, 1 bad, 2 neutral, or 3 the encounter (outcome 0)
// for a perfect round with an opponent.
int32_t Minigame_WhackPrizeClass(int32_t score, int32_t mistakes, bool opponent);
// The score after a bomb of the kind hits it (integer loss: a quarter, half for the big bomb).
int32_t Minigame_WhackScoreAfterBomb(int32_t score, int32_t kind);

struct SWhackBarrel {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float wobble = 0.0f;
    uint8_t hit = 0;
    int32_t kind = 0;
    float time = 0.0f;
    uint32_t colour = 0xFFFFFFFFu;
    int32_t state = 1; // 0 up, 1 rising, 2 sinking
    float scaleX = 0.0f, scaleY = 0.0f;

    bool IsUp() const { return !hit && time >= 0.0f; }
    bool Hit();
    bool Contains(float px, float py) const;
    int32_t GetScoreDivisor() const { return kind == 1 ? 4 : 2; }
};

struct SWhackEffect {
    int32_t kind = 0; // 0 star, 1 bomb spark, 2 explosion
    float age = 0.0f;
    float gravity = 0.0f;
    uint8_t active = 0;
    float velocity[2] = {0.0f, 0.0f};
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f; // the engine's 16-bit angle units (65536 a turn): starts at the launch angle's number
    float size = 64.0f;
    float scale = 1.5f;
    uint32_t colour = 0xFFFFFFFFu;

    void Launch(float px, float py, float angle, int32_t effectKind);
    void Update(float seconds);
};

enum EWhackPhase : int32_t {
    WHACK_INTRO = 0,
    WHACK_DELAY = 1,
    WHACK_PLAY = 2,
    WHACK_RESULT = 3,
};

class CMinigame_WhackBombo : public CMinigame_Base {
public:
    CMinigame_WhackBombo();
    ~CMinigame_WhackBombo() override = default;
    void HandleInput(const SInputState& input) override { CMinigame_Base::HandleInput(input); }
    void Start() override;
    void Update() override;
    void Draw() override;

    void HitBarrel(int32_t barrel, int32_t kind, bool send);
    // With type -1 the prize comes from the score and the mistakes; then the outcome is applied.
    void ApplyPrize(int32_t type, int32_t outcomeClass);
    void FinishRound();
    void ReceiveHits();
    // A decoded record as it arrives: the final one kept, a late hit only its score and mistakes,
    // the others queued for their replay (at most kWhackMaxHitRecords).
    void TakeRecord(const SWhackHitRecord& record);
    // The computer's hand for the frame: true with the aim point when it strikes.
    bool ChooseComputerHit(float dt, float& x, float& y);
    int32_t ControllerKind() const;

    int32_t m_SpeedLevel = 1;
    int32_t m_Score = 0;
    std::vector<SWhackBarrel> m_Barrels;
    std::vector<SWhackEffect> m_Effects;
    size_t m_NextEffect = 0;
    std::vector<int32_t> m_Schedule;
    size_t m_ScheduleIndex = 0;
    int32_t m_Appearances = 0;
    std::vector<SWhackHitRecord> m_ReceivedHits;
    SWhackHitRecord m_Final;
    uint8_t m_FinalReceived = 0;
    uint8_t m_FinalApplied = 0;
    uint8_t m_Finished = 0;
    int32_t m_Mistakes = 0;
    int32_t m_DisplayedScore = 0;
    std::string m_ScoreText = "0";
    float m_ShakeTime = 0.0f;
    float m_CheerTime = 0.0f;
    int32_t m_ComputerBombs = 0;
    float m_ComputerClock = 0.0f;
    int32_t m_OutcomeType = -1;
    int32_t m_OutcomeClass = -1;
    SStageBand m_Band;

private:
    int32_t NextKind();
    void OpenPlay();
    void Advance(SWhackBarrel& barrel, float t);
    SWhackEffect& TakeEffect();
    void UpdateScoreDisplay(float seconds);
    void DrawNumber(const std::string& text, int ox, int oy, bool centred, uint32_t colour) const;
    void DrawBarrel(const SWhackBarrel& barrel) const;
};
