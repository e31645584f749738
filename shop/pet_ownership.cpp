/*
 * Maps pet ids to inventory item definitions and back, and answers ownership from the Steam
 * inventory through that mapping. Validation applies the same ownership test to the saved pet and
 * the look editor's pet and resets to -1 whichever fails. Shop_RefreshPets sets this going: it
 * registers the listener that validates after a refresh and copies the loaded texts into a map by
 * kind. Duplicate listing and event stack upkeep read the same inventory.
 */
#include "shop/pet_ownership.h"

#include <algorithm>
#include <map>

#include "database/pet_table.h"
#include "engine/debug_log.h"
#include "shell/save_data.h"
#include "shop/arcade_texts.h"
#include "shop/inventory/steam_inventory.h"

namespace {

// Borrowed from the editor and written through by Validate, so the variable must outlive its
// registration or be replaced with null first.
int32_t* s_EditorPetChoice = nullptr;

std::map<int32_t, SPetInfo>& Infos()
{
    static std::map<int32_t, SPetInfo> infos;
    return infos;
}

} // namespace

// Must stay the exact inverse of Shop_GetPetFromItemDef, as ownership looks up one way and the
// duplicate list the other: pet 40 maps to item 4 and item 4 back to pet 40.
int32_t Shop_GetPetItemDef(int32_t petId)
{
    if (petId >= 1 && petId <= 36)
        return petId + 7999;
    if (petId >= 8000 && petId <= 8005)
        return petId + 36;
    // The regular pets end with the last item the schema makes.
    if (petId >= 37 && petId <= kMaxPetItemDef + 36)
        return petId - 36;
    return 0;
}

int32_t Shop_GetPetFromItemDef(int32_t itemDef)
{
    if (itemDef >= 8000 && itemDef <= 8035)
        return itemDef - 7999;
    if (itemDef >= 8036 && itemDef <= 8041)
        return itemDef - 36;
    if (itemDef >= 1 && itemDef <= kMaxPetItemDef)
        return itemDef + 36;
    return -1;
}

int32_t Shop_GetPetExchangeItemDef(int32_t itemDef)
{
    if (itemDef >= 1 && itemDef <= 106)
        return 14000 + (itemDef - 1) / 6;
    // Recipes cover six items each, but the first run ends with the short group 103..106. Counting
    // restarts at 107 because the first formula would put 107 in recipe 14017 with that group;
    // here it gets 14018.
    if (itemDef >= 107 && itemDef <= kMaxPetItemDef)
        return 14018 + (itemDef - 107) / 6;
    return 0;
}

int32_t Shop_GetPetRarity(int32_t petId)
{
    const SPetKind* kind = Db_GetPetKindRow(Shop_GetPetKind(petId));
    return kind ? kind->rarity : 0;
}

bool Shop_IsPetIdFloating(int32_t petId)
{
    const SPetKind* kind = Db_GetPetKindRow(Shop_GetPetKind(petId));
    return kind && kind->floating;
}

std::string Shop_GetRarityText(int32_t rarity)
{
    Arcade_LoadTexts();
    switch (rarity) {
    case 2:
        return Arcade_GetText(kArcadeTextRarityUncommon);
    case 3:
        return Arcade_GetText(kArcadeTextRarityRare);
    case 4:
        return Arcade_GetText(kArcadeTextRaritySuperRare);
    default:
        return Arcade_GetText(kArcadeTextRarityCommon);
    }
}

namespace {

// Ownership against the listed stacks; before a real list (listKnown off) every pet counts.
bool Owned(int32_t petId, bool listKnown)
{
    if (petId == -1 || petId == 0)
        return true;
    if (petId == 287)
        return false;
    if (!listKnown)
        return true;
    const int32_t definition = Shop_GetPetItemDef(petId);
    // Once the list is known, a pet without an item definition counts as not owned.
    return definition != 0 && Shop_GetSteamInventory().GetItemCount(definition) != 0;
}

// Both choices are checked separately, but the result speaks only for the saved one. The saved
// choice is reset in memory; nothing here writes the save out.
bool Validate(bool listKnown)
{
    if (s_EditorPetChoice && !Owned(*s_EditorPetChoice, listKnown)) {
        Eng_DebugLog("Pets: the look editor's pet %d is not owned.", *s_EditorPetChoice);
        *s_EditorPetChoice = -1;
    }
    if (Owned(g_SaveData.SelectedPet, listKnown))
        return true;
    Eng_DebugLog("Pets: the saved pet %d is not owned.", g_SaveData.SelectedPet);
    g_SaveData.SelectedPet = -1;
    return false;
}

} // namespace

