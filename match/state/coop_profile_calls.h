// What the match asks of the profile's co-op role records (profile/): the unlocks a player's role
// has reached, the deck points of a role and what a card costs of them, the cards a co-op deck may
// hold and the default co-op deck, the role's abilities and their cooldowns on a player's record,
// the unlock panel, the note that a knock-out defeated unit 10024 (which the profile keeps for
// its unlocks, and the match's setup clears), and whether the pointer rests on the boss's portrait
// of the co-op panel. The start-up installs the profile's answers
// (Game_InstallMatchServices, shell/startup/match_services.h); until then no role has an unlock,
// a role has no deck points, every card costs 999 and none is allowed, the default deck is empty,
// the records keep their abilities and cooldowns, the notes go nowhere and the pointer is on no
// portrait.
#pragma once

#include <cstdint>
#include <vector>

class CInGamePlayer;

struct SCoopProfileCalls {
    bool (*hasCoopUnlock)(int player, int32_t kind) = nullptr;
    int32_t (*deckPoints)(int32_t role, int32_t unitId) = nullptr;
    int32_t (*deckPointCost)(int32_t cardId) = nullptr;
    bool (*isCardAllowedInCoopDeck)(int32_t cardId) = nullptr;
    std::vector<int32_t> (*defaultCoopDeck)() = nullptr;
    void (*unit10024Defeated)() = nullptr;
    void (*clearUnit10024Defeated)() = nullptr;
    void (*applyCoopAbilities)(CInGamePlayer& record) = nullptr;
    void (*initCoopCooldowns)(CInGamePlayer& record) = nullptr;
    void (*countDownRoleCooldowns)(CInGamePlayer& record) = nullptr;
    void (*refreshCoopUnlockPanel)() = nullptr;
    bool (*isPointerOnBossPortrait)() = nullptr;
};

void Match_SetCoopProfileCalls(const SCoopProfileCalls& calls);
// In the co-op mode, whether the player's role has reached unlock kind k.
bool Match_HasCoopUnlock(int player, int32_t kind);
int32_t Match_GetCoopDeckPoints(int32_t role, int32_t unitId);
// 0, 2 or 5, or 999 for a card not allowed.
int32_t Match_GetCoopDeckPointCost(int32_t cardId);
bool Match_IsCardAllowedInCoopDeck(int32_t cardId);
std::vector<int32_t> Match_GetDefaultCoopDeck();
void Match_NoteUnit10024Defeated();
void Match_ClearUnit10024Defeated();
// The role's abilities onto a co-op player's record, and its cooldowns at the match's start (99
// for an ability not unlocked, 0 otherwise).
void Match_ApplyCoopAbilities(CInGamePlayer& record);
void Match_InitCoopCooldowns(CInGamePlayer& record);
// Every cooldown from 1 to 98 one turn shorter.
void Match_CountDownRoleCooldowns(CInGamePlayer& record);
void Match_RefreshCoopUnlockPanel();
// The square over the co-op panel's boss portrait, where the HUD opens the boss's info window.
bool Match_IsPointerOnCoopBossPortrait();
