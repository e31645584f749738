// Cards lying on panels.
#include "board/field_info.h"
#include "match/state/player_resources.h"

namespace {

CPanel* Panel(int n)
{
    return n >= 0 && size_t(n) < g_Board.panels.size() ? &g_Board.panels[size_t(n)] : nullptr;
}

} // namespace

// Overwrites the card lying here without passing it to Match_DiscardCard, and drops the extra
// cards as well.
void Match_PlacePanelCard(int panel, int32_t cardId, int owner, uint8_t flag)
{
    CPanel* p = Panel(panel);
    if (!p)
        return;
    SPanelCard& card = p->card;
    card.cardId = cardId;
    card.owner = int16_t(owner);
    card.flag = flag;
    card.age = 0;
    card.counter = 0;
    card.extraValue = -1;
    card.extraCards.clear();
    // A card that doesn't hover leaves the old hover values in place.
    if (Board_CardHovers(cardId))
        Board_RandomizeCardHover(card.hover);
}

void Match_ClearPanelCards(int panel, bool discardCard, bool discardExtras)
{
    CPanel* p = Panel(panel);
    if (!p)
        return;
    SPanelCard& card = p->card;
    // Both discards read the ids and the owner still stored here, so they must run before the
    // clearing. Extra cards are discarded under the main card's owner.
    if (discardCard)
        Match_DiscardCard(card.cardId, card.owner, 4, card.flag != 0);
    if (discardExtras)
        for (const SHandCard& extra : card.extraCards)
            Match_DiscardCard(extra.cardId, card.owner, 4, extra.toDiscard != 0);
    card.cardId = 0;
    card.extraCards.clear();
}
