// The rewards that the campaign progress earns, granted by the campaign select once per visit:
// hats for every unit after the main stages, a home mark, a dice skin, and a pet that comes as an
// inventory item drop. What the grants ask of the shop and the save file goes through services
// that tests replace.
#pragma once

#include <cstdint>
#include <vector>

struct CInventoryItem;

struct SCampaignRewardServices {
    bool (*isPetOwned)(int32_t petId) = nullptr;
    // The drop request's handle, 0 when the inventory is not available.
    int32_t (*triggerItemDrop)(int32_t dropList) = nullptr;
    void (*writeSave)() = nullptr;
};
// The shop's and the save file's own.
SCampaignRewardServices Story_DefaultCampaignRewardServices();
void Story_SetCampaignRewardServices(const SCampaignRewardServices& services);

constexpr int32_t kCampaignPetDropList = 913017;
constexpr int32_t kCampaignPetItem = 8000;
