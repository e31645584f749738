// The card flights: one card delivered from a hand or the draw pile to a player who plays it at
// once (kind 56), every hand back into the draw pile for stars (57), up to five cards given away
// in high arcs (59), and four copies of card 141 thrown into the draw pile at random places (60).
#pragma once

#include <cstdint>
#include <vector>

#include "board/game_object.h"
#include "match/sequences/effect_sequences.h"

constexpr int32_t kHandReturnChannel = 60, kHandReturnType = 34;
constexpr int32_t kBombCardTossChannel = 59, kBombCardTossType = 30;
// Card ids that fit the kind-57 message after its count.
constexpr int kReturnedPileCapacity = (592 - 8 - 2) / 2;
constexpr int kBombCardTossItems = 4;

struct SCardDeliveryRecord : SEffectSequenceRecord {
    int16_t source = -1; // -1: the draw pile
    int16_t slot = 0;
    int16_t target = -1;
    int32_t cardId = 0;
    uint8_t returnFlag = 1;
    SVector3 start{};
    SVector3 current{};
    SVector3 targetPos{};
    float heading = 0.0f;
    float speed = 0.0f;
    uint8_t nearHeight = 0;
};

struct SGiftItem {
    SVector3 destination{};
    SVector3 startCopy{};
    float dx = 0.0f, dy = 0.0f;
    float arcHeight = 0.0f;
    int16_t facing = 0;
    SVector3 current{};
};

struct SCardGiftsRecord : SEffectSequenceRecord {
    int16_t receivers[5] = {-1, -1, -1, -1, -1};
    int32_t cards[5] = {};
    uint8_t flags[5] = {};
    SVector3 origin{};
    SGiftItem items[5];
};

struct STossItem {
    SVector3 current{};
    SVector3 target{};
    float dx = 0.0f, dy = 0.0f;
    uint8_t collected = 0;
};

struct SBombCardTossRecord : SEffectSequenceRecord {
    SVector3 origin{};
    STossItem items[kBombCardTossItems];
    std::vector<int32_t> insertAt;
};

extern SCardDeliveryRecord g_CardDelivery; // 56
extern SEffectSequenceRecord g_HandReturn; // 57
extern SCardGiftsRecord g_CardGifts;       // 59
extern SBombCardTossRecord g_BombCardToss; // 60

// Source -1 takes the draw pile's entry at the slot; a slot or player that does not exist ends
// the sequence at once (logged).
void View_StartCardDelivery(int source, int32_t slot, int target);
void View_UpdateCardDelivery();
void View_DrawCardDelivery();
void View_StartHandReturn(int player);
void View_UpdateHandReturn();
// The card-136 scatter: the giver, five receivers (-1 none), five card ids, five hand flags.
void View_StartCardGifts(int giver, const int16_t receivers[5], const int32_t cards[5], const uint8_t flags[5]);
void View_UpdateCardGifts();
void View_DrawCardGifts();
void View_StartBombCardToss(int player);
void View_UpdateBombCardToss();
void View_DrawBombCardToss();
// Where the draw pile lies on the board.
SVector3 View_GetDeckPosition();

void View_ResetCardFlightSequences();
