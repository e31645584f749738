// The hyper-card strikes, each a sequence of its own on the board: scalpels thrown at every player
// left with 1 hit point (kind 61), a wall of hair wrapped around a player (62) and falling apart
// when it blocks a battle (63), the revenge that spreads the user's lost hit points over the other
// players (65), and the snow strike on the enemies on or next to the user's panel (68).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/vector_math.h"
#include "matchview/hyper_objects.h"

struct SScalpelFlight {
    float remainingX = 0.0f, remainingY = 0.0f;
    float stepX = 0.0f, stepY = 0.0f;
    int32_t facing = 1; // 1 when the user's board x is not greater than the target's
    uint8_t arrived = 0;
    float screenAngle = 0.0f; // degrees
    int32_t target = -1;
    uint8_t launched = 0;
    int32_t ticks = 0;
    SVector3 start{}, current{}, targetPos{};
};

struct SScalpelStrikeRecord {
    uint8_t active = 0;
    int16_t state = 90; // 90 launching, 100 in flight, 200 the end
    int32_t frames = 0;
    int16_t user = -1;
    int32_t launched = 0;
    float zoom = 1.0f;
    std::vector<SScalpelFlight> flights;
};

struct SHairWallRecord {
    uint8_t active = 0;
    int16_t state = 100;
    int32_t frames = 0;
    int16_t user = -1;
    int16_t target = -1;
    uint16_t wallFrame = 0; // 0..4
};

struct SHairWallBreakRecord {
    uint8_t active = 0;
    int16_t state = 100;
    int32_t frames = 0;
    int16_t holder = -1;
};

struct SChristsmasherRecord {
    uint8_t active = 0;
    std::vector<std::unique_ptr<CHyperObject>> snowdust;
    std::vector<std::unique_ptr<CHyperObject>> snowflakes;
    float snowClock = 0.0f; // ms
    int32_t state = 0;      // 3 wait, 4 snowfall, 0 strike, 1 pay, 2 the end
    uint8_t notZud = 1;     // the user's unit is not 20028
    uint8_t trueStrike = 0;
    float stateClock = 0.0f; // ms
    int32_t user = -1;
    std::vector<int32_t> targets;
    int32_t starsToPay = 0;
    int32_t winsToPay = 0;
};

struct SRevengeStrikeRecord {
    uint8_t active = 0;
    int16_t state = 100;
    int32_t frames = 0;
    int16_t user = -1;
};

extern SScalpelStrikeRecord g_ScalpelStrike;     // 61
extern SHairWallRecord g_HairWall;               // 62
extern SHairWallBreakRecord g_HairWallBreak;     // 63
extern SRevengeStrikeRecord g_RevengeStrike;     // 65
extern SChristsmasherRecord g_Christsmasher;     // 68
// The target of a hair wall laid by unit 20021 of a local human on a home panel, else -1.
extern int16_t g_HairWallHomeTarget;

void View_StartScalpelStrike(int user);
void View_UpdateScalpelStrike();
void View_DrawScalpels();
SScalpelFlight View_InitScalpel(int user, int target);
void View_StepScalpel(SScalpelFlight& flight, int user);
// The current and the target position of every flight.
std::vector<SVector3> View_ListScalpelPoints();
void View_DrawScalpel(const SScalpelFlight& flight);

void View_StartHairWall(int user, int target);
void View_UpdateHairWall();
void View_DrawHairWall();
void View_StartHairWallBreak(int holder);
void View_UpdateHairWallBreak();
void View_DrawHairWallBreak();

void View_StartRevengeStrike(int user);
void View_UpdateRevengeStrike();

void View_StartChristsmasher(int user, uint8_t trueStrike, int32_t range);
void View_UpdateChristsmasher();
// Layer 1 the snow dust (in the board pass), layer 0 the snowflakes (over the board).
void View_DrawChristsmasher(int layer);
void View_ChristsmasherStrike();
void View_UpdateChristsmasherObjects();

void View_ResetHyperCardStrikes();
