/*
 * Turns the saved stage progress into rewards and the popups that announce them.
 * Story_GrantCampaignRewards gathers the cleared stages into sets, compares their sizes with each
 * reward's threshold and grants what is not yet owned. Hats, home mark and dice are granted on the
 * spot. The pet is requested from the inventory, and Story_OnCampaignItemDrop takes the answer
 * later, matching it by the handle kept in g_CampaignRewardRequests. Pet ownership, the drop and
 * the save go through replaceable services.
 */
#include "campaign/campaign_rewards.h"

#include <algorithm>
#include <set>

#include "campaign/campaign_flow.h"
#include "campaign/campaign_select.h"
#include "engine/debug_log.h"
#include "shell/interface_sheets.h"
#include "shell/daily_challenge_slots.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"

namespace {

constexpr int8_t kHatGranted = -8;
constexpr int32_t kRewardHomeMark = 6;
constexpr int32_t kRewardDice = 21;
constexpr int32_t kRewardPet = 1;
// Must equal the number of ids IsMainStage accepts: four blocks of six (101 to 106 and so on) plus
// 901 to 905 make 29.
constexpr size_t kMainStages = 29;

int32_t TriggerDrop(int32_t dropList)
{
    return Shop_GetSteamInventory().TriggerItemDrop(
        dropList, [](int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& items) {
            // Passes the request's handle along, since that is how the answer is matched to the
            // pending list.
            Story_OnCampaignItemDrop(result, request.resultHandle, items);
        });
}

void WriteSave()
{
    Game_WriteSaveFile(g_SaveData.SlotIndex, false);
}

SCampaignRewardServices s_Services = Story_DefaultCampaignRewardServices();

bool IsMainStage(int32_t id)
{
    for (int32_t first : {101, 201, 301, 401})
        if (id >= first && id <= first + 5)
            return true;
    return id >= 901 && id <= 905;
}

// Grants hat slot n to every roster unit; false when the first unit has it already.
bool GrantHatToAll(int slot)
{
    // The first unit speaks for the roster because all units are granted together. The false
    // result is what keeps the popup from appearing twice.
    if (g_SaveData.HatUnlocks[0][slot] == kHatGranted)
        return false;
    for (int i = 0; i < kUnitSaveIndexCount; ++i)
        g_SaveData.HatUnlocks[i][slot] = kHatGranted;
    return true;
}

SCampaignPopup HatPopup(int32_t hat)
{
    SCampaignPopup p;
    p.kind = 1;
    p.unitId = g_ProfileUnitId;
    p.third = 3;
    p.looks[0] = p.looks[1] = Match_InitUnitLook(0, -1, hat, 0, 3);
    return p;
}

} // namespace

SCampaignRewardServices Story_DefaultCampaignRewardServices()
{
    SCampaignRewardServices s;
    s.isPetOwned = Shop_IsPetOwned;
    s.triggerItemDrop = TriggerDrop;
    s.writeSave = WriteSave;
    return s;
}

void Story_SetCampaignRewardServices(const SCampaignRewardServices& services)
{
    s_Services = services;
}

