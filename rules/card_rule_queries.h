// Small questions the card rules, card effects and computer players share: held cards that count
// for a unit, the opponent in the running battle, the board grid and the neutral-unit encounter
// flag.
#pragma once

#include <cstdint>

class CInGamePlayer;
struct SCardDef;

// Copies of the card in the hand, 0 when the unit ignores held cards.
int Rule_CountHeldCards(const CInGamePlayer& record, int32_t cardId);
// Whether the player index is side 0 (side 1) of the running battle.
bool Rule_IsFirstCombatant(int player);
bool Rule_IsSecondCombatant(int player);
// The player index of the first of the two sides whose player is not the user (-1 when none).
int Rule_GetBattleOpponent(int user);
// Within the given rows and columns of each other in the board grid.
bool Rule_PanelsWithinSquare(int panelA, int panelB, int radius);
bool Rule_IsRealPanel(int panel);
// Card type and class of a record found without adding one (0 for an unknown card).
int32_t Rule_CardType(int32_t cardId);
int32_t Rule_CardClass(int32_t cardId);

// 1 while a neutral unit's encounter is under way (the encounter sequence sets and clears it).
extern uint8_t g_NeutralEncounterActive;
