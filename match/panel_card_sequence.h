// Cards lying on panels: the panel-card sequence (event kind 4) decides whether the card springs
// on the player who stopped there, shares its random parameters with the other machines, shows it
// and resolves its effect; the trap-placement sequence is the short animation of setting a trap.
#pragma once

#include <array>
#include <cstdint>

#include "board/panel.h"

constexpr int kCardEffectRollBytes = 404;
using SCardEffectRollBytes = std::array<uint8_t, kCardEffectRollBytes>;

struct SPanelCardSequence {
    uint8_t active = 0;
    int32_t state = 0; // 100, 200, 210, 220, 230, 300, 310, 320
    int32_t counter = 0;
    int32_t victim = -1;
    int32_t panel = -1;
    SPanelCard card;   // a copy of the panel's card record
    SCardEffectRollBytes roll{};
    uint8_t exchanged = 0;
};

extern SPanelCardSequence g_PanelCardSequence;
// Traps of unit 20023's owner sprung (achievement 120).
extern int32_t g_TrapOwnerWins;
// The player the last card effect sequence recorded (0..3, -1 none).
extern int32_t g_LastCardEffectPlayer;

// The parameters' message: kind 13 on channel 54, the card id at 8, the 404 bytes from 12.
constexpr int kPanelCardChannel = 54;
constexpr int32_t kPanelCardMessageKind = 13;

void Match_OpenPanelCardSequence(int player, int panel);
void Match_UpdatePanelCardSequence();
// The two draws are the presentation's (matchview/panel_card_sequence_draw.cpp).
void Match_DrawPanelCardSequence();
void Match_OpenTrapPlacementSequence(int player, int32_t cardId, uint8_t flag);
void Match_UpdateTrapPlacementSequence();
void Match_DrawTrapPlacementSequence();
