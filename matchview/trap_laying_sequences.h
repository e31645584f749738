// The trap-laying sequences: a spree of trap cards drawn from the pile and laid from the hand on
// seeded random free panels (kind 64), flying pirates left on two or three free panels (67), and a
// co-op boss dropping its trap card on three to five free panels (73). Cards land one at a time,
// each with a pause and a sound, the same on every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "match/sequences/effect_sequences.h"

class CInGamePlayer;

constexpr int32_t kBossTrapDropChannel = 82, kBossTrapDropType = 73;
constexpr int32_t kPirateCard = 753;

struct STrapSpreeRecord {
    uint8_t active = 0;
    int16_t state = 100;
    int32_t frames = 0;
    int16_t user = -1;
    std::vector<int32_t> targets;
    int32_t handIndex = -1;
    int32_t trapsLeft = 0;
};

struct SFlyingPiratesRecord {
    uint8_t active = 0;
    int32_t state = 100;
    int32_t frames = 0;
    int32_t user = -1;
    uint8_t baseCount = 2;
    uint8_t maxCount = 3;
    int32_t count = -1; // then the number of panels still to receive a card
    std::vector<int16_t> chosen;
};

// The framework's fields; player is the boss.
struct SBossTrapDropRecord : SEffectSequenceRecord {
    int32_t count = -1;
    int32_t panels[5] = {-1, -1, -1, -1, -1};
    int32_t card = 0;
};

extern STrapSpreeRecord g_TrapSpree;         // 64
extern SFlyingPiratesRecord g_FlyingPirates; // 67
extern SBossTrapDropRecord g_BossTrapDrop;   // 73

void View_StartTrapSpree(int user);
void View_UpdateTrapSpree();
void View_StartFlyingPirates(int user);
void View_UpdateFlyingPirates();
void View_StartBossTrapDrop(int boss, int32_t cardId);
void View_UpdateBossTrapDrop();
// Lays hand entry i of the player on panel k (nothing when either is not valid).
void View_PlaceHandTrap(CInGamePlayer& player, int handIndex, int panel);

void View_ResetTrapLayingSequences();
