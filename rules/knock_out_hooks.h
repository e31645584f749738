// What a rule asks of the turn flow when a player's hit points run out or come back, and the
// winner check after a knock-out: the turn flow answers (match/winner_check.h) through the hooks
// the match sets at its start (Match_InstallCoreHooks, match/core_hooks.h). Unset, nothing
// follows and no winner is found.
#pragma once

// Knock-out causes.
constexpr int kKnockOutOther = 0;
constexpr int kKnockOutInBattle = 1;

struct SKnockOutHooks {
    void (*knockOut)(int player, int cause) = nullptr;
    void (*revived)(int player) = nullptr;
    bool (*checkForWinner)(bool startSequence) = nullptr;
};

void Rule_SetKnockOutHooks(const SKnockOutHooks& hooks);
// The player's hit points have reached 0.
void Rule_KnockOutPlayer(int player, int cause);
// After the hit points of a revived player have been restored.
void Rule_OnPlayerRevived(int player);
bool Rule_CheckForWinner(bool startSequence);
