// The effect sequences of stopping on a panel: star gain (event kind 5), star loss (6), warp (7),
// an encounter with a field unit or the boss (8, 9) and drawing cards (11). Each is a small state
// machine with a block of its own: opened by the dispatcher, advanced once per logic update
// while active (the match takes no further event and runs no phase meanwhile).
//
// The pattern all sequences of the match share: opening sets state 100, counter 0 and the active
// flag; every update does its state's work and then raises the counter by 1, unless a step sets
// it; "after more than n frames" compares the counter before that increment.
#pragma once

#include <cstdint>
#include <vector>

#include "board/hand_card.h"

struct SStarSequence {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;
    int32_t dice = 1;
};

struct SWarpSequence {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;
    int32_t destination = -1; // -1: drawn by the player's machine
};

struct SEncounterSequence {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;
    uint8_t boss = 0;
    int32_t extra = 0;
};

struct SCardDrawSequence {
    uint8_t active = 0;
    int32_t state = 0;
    int32_t counter = 0;
    int32_t player = -1;
    int32_t panel = -1;
    int32_t count = 0;
    std::vector<int32_t> shown;
};

extern SStarSequence g_StarGainSequence;
extern SStarSequence g_StarLossSequence;
extern SWarpSequence g_WarpSequence;
extern SEncounterSequence g_EncounterSequence;
extern SCardDrawSequence g_CardDrawSequence;

// The warp's destination message: kind 5 on channel 50, the panel at offset 8.
constexpr int kWarpChannel = 50;
constexpr int32_t kWarpMessageKind = 5;

// Stars gained: (level + 1) x the dice total, the factor capped at 3 outside the co-op mode.
int32_t Match_GetStarGainAmount(int32_t level, int32_t diceTotal, bool coop);
// Stars asked for by a loss: (level + 1) x the dice total, not capped.
int32_t Match_GetStarLossAmount(int32_t level, int32_t diceTotal);

void Match_OpenStarGainSequence(int player, int panel, int dice);
void Match_UpdateStarGainSequence();
void Match_OpenStarLossSequence(int player, int panel, int dice);
void Match_UpdateStarLossSequence();
void Match_OpenWarpSequence(int player, int panel, int destination);
void Match_UpdateWarpSequence();
void Match_OpenEncounterSequence(int player, int panel, bool boss, int extra);
void Match_UpdateEncounterSequence();
// A card id of 0 draws count cards from the pile; any other card is given with its value.
void Match_OpenCardDrawSequence(int player, int panel, int count, const SHandCard& card);
void Match_UpdateCardDrawSequence();
// Drawn by the presentation (matchview/card_draw_sequence_draw.cpp).
void Match_DrawCardDrawSequence();

// Whether a warp destination from a peer may be used: a real panel of the board that is a warp
// target (current kind 7, 23 or 24) or the queued panel itself.
bool Match_IsValidWarpDestination(int32_t destination, int queuedPanel);

// Any of the sequences above, or the norma check at home, is active.
bool Match_IsPanelEventSequenceActive();
// Runs the update of the first active one, in the match scene's order (star gain, star loss, warp,
// encounter, card draw, then the norma check); true when one ran.
bool Match_RunPanelEventSequence();
// Clears every block (the turn reset).
void Match_ResetPanelEventSequences();
