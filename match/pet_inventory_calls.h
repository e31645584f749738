// What the match asks of the shop's pet inventory (shop/): to free the pet graphics it does not
// need (all but the local player's selected pet) and to ask for the inventory's item list again,
// at the match's setup and after its result. The start-up installs the shop's calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then both do nothing.
#pragma once

struct SPetInventoryCalls {
    void (*releasePetGraphics)(int keep) = nullptr;
    void (*refreshInventory)() = nullptr;
};

void Match_SetPetInventoryCalls(const SPetInventoryCalls& calls);
void Match_ReleasePetGraphics(int keep);
void Match_RefreshPetInventory();
