// STAND-IN until the card label caches are built: see card_name_labels_stub.h.
#include "text/card_name_labels_stub.h"

void Text_BuildCardNameLabels() {}
