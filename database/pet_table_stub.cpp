/*
 * Serves pet records, kinds and names from a reduced kind table that holds just text keys and id
 * blocks. It defines global functions and a text table under the same names as
 * database/pet_table.cpp, so one program can link only one of the two. As there, the row index is
 * the kind number that joins records, keys and texts. The record and key tables are built on first
 * use, and names stay empty until the section has been loaded.
 */
#include "database/pet_table_stub.h"

#include <map>

#include "text/screen_sections.h"

TextCardTable g_PetTexts;

namespace {

// Holds only what the id table and the text keys need; rarity, icon and picture data have no place
// here.
struct SPetKind {
    const char* key;
    int32_t firstId;
    int32_t count;
};

// The fifty kinds with their blocks of pet ids.
const SPetKind kKinds[50] = {
    {"PET_REDBLUE", 0, 1},          {"PET_EVENT_PRESENT", 1, 6},     {"PET_EVENT_WRENNA", 7, 6},
    {"PET_EVENT_PIG", 13, 6},       {"PET_BARREL", 97, 6},           {"PET_CAT", 37, 6},
    {"PET_CHICKEN", 43, 6},         {"PET_WENDLE", 49, 6},           {"PET_GHOST", 55, 6},
    {"PET_LEO", 61, 6},             {"PET_NAVI", 67, 6},             {"PET_PLANT", 73, 6},
    {"PET_RABBITPLUSH", 79, 6},     {"PET_RACCOON", 85, 6},          {"PET_RBIT", 91, 6},
    {"PET_GYROBALL", 103, 6},       {"PET_SB_BOMB", 109, 6},         {"PET_SEAGULL", 115, 6},
    {"PET_SEARCHLIGHT", 121, 6},    {"PET_SHIBE", 127, 6},           {"PET_SNOWBUNNY", 133, 6},
    {"PET_THINKBUBBLE", 139, 4},    {"PET_BIT", 143, 6},             {"PET_FROG", 149, 6},
    {"PET_DWARF", 155, 6},          {"PET_LIZARD", 161, 6},          {"PET_CHEEP", 167, 6},
    {"PET_CHEEP_EGGSHELL", 173, 6}, {"PET_SHARK", 179, 6},           {"PET_SLIME", 185, 6},
    {"PET_TORTOISE", 191, 6},       {"PET_UFO", 197, 6},             {"PET_GOLDENEGG", 19, 6},
    {"PET_M10EYE", 25, 6},          {"PET_STAR", 31, 6},             {"PET_AIRSHIP", 203, 6},
    {"PET_BUTTERFLY", 209, 6},      {"PET_CUPCAKE", 215, 6},         {"PET_BOSS_BERTRAM", 221, 6},
    {"PET_BOSS_M10", 227, 6},       {"PET_BOSS_BARNABY", 233, 6},    {"PET_BOSS_STARDEV", 239, 6},
    {"PET_MANDRAKE", 245, 6},       {"PET_OCTOPUS", 251, 6},         {"PET_SEAL", 257, 6},
    {"PET_SQUID", 263, 6},          {"PET_ROBOFISH", 269, 6},        {"PET_SEABUNNY", 275, 6},
    {"PET_SUN", 281, 6},            {"PET_EVENT_POMENARIAN", 8000, 6},
};

// Rows are not sorted by id, so the kind cannot be worked out from the id alone: pet 25 belongs to
// row 33, while pet 37 belongs to row 5. The map built here resolves that once for all lookups.
const std::map<int32_t, SPetTableRecord>& Table()
{
    static const std::map<int32_t, SPetTableRecord> table = [] {
        std::map<int32_t, SPetTableRecord> t;
        for (int32_t kind = 0; kind < 50; ++kind)
            for (int32_t i = 0; i < kKinds[kind].count; ++i) {
                const int32_t id = kKinds[kind].firstId + i;
                // With no rarity in the rows, the kind also fills the third value, so pet 25
                // becomes {25, 33, 33, 33}.
                t[id] = SPetTableRecord{id, kind, kind, kind};
            }
        return t;
    }();
    return table;
}

// Needs no clear beforehand, because the load below replaces the whole table each time.
void LoadPetSection()
{
    Shop_LoadPetTexts();
}

} // namespace

TEXT_SCREEN_SECTION("pets", LoadPetSection);

// Null for an id outside every block; otherwise a pointer into a map that does not change after it
// is built.
const SPetTableRecord* Shop_FindPet(int32_t petId)
{
    auto it = Table().find(petId);
    return it == Table().end() ? nullptr : &it->second;
}

int32_t Shop_GetPetKind(int32_t petId)
{
    const SPetTableRecord* pet = Shop_FindPet(petId);
    return pet ? pet->kind : -1;
}

// The numbers given to the keys must equal the records' nameTextId, or names would be looked up
// under the wrong kind.
const TextKeyTable& Shop_GetPetTextKeys()
{
    static const TextKeyTable keys = [] {
        TextKeyTable k;
        for (int32_t kind = 0; kind < 50; ++kind)
            k.emplace(kKinds[kind].key, kind);
        return k;
    }();
    return keys;
}

// Loads on every call, even when texts are already present, and drops the earlier entries.
void Shop_LoadPetTexts()
{
    g_PetTexts = Text_LoadCardTextTable("pets", Shop_GetPetTextKeys());
}

// Uses find, so a missing text gives an empty string and adds no blank entry to g_PetTexts.
std::string Shop_GetPetName(int32_t petId)
{
    const SPetTableRecord* pet = Shop_FindPet(petId);
    if (!pet)
        return std::string();
    auto it = g_PetTexts.find(pet->nameTextId);
    return it == g_PetTexts.end() ? std::string() : it->second.name.text;
}
