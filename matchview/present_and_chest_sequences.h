// Board rewards: the present boxes a player sends flying to every other player (turn action 37),
// a treasure chest placed on a random free panel (kinds 29 and 31) and a chest opened by the
// player who moves onto it (kind 30): stars, a hyper card, or the results bonus for everybody.
#pragma once

#include <cstdint>

#include "board/game_object.h"
#include "match/sequences/effect_sequences.h"

constexpr int32_t kChestPlacementChannel = 65, kChestPlacementType = 39;

// Chest kinds: stars (as many as the chapter), a hyper card, the results bonus.
enum EChestKind : int32_t { ChestStars = 0, ChestCard = 1, ChestResultsBonus = 2 };

struct SPresentRecord {
    uint8_t active = 0;
    int32_t state = 0; // 100 flying, 900 landed
    int32_t frames = 0;
    int32_t user = -1;
    SVector3 origin{};
    // Per player record (the user's own entry is left alone).
    float offsetX[5] = {}, offsetY[5] = {};
    float speed[5] = {};
    float progress[5] = {}; // 0 to 200 and a little beyond
    SVector3 current[5] = {};
};

// State 100 (until the host's choice is known and 100 updates passed), 200.
struct SChestPlacementRecord : SEffectSequenceRecord {
    int32_t panel = -1;
    int32_t chestKind = -1; // -1: drawn by the host
    int32_t content = 0;
};

struct SChestOpeningRecord {
    uint8_t active = 0;
    int16_t state = 0; // 100, 200 (card chests), 300
    int32_t frames = 0;
    int32_t panel = -1;
    int32_t opener = -1;
};

extern SPresentRecord g_PresentSequence;
extern SChestPlacementRecord g_ChestPlacement;
extern SChestOpeningRecord g_ChestOpening;
// Card chests a local human opened this match (achievement 118 at three).
extern int32_t g_CardChestOpenings;

void View_StartGiftSequence(int user);
void View_UpdateGiftSequence();
void View_DrawGiftSequence();

void View_StartChestPlacement(int32_t chestKind);
void View_UpdateChestPlacement();

void View_StartChestOpening(int opener, int panel);
void View_UpdateChestOpening();
void View_DrawChestOpening();
// The card the opening shows this frame to the local viewer: the chest's card, 2 (its back) while
// it is turned away or the viewer may not see it; -1 when nothing is shown.
int32_t View_GetChestOpeningShownCard();

// The three records and the achievement count cleared (the match setup).
void View_ResetPresentAndChestSequences();
