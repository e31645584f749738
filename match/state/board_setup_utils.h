// Helpers that the match and its set-up share: exits of a board panel, a random destination, the
// neutral-unit table of a new match, grid index arithmetic, weighted dice and random hyper cards.
// (The default game mode of the seasonal event: shell/default_game_mode.h; the reload of the
// profile unit's voices: shell/profile_voices.h.)
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/field_npc.h"

// Arrow bits of a panel, forwards and backwards, by side.
constexpr int32_t kArrowForwardUp = 0x02, kArrowForwardLeft = 0x01, kArrowForwardDown = 0x08,
                  kArrowForwardRight = 0x04;
constexpr int32_t kArrowBackUp = 0x20, kArrowBackLeft = 0x10, kArrowBackDown = 0x80, kArrowBackRight = 0x40;

bool Game_PanelHasExit(int panel, bool backward);
int Game_PickRandomDestinationPanel(int currentPanel, int player);
int Game_FindMatchObject(int32_t unitId, int owner);
void Game_BuildFieldNpcs(std::vector<SFieldNpc>& table, int boardKind, int neutralSetting, int gameMode);
bool Game_ClearFieldNpcs(std::vector<SFieldNpc>& table);
int Game_GridIndex(int x, int y, int width, int height);
int Game_GridColumn(int index, int width);
int Game_GridRow(int index, int width);
// The die's weights by bias kind (kind 1 falling, 2 falling by 5, 4 and 5 rising, others uniform).
std::vector<int> Game_GetWeightedDieWeights(int kind, int n);
int Game_RollWeightedDie(int kind, int n);
std::vector<int32_t> Game_ListRandomHyperCards(int gameMode, const std::vector<int32_t>* excluded);
int32_t Game_PickRandomHyperCard(int gameMode, const std::vector<int32_t>& excluded);
