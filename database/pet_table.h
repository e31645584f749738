// The pets' fixed data: the fifty kinds (text key, block of pet ids, rarity, floating, icon area,
// picture offset, graphic name and picture counts), one record per pet id, and the "pets" text
// section with the fifty names and descriptions. The pets' ownership and their graphics are the
// shop's (shop/pet_ownership.h, shop/pet_graphics.h).
#pragma once

#include <cstdint>
#include <string>

#include "text/text_table.h"

constexpr int32_t kPetKindCount = 50;

struct SPetKind {
    const char* key;
    int32_t firstId;
    int32_t count;
    int32_t rarity; // 2 uncommon, 3 rare, 4 super rare
    bool floating;
    int32_t iconX, iconY; // the 52 x 52 icon area's corner inside the 256 x 256 pictures
    float offsetX, offsetY; // the shift of the source window when drawn into a rectangle
    const char* graphic;    // empty: the kind has no pictures
    int32_t bases, shades, lines;
};

// The kind's row, null outside 0..49.
const SPetKind* Db_GetPetKindRow(int32_t kind);

struct SPetTableRecord {
    int32_t petId = -1;
    int32_t kind = -1;
    int32_t sortKey = 0;     // the rarity: the arcade's and the panel's order
    int32_t nameTextId = -1; // the kind's entry in the pet texts
};

// Find-only: the record of a pet id (0..286, 8000..8005 except 287), null for anything else.
const SPetTableRecord* Shop_FindPet(int32_t petId);
// The kind of a pet id, -1 for an id that is not a pet.
int32_t Shop_GetPetKind(int32_t petId);
// The pet's position inside its kind's block (0..5), -1 for an id that is not a pet.
int32_t Db_GetPetVariant(int32_t petId);

// The pet texts by kind: name and description of each of the fifty kinds.
extern TextCardTable g_PetTexts;
// The keys of the "pets" section with their kind numbers.
const TextKeyTable& Shop_GetPetTextKeys();
// Loads the section once per run (nothing when it already holds entries).
void Shop_LoadPetTexts();
// The display name of a pet (empty when the texts hold none).
std::string Shop_GetPetName(int32_t petId);
