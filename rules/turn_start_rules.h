// The start-of-turn countdown of a player's status effects and the ageing of its traps, run in
// this order when the player's turn begins.
#pragma once

// The player's entries below 90 turns lose one (expired ones go); the player's stacks of 124,
// 2538 and 1048 on others lose one; the field effects it caused count down; then the held cards
// act: each 1030 takes (level + 1) stars, each 1051 deals the holder 1 damage.
void Rule_CountDownStatusEffects(int player);
// Every trap the player owns ages by one turn (at most 255).
void Rule_AgePlayerTraps(int player);
