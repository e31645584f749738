// Laying out a card's face texts for a card size class: the name fitted to its box, the
// description and flavour text wrapped to the face's width and shrunk until both, with a gap
// between them, fit the height the face offers.
#pragma once

#include <cstdint>

#include "text/card_text.h"

constexpr int32_t kCardSizeClasses = 3;

// Per size class 0, 1, 2.
struct SCardTextBoxes {
    int32_t nameWidth;
    int32_t unitNameWidth;
    int32_t nameHeight;
    int32_t wrapWidth;
    int32_t availableHeight;
    int32_t unitAvailableHeight;
    int32_t startingGap;
};
const SCardTextBoxes& Db_GetCardTextBoxes(int32_t sizeClass);

// The most layout passes of one card text.
constexpr int32_t kMaxCardTextPasses = 101;

// A new record laid out for the class (the source is not changed), with the unit-card boxes when
// the flag is set. Classes without description or flavour fonts come back with the font fields
// -1 and nothing laid out.
SCardText Db_ComposeCardText(const SCardText& source, int32_t sizeClass, bool unitCard);

// Lays a record kept as loaded (its waitingLayout set) out for the class in place, as
// Db_ComposeCardText does; a record laid out already is left as it is.
void Db_LayOutWaitingCardText(SCardText& text, int32_t sizeClass);
