// The hyper cards that give something through an animation: the healing meal (kind 69), which
// heals every hurt player and pays the user stars for the points restored, plain or with a dish of
// vegetables cut in the air and flown to the players; and the present box (70), which turns the
// user's discarded hand into new hyper cards. The meal counts milliseconds of frame time, the box
// seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "matchview/hyper_objects.h"

struct SCookingTimeRecord {
    uint8_t active = 0;
    std::vector<std::unique_ptr<SFlyingItem>> veggies;
    int32_t state = 0;   // 0 plain; 1 wait, 2 slashes, 3 pull back, 4 the pieces fly
    uint8_t plain = 1;   // the user's unit is not 20029
    int32_t slashCount = 0;
    int32_t slashStep = 0;
    float stateClock = 0.0f; // ms
    int32_t user = -1;
    std::vector<int32_t> targets;
    int32_t starsToPay = 0;
    int32_t userScreen[2] = {0, 0};
};

struct SWonderRoverRecord {
    uint8_t active = 0;
    int32_t user = -1;
    int32_t state = 0; // 0 .. 4
    int32_t count = 0;
    std::unique_ptr<CWonderRoverPresent> present;
    float stateClock = 0.0f; // seconds
};

extern SCookingTimeRecord g_CookingTime; // 69
extern SWonderRoverRecord g_WonderRover; // 70

// The most cards one present box gives (a hand of ten and the card played).
constexpr int32_t kWonderRoverMostCards = 11;

void View_StartCookingTime(int user, uint8_t unitIs20029);
void View_UpdateCookingTime();
void View_DrawCookingTime();
void View_CookingTimeHeal(int target);

void View_StartWonderRover(int user, int32_t count);
void View_UpdateWonderRover();
void View_DrawWonderRover();
void View_GiveWonderRoverCards();

void View_ResetHyperCardGifts();
