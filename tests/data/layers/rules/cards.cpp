#include "rules/cards.h"

static const int kLimit = 1'000; /* the highest cost, as
#include "view/draw.h" would not be one */
static const char kQuote = '"'; /* the quote of
#include "view/draw.h" lines */

#include "io/wire/packet.h"

int Rules_CardCost(int card) { return card < kLimit && kQuote ? card : 0; }
