// The pictures the main menu shows around its profile figure for the current seasonal event and
// the community goal: the heap of chocolates of event 1 (below the figure) with its chocolate and
// message, the picture of event 2 assembled from the parts found, the present box of event 5 with
// its count, the currency picture of event 7 that grows with the units rewarded, the counter
// widget of events 8 and 9 by the back button, and the treasure chest with what is missing to the
// community goal. Everything is read each frame; the panels take no input of their own.
#pragma once

#include <cstdint>

#include "text/text_object.h"

class CQZAEvent;
class CTexture;

// The event's line (event 1's message), filled once on each entry of the menu.
extern STextObject g_MainMenuEventMessage;
void Menu_FillEventMessage(CQZAEvent* event);
// The chocolate beside event 1's message, loaded at its first use and kept while the graphics
// run (the engine's shutdown frees it with every texture).
extern CTexture* g_EventChocolatePicture;

// The heap of chocolates for a collected count: 0..4, or -1 for none (10 or fewer).
int32_t Menu_GetChocolateHeapStage(uint64_t collected);
// The share of roster units (all but unit 102) given event 7's reward, 0..1.
float Menu_GetCrossoverRewardShare();
// The community counter's value: what is missing to 50000, not below 0.
int32_t Menu_GetCommunityCounterValue();

// Drawing step 4: event 1's backdrop, the figure's shadow and the heap.
void Menu_DrawEventBackdrop();
// Drawing step 6: the counter widget of events 8 and 9 beside the back button's rectangle.
void Menu_DrawEventCounterWidget(int right, int top);
// Drawing step 11: the community chest with its five digits, then the current event's panel.
void Menu_DrawCommunityCounter();
void Menu_DrawEventPanel();
// Event 7's currency picture centred on (x, y), over its dark silhouette.
void Menu_DrawCrossoverCurrency(int x, int y);