bool Shop_IsPetOwned(int32_t petId)
{
    // Until a real list has arrived the stored choices stand.
    return Owned(petId, Shop_GetSteamInventory().loaded);
}

void Shop_SetEditorPetChoice(int32_t* choice)
{
    s_EditorPetChoice = choice;
}

bool Shop_ValidateSelectedPets()
{
    return Validate(Shop_GetSteamInventory().loaded);
}

std::vector<int32_t> Shop_ListDuplicatePets()
{
    const CSteamInventory& inventory = Shop_GetSteamInventory();
    std::vector<int32_t> pets;
    auto visit = [&](int32_t definition) {
        const int32_t pet = Shop_GetPetFromItemDef(definition);
        if (pet != -1 && inventory.GetItemCount(definition) > 1)
            pets.push_back(pet);
    };
    // Visits the first item of each colour group. The loop stops at 103 since that group has four
    // items; stepping on by six would reach 109 and miss the group starts from 107.
    for (int32_t definition = 1; definition <= 103; definition += 6)
        visit(definition);
    for (int32_t definition = 107; definition <= kMaxPetItemDef; definition += 6)
        visit(definition);
    return pets;
}

bool Shop_HasDuplicatePets()
{
    return !Shop_ListDuplicatePets().empty();
}

void Shop_OnPetsRefreshed()
{
    // A listener hears a successful full refresh before the wrapper sets `loaded`: the list it
    // has is real already.
    Validate(true);
}

void Shop_RefreshPets()
{
    // The listener captures nothing and ignores its arguments, so it holds no reference that could
    // go stale.
    Shop_GetSteamInventory().AddRefreshListener(
        "pets_refresh", [](int32_t, CInventoryHandle, const std::vector<CInventoryItem>&) { Shop_OnPetsRefreshed(); });
    Shop_LoadPetTexts();
    for (int32_t kind = 0; kind < kPetKindCount; ++kind) {
        auto it = g_PetTexts.find(kind);
        // A kind without texts is skipped and keeps its placeholder name and description.
        if (it == g_PetTexts.end())
            continue;
        SPetInfo& info = Infos()[kind];
        info.name = it->second.name.text;
        info.description = it->second.description.text;
    }
}

void Shop_RemoveDuplicateEventPetStacks()
{
    CSteamInventory& inventory = Shop_GetSteamInventory();
    if (!inventory.loaded || inventory.IsMerging())
        return;
    for (int32_t definition : {8006, 8012, 8024, 8030, 8018, 8036}) {
        // This is a local copy, so dropping entries from it leaves the inventory alone, and
        // consuming stacks below does not disturb the loop.
        std::vector<CInventoryItem> stacks = inventory.GetStacks(definition);
        // Stale empty stacks are neither kept nor consumed: the largest stack with a quantity stays.
        std::erase_if(stacks, [](const CInventoryItem& s) { return s.quantity == 0; });
        if (stacks.size() < 2)
            continue;
        // On a tie max_element returns the first: with quantities 2, 5, 5 the first 5 stays and
        // the other two stacks are consumed.
        auto largest = std::max_element(stacks.begin(), stacks.end(), [](const CInventoryItem& a, const CInventoryItem& b) {
            return a.quantity < b.quantity;
        });
        const uint64_t kept = largest->instanceId;
        for (const CInventoryItem& stack : stacks)
            if (stack.instanceId != kept)
                inventory.ConsumeStack(stack);
    }
}

const SPetInfo& Shop_GetPetInfo(int32_t kind)
{
    // An unknown kind gets a placeholder entry on the spot, so there is always something to refer
    // to. Map entries do not move, so the reference survives later insertions.
    return Infos()[kind];
}
