// The panel scatters: trap cards laid face down on 3 to 5 free panels (kind 50), 4 to 6 panels
// turned into warp-move panels for a while with the acting player moved onto the first (51), and
// 3 to 5 bombs circling the acting player before they drop on free panels as trap card 128 (53).
// The host picks the panels; the number grows with the board.
#pragma once

#include <cstdint>

#include "match/sequences/effect_sequences.h"

constexpr int32_t kTrapScatterChannel = 55, kTrapScatterType = 26;
constexpr int32_t kKindSpreadChannel = 56, kKindSpreadType = 27;
constexpr int32_t kBombOrbitChannel = 57, kBombOrbitType = 28;

struct STrapScatterRecord : SEffectSequenceRecord {
    int32_t count = -1;
    int32_t panels[5] = {-1, -1, -1, -1, -1};
};

struct SKindSpreadRecord : SEffectSequenceRecord {
    int32_t count = -1;
    int32_t panels[6] = {-1, -1, -1, -1, -1, -1};
};

// One bomb circling the player.
struct SOrbitBomb {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float spare0[3] = {0.0f, 0.0f, 0.0f};
    float spin = 0.0f; // degrees
    float t = 0.0f;
    uint8_t active = 0;
    float spare1 = 0.0f;
    float scale = 0.0f;
    float alpha = 0.0f;
    float angle = 0.0f; // radians
    float angularSpeed = 0.0f;
    float spare2 = 0.0f;
};

struct SBombOrbitRecord : SEffectSequenceRecord {
    int32_t count = -1;
    int32_t panels[5] = {-1, -1, -1, -1, -1};
    int16_t objectCount = 0;
    SOrbitBomb objects[5];
};

extern STrapScatterRecord g_TrapCardScatter; // 50
extern SKindSpreadRecord g_PanelKindSpread;  // 51
extern SBombOrbitRecord g_BombOrbit;         // 53

void View_StartTrapCardScatter(int player);
void View_UpdateTrapCardScatter();
void View_StartPanelKindSpread(int player);
void View_UpdatePanelKindSpread();
void View_StartBombOrbit(int player);
void View_UpdateBombOrbit();
void View_DrawBombOrbit();

void View_ResetPanelScatterSequences();
