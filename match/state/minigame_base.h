// A minigame as the match holds and runs it: the fourteen virtual operations the match update and
// the launcher call (its intro titles, phase clock, outcome, set-up, input, update, draw, abort)
// and the state every minigame keeps. The in-match events (ingame_events/) build the four
// minigames on it; the match state holds them (match_state.h). Each game embeds its own backdrop
// band (SStageBand, ingame_events/stage_band.h), which this layer cannot see.
#pragma once

#include <cstdint>

#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "shell/base/input_records.h"

class CTexture;
class CMinigame_Base;

// The six intro title images (names ending in title00 .. title05): 00 and 01 the shared intro
// titles, 02 the memory match, 03 the roulette, 04 the card shuffle, 05 the barrel whack. Filled by
// the minigames' texture loader (Evt_LoadMinigameTitleTextures); a null slot draws nothing.
constexpr int kMinigameTitleTextures = 6;
extern CTexture* g_MinigameTitleTextures[kMinigameTitleTextures];

// The classes of the fourteen outcome types: 0 good, 1 bad, 2 neutral; any other type -1.
int32_t Minigame_GetOutcomeClass(int32_t type);

// What ApplyOutcome does to the match beyond the base's own fields (stars, healing, statuses,
// cards, panels, popups, voices), returning the final class (an outcome that could not be applied
// turns neutral): the in-match events install it (Evt_ApplyMinigameOutcome,
// ingame_events/minigame_outcome.h). Until then an outcome keeps its class and changes only the
// base's fields.
using MinigameOutcomeRule = int32_t (*)(CMinigame_Base& game, int32_t type, int32_t outcomeClass);
void Minigame_SetOutcomeRule(MinigameOutcomeRule rule);

// One animated intro image: kind 0 pops in (the game's own title), kind 1 slides in from the left
// and squashes away, kind 2 drops in from the top, swells and fades.
struct SMinigameTitle {
    int32_t kind = 0;
    int32_t state = 0;
    float delay = 0.0f; // ms; while positive the element only counts it down
    CRect source;       // (0, 0, 511, 255)
    CRect dest;
    int32_t offsetLeft = 0, offsetTop = 0, offsetRight = 0, offsetBottom = 0;
    CTexture** texture = nullptr; // a slot of g_MinigameTitleTextures
    int32_t x = 0, y = 0;
    int32_t targetX = 0, targetY = 0;
    float rotation = 0.0f; // degrees, stays 0
    float angle = 0.0f;    // the animation's angle, degrees
    float alpha = 1.0f;
    float targetAlpha = 1.0f;

    SMinigameTitle();
    // One frame of the animation (dt: the frame's duration in ms), then the rectangle again.
    void Update(float dt);
    // Only while the centre is within 256 x 128 of the screen.
    void Draw() const;
    // The destination rectangle from the position, the offsets and the image at 75 % of the UI
    // scale.
    void ComputeRect();
};

// The snapshot of the input a game reads: cursor and the two buttons' codes (3 = pressed this
// frame), filled by HandleInput and cleared at the end of each Update.
struct SMinigameInput {
    int32_t x = 0;
    int32_t y = 0;
    int32_t left = 0;
    int32_t right = 0;
    int32_t spare[16] = {};
};

class CMinigame_Base {
public:
    CMinigame_Base();

    // 0, 1: the intro titles; the games call UpdateTitles from their Update during their intro.
    virtual void DrawTitles();
    virtual void UpdateTitles();
    // 2: phase, clock 0.01, duration.
    virtual void SetPhase(int32_t phase, float duration);
    // 3: the intro's length in ms (3500 after StartIntro, 2000 after ApplyOutcome).
    virtual float GetTitleTime() const { return m_TitleTime; }
    // 4: applies outcome type (0..13) of the given class to the player (the installed rule), sets
    // the expressions from the class and the title time to 2000.
    virtual void ApplyOutcome(int32_t type, int32_t outcomeClass);
    // 5.
    virtual ~CMinigame_Base() = default;
    // 6: a run's parameters; reseeds the game's generator, then draws the hand slot outcome 6
    // takes and the bomb count of outcome 8 from it.
    virtual void Setup(int32_t player, int32_t panel, uint16_t seed, int32_t destination, int32_t hyperCard,
                       int32_t opponent);
    // 7 .. 9.
    virtual bool IsRunning() const { return m_Running != 0; }
    virtual void Abort() { m_Running = 0; }
    virtual bool IsAwaitingChoice() const { return m_AwaitingChoice != 0; }
    // 10: while running, the cursor and the buttons pressed this frame into the snapshot.
    virtual void HandleInput(const SInputState& input);
    // 11 .. 13: each game's own (Start sets running).
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;

    // Awaiting no choice, the titles set for the game's title image (2..5) and the time 3500.
    void StartIntro(int32_t titleIndex);

    float m_TitleTime = 0.0f;
    SMinigameTitle m_Titles[3];
    uint8_t m_SecondTitleGo = 0;
    uint8_t m_Running = 0;
    int32_t m_Player = -1;
    float m_TotalTime = 0.0f;
    int32_t m_Phase = 0;
    float m_PhaseDuration = 0.0f;
    float m_PhaseClock = 0.0f;
    SMinigameInput m_Input;
    int32_t m_HostX = 0, m_HostY = 0;
    int32_t m_HostPose = 0;
    int32_t m_PortraitX = 0, m_PortraitY = 0;
    int32_t m_PortraitExpression = 0;
    SRandomGenerator m_Rng;
    uint8_t m_AwaitingChoice = 0;
    int32_t m_Panel = -1;
    int32_t m_HandCardIndex = -1;
    int32_t m_BombCount = 1;
    int32_t m_Destination = -1;
    int32_t m_HyperCard = 0;
    int32_t m_Opponent = -1;
};
