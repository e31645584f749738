// The pets as items of the player's inventory: the item definition of each pet and back, the
// colour-exchange recipe of a pet's definition, rarity and floating of a pet id, ownership, the
// check of the stored pet choices, the pets held twice, the event pets' stack upkeep and the
// localised names and descriptions of the kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The item definition of a pet: 1..36 -> 8000..8035, 8000..8005 -> 8036..8041, regular pets
// 37..268 -> 1..232; anything else (the default pet, -1, the pets past the last made item) 0.
int32_t Shop_GetPetItemDef(int32_t petId);
// The pet of an item definition: 8000..8035 -> 1..36, 8036..8041 -> 8000..8005, 1..232 -> 37..268;
// anything else -1.
int32_t Shop_GetPetFromItemDef(int32_t itemDef);
// The exchange recipe of a pet's definition: 1..106 -> 14000 + (def - 1) / 6, 107..232 ->
// 14018 + (def - 107) / 6; anything else 0.
int32_t Shop_GetPetExchangeItemDef(int32_t itemDef);
// 2, 3 or 4; 0 for an id that is not a pet.
int32_t Shop_GetPetRarity(int32_t petId);
bool Shop_IsPetIdFloating(int32_t petId);
// The arcade's caption of a rarity (2 uncommon, 3 rare, 4 super rare, anything else common).
std::string Shop_GetRarityText(int32_t rarity);

// -1 and 0 always; 287 never; otherwise, once the inventory has loaded, whether it holds the pet's
// item; before the first load every pet counts as owned.
bool Shop_IsPetOwned(int32_t petId);
// The look editor's pet choice (registered by the editor), then the saved choice, become -1 when
// not owned; whether the saved choice was owned.
bool Shop_ValidateSelectedPets();
void Shop_SetEditorPetChoice(int32_t* choice);
// The pets whose first colour's item is held more than once, in the kinds' item order (the
// regular kinds 1, 7, .. 103, then 107, .. 227); never -1.
std::vector<int32_t> Shop_ListDuplicatePets();
bool Shop_HasDuplicatePets();

// At the main menu's start: every pet's record made, the "pets_refresh" listener registered (it
// checks the stored choices after every refresh) and the texts loaded.
void Shop_RefreshPets();
void Shop_OnPetsRefreshed();
// Of each event pet 8006, 8012, 8024, 8030, 8018 and 8036 (in that order) the largest stack with
// a quantity stays; every other stack with a quantity is consumed whole. Nothing while the list is
// not loaded or merges run.
void Shop_RemoveDuplicateEventPetStacks();

// The kind's localised name and description ("[PET_NAME]", "[PET_DESCRIPTION]" until loaded).
struct SPetInfo {
    std::string name = "[PET_NAME]";
    std::string description = "[PET_DESCRIPTION]";
};
const SPetInfo& Shop_GetPetInfo(int32_t kind);
