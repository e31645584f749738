// The crossover event's battle heart: when a person wins a battle online against a player not yet
// in their crossover list, a heart rises over the loser's side of the battle screen, flies in an arc
// to the winner's side, bursts, and only then records the loser in the winner's list.
#pragma once

#include <cstdint>
#include <memory>

#include "match/state/game_event.h"

class CTexture;

class CQZAGameEvent_VBK2019_BattlePigHeart : public CQZAGameEvent {
public:
    // Draw flag 1: drawn after the heads-up display.
    CQZAGameEvent_VBK2019_BattlePigHeart();
    void Update() override;
    void Draw() override;
    // destinationSlot, riseSlot: battle sides 0 or 1 (the winner's and the loser's); value: the
    // entry to add to player's crossover list once the heart has burst.
    void Start(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player);

    float m_A[2] = {0.0f, 0.0f};
    float m_B[2] = {0.0f, 0.0f};
    float m_Scale = 0.0f;
    float m_Speed = 0.0f;
    float m_Current[2] = {0.0f, 0.0f};
    float m_Offset[2] = {0.0f, 0.0f};
    float m_Step[2] = {0.0f, 0.0f};
    uint8_t m_Arrived = 0;
    int32_t m_Player = -1;
    int32_t m_Value = -1;
    int32_t m_Direction = 0; // 1 when B lies left of A
    // The sprite as drawn: its scale, centre, colour and blend mode.
    float m_SpriteScale = 0.0f;
    float m_SpritePos[2] = {0.0f, 0.0f};
    uint32_t m_Colour = 0xFFFFFFFFu;
    int32_t m_Blend = 1;
};

std::unique_ptr<CQZAGameEvent_VBK2019_BattlePigHeart> Evt_MakeBattlePigHeart();
// Screen pixels of battle side n (0 or 1): 500 n + W / 2 - 250 plus its shake, H / 2.
void Battle_GetCombatantScreenPos(int n, float out[2]);
// Appends the value to the player's crossover list unless it is a valid player index already there.
void Match_AddPigHeartEntry(int32_t value, int32_t player);
// The sprite's picture: the crossover event's heart (its texture 2), which the start-up hands in
// (the seasonal events sit above the in-match events); without it, the heart item's picture.
void Evt_SetBattleHeartPicture(CTexture* (*picture)());
CTexture* Evt_BattleHeartPicture();
// Starts the match's event (its slot) and pushes it; what the battle's end calls.
bool Evt_StartBattlePigHeart(int32_t destinationSlot, int32_t riseSlot, int32_t value, int32_t player);
