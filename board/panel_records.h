// Plain records a board panel carries: its temporary kind changes, the card placed on it (a trap),
// a bomb and a second placed item, and the wobble record their drawings animate.
#pragma once

#include <cstdint>
#include <vector>

#include "board/hand_card.h"

// A temporary change of a panel's kind; the newest one on a panel's stack decides its kind.
struct SPanelKindChange {
    int32_t kind = 0;
    int32_t turnsLeft = 0;  // 99 or more: permanent
    uint8_t everyTurn = 0;  // counts down at every turn end, not only in the all-panels count
};

constexpr int32_t kPermanentKindChangeTurns = 99;

SPanelKindChange Board_MakeKindChange(int32_t kind, int32_t turns, bool everyTurn);

// The wobble of an object lying on a panel: a bomb, or the hover of cards 128 and 2633. The match
// presentation animates it; the board only fills and keeps it.
struct SPanelBombMotion {
    float x = 0.0f;          // drift
    float y = 0.0f;
    float z = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    float radiusX = 0.0f;    // hover height
    float radiusY = 0.0f;    // hover period
    float spare0 = 0.0f;
    float frameAngle = 0.0f;
    int32_t countdown = 0;
    uint8_t grow = 0;
    float scale = 0.0f;
    float alpha = 0.0f;
    float spare1 = 0.0f;
    float spare2 = 0.0f;
};

// The card placed on a panel (a trap); card id 0 means none.
struct SPanelCard {
    int32_t cardId = 0;
    uint16_t age = 0;                  // turns since placed
    uint16_t counter = 0;              // times it took effect, at most 255
    std::vector<SHandCard> extraCards; // cards attached to the trap; at most 20 travel
    int16_t extraValue = 0;            // a player index once the card took effect; -1 on placement
    int16_t owner = 0;                 // player index
    uint8_t flag = 0;
    SPanelBombMotion hover;            // cards 128 and 2633 only
};

struct SPanelBomb {
    uint8_t present = 0;
    int16_t countdown = 0;
    SPanelBombMotion motion;
    int32_t spare = 0;
};

// A second item that card effects place on a panel.
struct SPanelPlacement {
    uint8_t present = 0;
    int32_t owner = 0;
    int32_t value = 0;
};

// Fills a hover record for the cards that float above their panel (128 and 2633).
void Board_RandomizeCardHover(SPanelBombMotion& hover);
bool Board_CardHovers(int32_t cardId);