void Story_GrantCampaignRewards()
{
    // Distinct stages count once, however often the progress lists them.
    std::set<int32_t> normal, extreme, episode, extraStory;
    bool christmas = false;
    for (const SStageProgress& p : g_SaveData.StageProgress) {
        const int32_t id = p.stageId;
        // A mark of 7 or more passes this test too, so an extreme clear counts towards both hats.
        if (p.mark >= 4 && IsMainStage(id))
            normal.insert(id);
        if (p.mark < 7)
            continue;
        if (IsMainStage(id))
            extreme.insert(id);
        if (id >= 1200 && id <= 1299)
            episode.insert(id);
        if (id == 1302)
            christmas = true;
        if (id >= 1800 && id <= 1809)
            extraStory.insert(id);
    }
    // The order of the conditions matters: GrantHatToAll changes the save, so it may run only once
    // the count is reached.
    if (normal.size() >= kMainStages && GrantHatToAll(3))
        g_CampaignPopupQueue.push_back(HatPopup(3));
    if (extreme.size() >= kMainStages && GrantHatToAll(4))
        g_CampaignPopupQueue.push_back(HatPopup(4));
    // Ten different stages from 1200 to 1299 are enough, whichever they are.
    if (episode.size() >= 10 && !Shop_IsHomeMarkOwned(kRewardHomeMark)) {
        Shop_AddHomeMark(kRewardHomeMark);
        SCampaignPopup p;
        p.kind = 4;
        p.homeMark = kRewardHomeMark;
        g_CampaignPopupQueue.push_back(p);
    }
    if (christmas && !Shop_IsDiceOwned(kRewardDice)) {
        SOwnedItemEntry entry;
        entry.id = kRewardDice;
        entry.checkByte = Shop_GetDiceCheckByte(kRewardDice);
        Shop_AddDice(entry);
        SCampaignPopup p;
        p.kind = 3;
        p.unitId = g_ProfileUnitId;
        p.third = 0;
        p.looks[0] = g_ProfileUnitLooks[0];
        p.looks[1] = g_ProfileUnitLooks[1];
        p.diceId = kRewardDice;
        g_CampaignPopupQueue.push_back(p);
    }
    // Forgets the requests of an earlier call, so a late answer to one of them is logged and
    // ignored.
    g_CampaignRewardRequests.clear();
    g_CampaignSelect.requestTimer = 0.0f;
    // An unset service skips the drop, and the ownership test comes before the request so that an
    // owned pet is not asked for again.
    if (extraStory.size() >= 6 && s_Services.isPetOwned && !s_Services.isPetOwned(kRewardPet) &&
        s_Services.triggerItemDrop) {
        const int32_t handle = s_Services.triggerItemDrop(kCampaignPetDropList);
        if (handle != 0) {
            // The handle has to be listed before its answer arrives, as Story_OnCampaignItemDrop
            // drops answers it cannot find here. Zero means no request was made.
            g_CampaignRewardRequests.push_back(handle);
            Eng_DebugLog("Campaign select: a pet drop asked for (handle %d)\n", handle);
        } else
            Eng_DebugLog("Campaign select: the inventory is not available, no pet drop asked for\n");
    }
    // One write covers all the grants above. Popups still queued from before also trigger it,
    // while a pet request alone does not.
    if (!g_CampaignPopupQueue.empty() && s_Services.writeSave)
        s_Services.writeSave();
}

void Story_OnCampaignItemDrop(int32_t result, int32_t handle, const std::vector<CInventoryItem>& items)
{
    auto& pending = g_CampaignRewardRequests;
    // std::remove only shifts the other handles forward and returns the new end, so getting the
    // old end back means the handle was not pending.
    const auto from = std::remove(pending.begin(), pending.end(), handle);
    if (from == pending.end()) {
        Eng_DebugLog("Campaign select: an item drop answer for handle %d, not asked for, ignored\n", handle);
        return;
    }
    // Erased before the result is looked at: a failed request is finished too, and a repeated
    // answer for the same handle finds nothing.
    pending.erase(from, pending.end());
    if (result != 1)
        return;
    for (const CInventoryItem& item : items) {
        if (item.definition != kCampaignPetItem) {
            Eng_DebugLog("Campaign select: the item drop made item %d, not the pet\n", item.definition);
            continue;
        }
        SCampaignPopup p; // one record per item, each naming its one pet
        p.kind = 9;
        p.unitId = g_ProfileUnitId;
        p.looks[0] = g_ProfileUnitLooks[0];
        p.looks[1] = g_ProfileUnitLooks[1];
        // The popup only borrows this picture, so it must stay alive until the popup has been
        // shown.
        p.picture = g_CampaignStoryPicture;
        p.petIds.push_back(kRewardPet);
        g_CampaignPopupQueue.push_back(p);
    }
}
