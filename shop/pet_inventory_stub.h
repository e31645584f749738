// Stand-in for the pets' inventory calls the match makes, until the shop and the pets are built
// (docs/stubs.md): both do nothing without the inventory. The match calls them through
// match/pet_inventory_calls.h.
#pragma once

// Frees pet graphics except the local player's selected pet (nothing to free in the stand-in).
void Shop_ReleasePetGraphics(int keep);
// Asks the Steam inventory for the full item list (nothing without the inventory).
void Shop_RefreshSteamInventory();
