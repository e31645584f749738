/*
 * Accepts the call to release pet graphics and does nothing.
 */
#include "shop/pet_inventory_stub.h"

void Shop_ReleasePetGraphics(int) {}
