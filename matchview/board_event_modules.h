// The board-wide events of the card-effect modules: AMP (kind 32, every player gets one of three
// stat boosts for six turns), the chocolate frenzy (33, chips rain onto the panels), the chocolate
// store (34, a player at home banks the chips it carries), the playground (35, a share of the
// panels become minigame panels for a turn) and the co-op terror (37, panels become boss panels
// for a turn). Each shows the board from above, announces itself and changes the board the same
// way on every machine: 32 and 37 from generators seeded with the shared seed, 33 and 35 from the
// host's choice sent to the others.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/random.h"
#include "match/sequences/effect_sequences.h"

constexpr int32_t kChocolateFrenzyChannel = 69, kChocolateFrenzyType = 42;
constexpr int32_t kPlaygroundChannel = 70, kPlaygroundType = 43;
// Chip entries of a frenzy message (4 bytes each from byte 10) and panels of a playground message
// (2 bytes each from byte 10, as many as the 592-byte message holds).
constexpr int kFrenzyEntries = 100;
constexpr int kPlaygroundCapacity = 291;

struct SAmpEventRecord : SEffectSequenceRecord {};           // 100, 900
struct SChocolateFrenzyRecord : SEffectSequenceRecord {};    // 100, 300, 400
struct SChocolateStoreRecord : SEffectSequenceRecord {};     // 100, 200
struct SPlaygroundRecord : SEffectSequenceRecord {           // 100, 200
    std::vector<int32_t> panels;
};
struct STerrorEventRecord : SEffectSequenceRecord {          // 100, 200
    SRandomGenerator random;
    std::vector<int16_t> candidates;
};

extern SAmpEventRecord g_AmpEvent;
extern SChocolateFrenzyRecord g_ChocolateFrenzy;
extern SChocolateStoreRecord g_ChocolateStore;
extern SPlaygroundRecord g_PlaygroundPanels;
extern STerrorEventRecord g_TerrorEvent;
// The frenzy's chips by panel, each panel's chip kinds (0 to 5) in the order they were drawn.
extern std::map<int16_t, std::vector<int32_t>> g_ChocolateFrenzyChips;

void View_StartAmpEvent();
void View_UpdateAmpEvent();
void View_StartChocolateFrenzy();
void View_UpdateChocolateFrenzy();
void View_StartChocolateStore(int player);
void View_UpdateChocolateStore();
void View_StartPlaygroundPanels();
void View_UpdatePlaygroundPanels();
void View_StartTerrorEvent();
void View_UpdateTerrorEvent();

// Turns n of the terror's candidates into boss panels for a turn: all of them when n is their
// number, else n drawn from the record's generator.
void View_ApplyTerrorPanels(int n);

void View_ResetBoardEventModules();
