/*
 * Lets callers build the catalogue as a step that does nothing.
 */
#include "shop/shop_catalogue_stub.h"

void Shop_BuildCatalogue() {}
