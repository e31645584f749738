// The card shuffle minigame (launcher game 0): four to six prize cards dealt face up in a row,
// turned face down and shuffled by a planned sequence of card moves; the player points at one card
// and picks it, the picked card is turned up and its prize is the game's outcome.
//
// The machine that controls the player (a person here or a computer run here) plans the shuffle
// (Minigame_PlanShuffle) and decides the pick; every other machine replays the plan and the
// pointer and pick messages (kind 45, ingame_events/card_shuffle_message.h). The faces come from
// the game's generator reseeded from the launch seed, so they match on every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "ingame_events/minigame_card_shuffle_plan.h"
#include "ingame_events/stage_band.h"
#include "match/state/game_packet.h"
#include "match/state/minigame_base.h"

// The outcome type of a face (1..13) and its class (0 good, 1 bad, 2 neutral); -1 otherwise.
int32_t Minigame_GetCardShuffleOutcome(int32_t face);
int32_t Minigame_GetCardShuffleOutcomeClass(int32_t face);
// The face a deal roll gives: a roll (1..100) below 20 takes entry `index` (0..5) of faces 8..13,
// any other entry `index` of faces 1..6.
int32_t Minigame_CardShuffleFaceOfRoll(int roll, int index);
// The index of the first of the highest values (ties keep the earlier card); -1 for none.
int32_t Minigame_FindBestCard(const std::vector<int32_t>& values);

// One card of the row.
class CMinigame_CardShuffle_Card {
public:
    virtual ~CMinigame_CardShuffle_Card() = default;
    // Back when flip is below 0, else the face; the width follows |flip|; a shadow first, then
    // the card, both turned by the rotation; highlighted through the screen tint shader.
    void Draw(bool highlight) const;

    int32_t face = 1;
    std::vector<SCardShuffleMove> moves; // consumed from the front during the shuffle
    uint8_t moving = 0;
    int32_t slot = 0;
    float duration = 1000.0f;
    float elapsed = 0.01f;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float startPosition[3] = {0.0f, 0.0f, 0.0f};
    float targetPosition[3] = {0.0f, 0.0f, 0.0f};
    float distance = 0.0f;
    float direction[3] = {0.0f, 0.0f, 0.0f};
    float arcHeight = 0.0f;
    float rotation = 0.0f, rotationStart = 0.0f, rotationTarget = 0.0f;
    float scale = 0.9f, scaleStart = 0.9f, scaleSwing = 0.0f;
    float flip = 1.0f;
    float delay = 0.0f;
};

// True when b's scale is greater than a's (draw order: ascending scale).
bool Minigame_CompareCardScale(const CMinigame_CardShuffle_Card& a, const CMinigame_CardShuffle_Card& b);

// The phases of a game.
enum ECardShufflePhase : int32_t {
    SHUFFLE_INTRO = 0,
    SHUFFLE_DEAL = 1,
    SHUFFLE_SHOW = 2,
    SHUFFLE_TURN_DOWN = 3,
    SHUFFLE_PAUSE = 4,
    SHUFFLE_SHUFFLE = 5,
    SHUFFLE_PICK = 6,
    SHUFFLE_REVEAL = 7,
    SHUFFLE_END = 8,
};

// In-match message channel of the minigames' own choices.
constexpr int kMinigameMessageChannel = 70;

class CMinigame_CardShuffle : public CMinigame_Base {
public:
    // The band is built at once (a screen not set up yet gives it no drifting sprites); each Start
    // builds it afresh for the screen of the run.
    CMinigame_CardShuffle();
    ~CMinigame_CardShuffle() override = default;
    void Start() override;
    void Update() override;
    void Draw() override;

    // x of a slot's centre in the row.
    int32_t GetSlotX(int32_t slot) const;
    static int32_t GetOutcomeOfFace(int32_t face) { return Minigame_GetCardShuffleOutcome(face); }
    // The controller kind of the playing player (0 when there is none).
    int32_t ControllerKind() const;
    // A kind-45 message this machine read (a plan on a machine that replays, a pointer or a pick
    // during the pick); what is out of range for the row is dropped.
    void ApplyMessage(const SGamePacket& packet);

    int32_t m_CardCount = 4;
    int32_t m_Hovered = -1;
    int32_t m_Chosen = -1;
    std::vector<CMinigame_CardShuffle_Card> m_Cards;
    float m_BaseScale = 0.9f;
    int32_t m_BestCard = -1;
    uint8_t m_FollowsBest = 0;
    int32_t m_HoverCount = 0;
    int32_t m_HoverMoves = 0;
    float m_NextHoverTime = 0.0f;
    uint8_t m_PlanSynchronised = 0;
    int32_t m_LastSentHover = -1;
    uint64_t m_LastHoverMessageTime = 0;
    // The result handed to the outcome: the chosen card's outcome type and class (-1 before).
    int32_t m_OutcomeType = -1;
    int32_t m_OutcomeClass = -1;
    // The backdrop: a fresh band at every Start, updated by every Update of the run and drawn
    // first, under the cards and the figures.
    SStageBand m_Band;

private:
    void ComputeBestCard();
    void SendPlan();
    void UpdateDeal(float dt);
    void UpdateTurn(float dt, bool up);
    void UpdateShuffle(float dt);
    void UpdatePick();
    void Pick(int32_t card);
    void UpdateReveal(float dt);
    void OpenPick();
};
