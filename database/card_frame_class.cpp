// Card frame classes.
#include "database/card_frame_class.h"

#include "database/unit_def.h"

namespace {
// The unit cards 86 to 91, which use the same pictures, do not count as neutral.
bool IsNeutralUnitCard(int32_t cardId)
{
    return cardId >= 80 && cardId <= 85;
}
} // namespace

void View_AssignCardFrameClass(SCardDef& card, int32_t cardId)
{
    card.frameClass = card.kind;
    if (card.cardClass == CARD_CLASS_HYPER && card.kind >= 2 && card.kind <= 6) {
        // Hyper kinds 2 to 6 map to frames 8 to 12. Kind 11 is outside the range and keeps 11, the
        // same frame as a hyper card of kind 5 (5 + 6).
        card.frameClass = card.kind + 6;
    }
    if (card.kind != CARD_KIND_UNIT) {
        return;
    }
    const SUnitDef* unit = Db_FindUnit(card.unitId);
    // Without its unit the card keeps frame 7, its kind; a colour class not listed below does the
    // same.
    if (!unit) {
        return;
    }
    const bool neutral = IsNeutralUnitCard(cardId);
    switch (unit->colourClass) {
    case 1:
        card.frameClass = (neutral || cardId == 2500 || cardId == 2501 || cardId == 2571) ? 14 : 13;
        break;
    case 2:
        card.frameClass = (neutral || cardId == 2522) ? 16 : 15;
        break;
    case 3:
        card.frameClass = (neutral || cardId == 2023) ? 18 : 17;
        break;
    case 4:
        card.frameClass = (cardId >= 2546 && cardId <= 2548) ? 20 : 19;
        break;
    case 5:
        card.frameClass = neutral ? 22 : 21;
        break;
    case 6:
        card.frameClass = 23;
        break;
    default:
        break;
    }
}
