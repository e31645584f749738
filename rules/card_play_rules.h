// What happens around a played card (reaction lines, the star cost, achievements), how the target
// choice of a card aiming at a player is narrowed, and whether a trap springs on a player.
#pragma once

#include <cstdint>
#include <vector>

struct SPanelCard;

void Rule_OnCardPlayed(int32_t cardId, int player);
void Rule_CheckSavedStarsAchievement(int player);

// The target choice of a played card: one mask byte per regular player (records 0 to 3), all set
// when the prompt opens; a card that wants the portrait choice lists the candidates instead.
struct SCardTargetChoice {
    int32_t chooser = -1;
    uint8_t mask[4] = {1, 1, 1, 1};
    bool portrait = false;
    uint8_t portraitFlag = 0;
    std::vector<int32_t> portraitPlayers; // record indices, co-op bosses included
};

// Team filter 0 any, 1 teammates, 2 non-teammates; HP filter 0 any, 1 not knocked out, 2 knocked
// out only, 3 at full HP. Clears the mask and lists the passing records in index order.
void Rule_OpenFilteredTargetChoice(SCardTargetChoice& choice, int teamFilter, bool includeSelf, int hpFilter,
                                   uint8_t flag);
void Rule_OpenCardTargetChoice(SCardTargetChoice& choice, int32_t cardId);

// Trap rules for the player who stops on a panel holding the trap.
bool Rule_IsOwnSelfSafeTrap(int player, const SPanelCard& trap);
bool Rule_IsTrapHarmlessFor(int player, const SPanelCard& trap);
bool Rule_CanTrapTrigger(int player, const SPanelCard& trap);
