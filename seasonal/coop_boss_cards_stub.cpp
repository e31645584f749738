/*
 * Picks the boss cards to display from the controller record alone; both functions are weak, so an
 * ordinary definition linked in replaces them.
 */
#include "seasonal/coop_boss_cards_stub.h"

__attribute__((weak)) std::vector<int32_t> Season_GetCoopBossPendingCards(const CCoopBossController& controller)
{
    return controller.announcedCards;
}

__attribute__((weak)) int32_t Season_GetCoopBossHyperCard(const CCoopBossController& controller)
{
    const bool top = controller.bossLevel == 3;
    switch (controller.bossType) {
    case 1: return 2528;
    case 2: return 2569;
    case 3: return top ? 2597 : 2595;
    default: return top ? 2521 : 2520;
    }
}
