// The start-of-turn countdown of a player's status effects and the ageing of its traps, run in
// this order when the player's turn begins.
#pragma once

// The player's entries below 90 turns lose one (expired ones go); the player's stacks of 124,
// 2538 and 1048 on others lose one; the field effects it caused count down. The held-card
// effects of cards 1030 and 1051 come with the damage rules.
void Rule_CountDownStatusEffects(int player);
// Every trap the player owns ages by one turn (at most 255).
void Rule_AgePlayerTraps(int player);
