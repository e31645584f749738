// The norma check at home (event kind 10): Halloween candies are paid out first, then the
// player's goal is checked; a met goal raises the level and, below the winning level, the next
// goal is chosen (a human clicks one of two plates, a computer or auto-play chooses, a remote
// player's choice arrives as a message).
#pragma once

#include <cstdint>
#include <vector>

#include "text/text_object.h"

struct SNormaCheckSequence {
    uint8_t active = 0;
    int32_t state = 0; // 90, 91 candies, 100 check, 150 result, 200 choice, 300 end
    int32_t counter = 0;
    int32_t hovered = -1;
    int32_t player = -1;
    int32_t panel = -1;
    float highlight[2] = {0.0f, 0.0f};
};

extern SNormaCheckSequence g_NormaCheckSequence;
// The texts the check shows, laid out when it opens: the result ("GAME_NORMA_CLEAR" in the banner
// font, "GAME_NORMA_ACHIEVED", the name of the goal checked) and, for a local human outside co-op,
// one text per goal offered at the next level (empty texts at the last levels).
extern std::vector<STextObject> g_NormaResultTexts;
extern std::vector<STextObject> g_NormaChoiceTexts;
// Set when a local unit 20020 gave up its transformed form at the check (the win achievement 102).
extern uint8_t g_NormaUnit20020Flag;

// The next goal's message: kind 7 on channel 48, the goal type in the first payload byte.
constexpr int kNormaChannel = 48;
constexpr int32_t kNormaMessageKind = 7;

// A choice plate as it is drawn and clicked: 512 x 50 pixels, centred horizontally, plate i's centre
// 80 (i - 1) pixels below the middle of a w x h screen, grown by 0.16 x its highlight.
struct SNormaPlate {
    int x = 0, y = 0, w = 0, h = 0; // top-left corner and size
    bool Contains(int px, int py) const { return px > x && px < x + w && py > y && py < y + h; }
};
SNormaPlate Match_GetNormaPlate(int choice, float highlight, int screenWidth, int screenHeight);

void Match_OpenNormaCheckSequence(int player, int panel);
void Match_UpdateNormaCheckSequence();
// Drawn by the presentation (matchview/norma_check_draw.cpp).
void Match_DrawNormaCheckSequence();
void Match_PlayNormaVoice(int player);
// Whether a goal type may be the next goal of a player at its (new) level: one of the level's
// choices, or the goal a unit or mode sets without a choice.
bool Match_IsValidNextNorma(int player, int32_t goal);
