// Stand-in for the shop's pet table and pet texts, until the shop and the pets are built
// (docs/stubs.md): one record per pet id (its kind, a sort key and the text id of its name), the
// "pets" text section with the fifty pet names and descriptions. The inventory calls the match
// makes are the shop's (shop/pet_inventory_stub.h).
#pragma once

#include <cstdint>
#include <string>

#include "text/text_table.h"

struct SPetTableRecord {
    int32_t petId = -1;
    int32_t kind = -1;
    int32_t sortKey = 0;    // the stand-in's: the kind, so the colours of one kind sort alike
    int32_t nameTextId = -1; // the kind's entry in the pet texts
};

// Find-only: the record of a pet id (0..286, 8000..8005 except 287), null for anything else.
const SPetTableRecord* Shop_FindPet(int32_t petId);
// The kind of a pet id, -1 for an id that is not a pet.
int32_t Shop_GetPetKind(int32_t petId);

// The pet texts by kind: name and description of each of the fifty kinds.
extern TextCardTable g_PetTexts;
// The keys of the "pets" section with their kind numbers.
const TextKeyTable& Shop_GetPetTextKeys();
void Shop_LoadPetTexts();
// The display name of a pet (empty when the texts hold none).
std::string Shop_GetPetName(int32_t petId);
