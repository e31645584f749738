/*
 * Lets match code use co-op profile functions through a table of pointers set from outside. Each
 * wrapper tests its own pointer first: questions then fall back to a fixed answer, and actions do
 * nothing. Callers therefore need no check of their own, but cannot tell a fallback from a real
 * answer.
 */
#include "match/state/coop_profile_calls.h"

namespace {

SCoopProfileCalls g_CoopProfileCalls;

} // namespace

void Match_SetCoopProfileCalls(const SCoopProfileCalls& calls)
{
    // Replaces the whole table, so an entry left null switches that call back to its fallback.
    g_CoopProfileCalls = calls;
}

bool Match_HasCoopUnlock(int player, int32_t kind)
{
    // Without the function no unlock is reported for any player or kind.
    return g_CoopProfileCalls.hasCoopUnlock && g_CoopProfileCalls.hasCoopUnlock(player, kind);
}

int32_t Match_GetCoopDeckPoints(int32_t role, int32_t unitId)
{
    return g_CoopProfileCalls.deckPoints ? g_CoopProfileCalls.deckPoints(role, unitId) : 0;
}

int32_t Match_GetCoopDeckPointCost(int32_t cardId)
{
    // The fallback is a high cost against the 0 points given above, so without the functions a
    // card does not appear free.
    return g_CoopProfileCalls.deckPointCost ? g_CoopProfileCalls.deckPointCost(cardId) : 999;
}

bool Match_IsCardAllowedInCoopDeck(int32_t cardId)
{
    return g_CoopProfileCalls.isCardAllowedInCoopDeck && g_CoopProfileCalls.isCardAllowedInCoopDeck(cardId);
}

std::vector<int32_t> Match_GetDefaultCoopDeck()
{
    // An empty deck is a possible answer, so a caller must not count on a first card.
    return g_CoopProfileCalls.defaultCoopDeck ? g_CoopProfileCalls.defaultCoopDeck() : std::vector<int32_t>{};
}

void Match_NoteUnit10024Defeated()
{
    if (g_CoopProfileCalls.unit10024Defeated)
        g_CoopProfileCalls.unit10024Defeated();
}

void Match_ClearUnit10024Defeated()
{
    if (g_CoopProfileCalls.clearUnit10024Defeated)
        g_CoopProfileCalls.clearUnit10024Defeated();
}

void Match_ApplyCoopAbilities(CInGamePlayer& record)
{
    // Without the function the record is left exactly as it came in; the two cooldown calls below
    // do the same.
    if (g_CoopProfileCalls.applyCoopAbilities)
        g_CoopProfileCalls.applyCoopAbilities(record);
}

void Match_InitCoopCooldowns(CInGamePlayer& record)
{
    if (g_CoopProfileCalls.initCoopCooldowns)
        g_CoopProfileCalls.initCoopCooldowns(record);
}

void Match_CountDownRoleCooldowns(CInGamePlayer& record)
{
    if (g_CoopProfileCalls.countDownRoleCooldowns)
        g_CoopProfileCalls.countDownRoleCooldowns(record);
}

void Match_RefreshCoopUnlockPanel()
{
    if (g_CoopProfileCalls.refreshCoopUnlockPanel)
        g_CoopProfileCalls.refreshCoopUnlockPanel();
}

bool Match_IsPointerOnCoopBossPortrait()
{
    return g_CoopProfileCalls.isPointerOnBossPortrait && g_CoopProfileCalls.isPointerOnBossPortrait();
}
