// Stand-in for the pets' graphics call the match makes, until the pets are built (docs/stubs.md).
// The match calls it through match/pet_inventory_calls.h.
#pragma once

// Frees pet graphics except the local player's selected pet (nothing to free in the stand-in).
void Shop_ReleasePetGraphics(int keep);
