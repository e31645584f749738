// The strikes that act on players directly: the trap under the acting player going off after a
// ticking countdown (kind 54), the shock ring that hits the other players and reshuffles their
// hands (55), and the jump attack onto another player's panel that starts a battle there (58).
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/sequences/effect_sequences.h"

constexpr int32_t kShockRingChannel = 58, kShockRingType = 29;
// The hand order the ring's message carries per player.
constexpr int kShockRingOrderSlots = 10;

struct SCountdownBlastRecord : SEffectSequenceRecord {
    int32_t duration = 300;
};

struct SShockRingRecord : SEffectSequenceRecord {
    uint8_t hit[4] = {0, 0, 0, 0};
    // Per player 0..3: the hand slot to replace (-1 none), then the new hand order (-1 none).
    int32_t choice[4][1 + kShockRingOrderSlots];
};

struct SJumpAttack {
    uint8_t active = 0;
    int16_t state = 99;
    int32_t frames = 0;
    int16_t jumper = -1;
    int16_t target = -1;
    float offset[3] = {0.0f, 0.0f, 0.0f};
    float dx = 0.0f, dy = 0.0f;
    float speed = 0.0f, t = 0.0f;
    int16_t facing = 0;
    SVector3 start{};
    SVector3 targetPos{};
};

struct SJumpAttackQueue {
    uint8_t active = 0;
    int32_t counter = 0;
    std::vector<SJumpAttack> queue;
};

extern SCountdownBlastRecord g_PanelCountdownBlast; // 54
extern SShockRingRecord g_ShockRing;                // 55
extern SJumpAttackQueue g_JumpAttacks;              // 58

void View_StartPanelCountdownBlast(int player);
void View_UpdatePanelCountdownBlast();
void View_StartShockRing(int player);
void View_UpdateShockRing();
void View_HitByShockRing(int player);
void View_RedoHitHand(int player);
// The player's hand positions 0 .. n-1 shuffled, in the first entries of the ten (-1 after).
void View_MakeHandOrder(int player, int32_t order[kShockRingOrderSlots]);
void View_QueueJumpAttack(int jumper, int target);
void View_UpdateJumpAttacks();
SJumpAttack View_InitJumpAttack(int jumper, int target);
void View_StepJumpAttack(SJumpAttack& jump);

void View_ResetPlayerStrikeSequences();
