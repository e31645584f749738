// The memory match minigame (launcher game 1): 8, 10 or 12 face-down prize cards in pairs. The
// player throws a die and as many cards as it shows are turned up for a moment; then the player
// turns two cards at a time looking for pairs. All pairs found: the last pair's face is the prize;
// the third miss ends the game with a random card's face. The faces and their outcomes are the
// card shuffle's.
//
// The layout and the revealed cards come from the game's generator reseeded from the launch seed
// (the same on every machine); the machine that controls the player sends the throw, its pointer
// and its picks (kind 46, ingame_events/memory_match_message.h) and the others replay them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "ingame_events/stage_band.h"
#include "match/state/game_packet.h"
#include "match/state/minigame_base.h"

class CTexture;
class CInGamePlayer;

// The 14 pictures (0 the back, n face n): the card shuffle's files without its texture 08.
constexpr int kMemoryMatchPictures = 14;
extern CTexture* g_MemoryMatchTextures[kMemoryMatchPictures];
// The file of a picture (without ".dat"): pictures 0..7 are textures 00..07, 8..13 are 09..14.
std::string Minigame_MemoryMatchPicturePath(int picture);
void Minigame_LoadMemoryMatchTextures();
void Minigame_ReleaseMemoryMatchTextures();

// The deal of a launch seed, drawn from the game's generator in the order Start draws it.
struct SMemoryMatchLayout {
    int32_t dieResult = 0;        // 0..5: the die shows dieResult + 1
    int32_t columns = 4;          // 4, 5 or 6 (two rows)
    std::vector<int32_t> faces;   // card i's face, in deal order
};
SMemoryMatchLayout Minigame_BuildMemoryLayout(SRandomGenerator& rng, bool opponent);
// The computer's value of a face (the fixed table; global random draws): faces 1, 3, 6, 11, 12
// by the player's state, 8 and 9 worth 1, every other face -1.
int32_t Minigame_MemoryFaceValue(int32_t face, const CInGamePlayer* player);

class CMinigame_MemoryMatch_Card {
public:
    virtual ~CMinigame_MemoryMatch_Card() = default;
    void Draw() const;
    void StartTurn(bool up, float duration);
    // remembered = 1, memory = a global random 4..10.
    void Remember();

    int32_t face = 1;
    uint8_t turning = 0;
    uint8_t faceUp = 0;
    uint8_t remembered = 0;
    int32_t memory = 0;
    float turnDuration = 300.0f;
    float turnTarget = 1.0f;
    float turnElapsed = 0.0f;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float scale = 0.5f;
    float baseScale = 0.5f;
    float flip = -1.0f;
    float timer = 0.0f;
};

// One frame of a card's turn (dt ms); true once the turn is done (also for a card not turning).
bool Minigame_StepMemoryCardTurn(CMinigame_MemoryMatch_Card& card, float dt);

enum EMemoryMatchPhase : int32_t {
    MEMORY_INTRO = 0,
    MEMORY_THROW = 1,
    MEMORY_DIE = 2,
    MEMORY_REVEAL_DELAY = 3,
    MEMORY_REVEALING = 4,
    MEMORY_SHOWING = 5,
    MEMORY_HIDING = 6,
    MEMORY_PICKING = 7,
    MEMORY_MISS_PAUSE = 8,
    MEMORY_TURN_BACK = 9,
    MEMORY_REVEAL_ALL = 10,
    MEMORY_PRIZE = 11,
    MEMORY_END = 12,
};

class CMinigame_MemoryMatch : public CMinigame_Base {
public:
    CMinigame_MemoryMatch();
    ~CMinigame_MemoryMatch() override = default;
    void Start() override;
    void Update() override;
    void Draw() override;

    static int32_t GetOutcomeOfFace(int32_t face);
    int32_t ControllerKind() const;
    // A kind-46 message this machine read; what lies outside the grid is dropped (logged).
    void ApplyMessage(const SGamePacket& packet);

    int32_t m_CardCount = 8;
    int32_t m_Hovered = -1;
    int32_t m_Selected = -1;
    int32_t m_Picks = 0;
    int32_t m_Picked[2] = {-1, -1};
    int32_t m_PrizeCard = -1;
    int32_t m_Misses = 0;
    std::vector<int32_t> m_Revealed;
    int32_t m_PairsFound = 0;
    int32_t m_DieResult = 0;
    std::vector<CMinigame_MemoryMatch_Card> m_Cards;
    float m_RevealDelay = 500.0f;
    uint8_t m_DieShown = 0;
    int32_t m_DieCounter = 0;
    int32_t m_DieFace = 0;
    int32_t m_DieBounces = 0;
    float m_DieOffset = 0.0f, m_DieHeight = 0.0f, m_DieSpeedX = 0.0f, m_DieSpeedY = 0.0f;
    std::map<int32_t, int32_t> m_FaceValues;
    int32_t m_PlannedFirst = -1;
    int32_t m_PlannedSecond = -1;
    int32_t m_HoverCount = 0;
    int32_t m_HoverCounter = 0;
    float m_NextActionTime = 0.0f;
    int32_t m_LastSentPointer = -1;
    uint64_t m_LastPointerMessageTime = 0;
    std::vector<int32_t> m_ReceivedPicks;
    uint8_t m_ThrowReceived = 0;
    int32_t m_OutcomeType = -1;
    int32_t m_OutcomeClass = -1;
    SStageBand m_Band;

private:
    void Throw();
    void UpdatePicking(float dt);
    void PickSelected();
    void ComputerAct();
    void ComputerFirstPick();
    void ComputerSecondPick();
    void AfterTurnEnds();
    bool RevealedTurnsDone(float dt);
    void StepDie(float gravity, float bounce);
    std::vector<int32_t> FreeCards(bool excludeRemembered, bool onlyForgotten) const;
};
