// The computer challenger's liking (a percent score) for a battle when its moving unit meets
// another player's: the battle model's rating of the pair, then the panel the challenger stands
// on. The battle-challenge prompt answers YES when the score beats a draw of rand() mod 100.
#pragma once

// Needs two valid player indices.
int Rule_CpuRateBattleChallenge(int challenger, int target);
