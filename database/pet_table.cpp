/*
 * Expands the fifty kind rows into one record per pet id and answers lookups of a pet's kind,
 * variant and name from them. A kind's number is its row index, and the same number links the pet
 * records, the text keys and the loaded texts, so moving a row renumbers all of them together. The
 * record and key tables are built on first use and then stay fixed, while the texts are filled by
 * the section loader or by a direct call. Names come back empty until that load has happened.
 */
#include "database/pet_table.h"

#include <map>

#include "text/screen_sections.h"

// Being empty doubles as the sign that nothing is loaded yet; Shop_LoadPetTexts relies on it.
TextCardTable g_PetTexts;

namespace {

// kind: key, first id, ids, rarity, floating, icon x, y, offset x, y, graphic, bases, shades, lines
const SPetKind kKinds[kPetKindCount] = {
    {"PET_REDBLUE", 0, 1, 3, false, 100, 165, -25.0f, 0.0f, "redblue", 1, 0, 0},
    {"PET_EVENT_PRESENT", 1, 6, 3, false, 148, 186, 0.0f, 0.0f, "present", 3, 1, 1},
    {"PET_EVENT_WRENNA", 7, 6, 3, false, 134, 163, 0.0f, -3.0f, "wrenna", 2, 2, 1},
    {"PET_EVENT_PIG", 13, 6, 3, false, 139, 181, 0.0f, -1.0f, "pig", 3, 1, 1},
    {"PET_BARREL", 97, 6, 4, true, 135, 140, 0.0f, 0.0f, "barrel", 2, 1, 3},
    {"PET_CAT", 37, 6, 4, false, 130, 172, 0.0f, 0.0f, "cat", 3, 1, 3},
    {"PET_CHICKEN", 43, 6, 2, false, 130, 172, 0.0f, 0.0f, "chicken", 1, 1, 1},
    {"PET_WENDLE", 49, 6, 4, true, 145, 139, 0.0f, 0.0f, "bat", 3, 1, 1},
    {"PET_GHOST", 55, 6, 3, true, 129, 147, -15.0f, 0.0f, "ghost", 2, 1, 1},
    {"PET_LEO", 61, 6, 4, false, 130, 172, 0.0f, 0.0f, "leo", 4, 1, 1},
    {"PET_NAVI", 67, 6, 3, true, 151, 160, 0.0f, 0.0f, "navi", 2, 1, 1},
    {"PET_PLANT", 73, 6, 4, false, 132, 150, 0.0f, -3.0f, "plant", 3, 1, 1},
    {"PET_RABBITPLUSH", 79, 6, 3, false, 149, 168, 0.0f, 0.0f, "rabbitplushie", 1, 1, 1},
    {"PET_RACCOON", 85, 6, 4, false, 134, 158, 0.0f, 0.0f, "raccoon", 3, 1, 1},
    {"PET_RBIT", 91, 6, 3, false, 141, 187, 0.0f, 0.0f, "rbite", 1, 1, 1},
    {"PET_GYROBALL", 103, 6, 2, true, 148, 168, 0.0f, 0.0f, "gyroball", 2, 2, 1},
    {"PET_SB_BOMB", 109, 6, 2, true, 146, 171, 0.0f, 0.0f, "sbbomb", 2, 0, 1},
    {"PET_SEAGULL", 115, 6, 2, false, 131, 163, 0.0f, 0.0f, "seagull", 2, 1, 1},
    {"PET_SEARCHLIGHT", 121, 6, 2, true, 140, 172, 0.0f, 0.0f, "searchlight", 2, 0, 1},
    {"PET_SHIBE", 127, 6, 4, false, 133, 167, 0.0f, 0.0f, "shibe", 2, 1, 1},
    {"PET_SNOWBUNNY", 133, 6, 3, false, 138, 193, 0.0f, 0.0f, "snowbunny", 2, 1, 1},
    {"PET_THINKBUBBLE", 139, 4, 3, true, 162, 138, 0.0f, 0.0f, "think", 1, 0, 4},
    {"PET_BIT", 143, 6, 2, true, 153, 175, 0.0f, 0.0f, "bit", 1, 1, 1},
    {"PET_FROG", 149, 6, 4, false, 145, 173, 0.0f, 0.0f, "frog", 2, 1, 1},
    {"PET_DWARF", 155, 6, 3, true, 148, 160, 0.0f, 0.0f, "dwarf", 2, 1, 1},
    {"PET_LIZARD", 161, 6, 2, false, 133, 172, 0.0f, 0.0f, "lizard", 5, 1, 1},
    {"PET_CHEEP", 167, 6, 2, false, 147, 175, 0.0f, -4.0f, "cheepon", 1, 1, 1},
    {"PET_CHEEP_EGGSHELL", 173, 6, 3, false, 147, 175, 0.0f, -4.0f, "cheep", 1, 1, 1},
    {"PET_SHARK", 179, 6, 4, true, 143, 171, 0.0f, 0.0f, "shark", 2, 2, 1},
    {"PET_SLIME", 185, 6, 3, false, 146, 185, 0.0f, 0.0f, "slime", 2, 2, 1},
    {"PET_TORTOISE", 191, 6, 4, false, 132, 191, 0.0f, 0.0f, "tortoise", 2, 1, 1},
    {"PET_UFO", 197, 6, 3, true, 141, 134, 0.0f, 0.0f, "ufo", 2, 1, 1},
    {"PET_GOLDENEGG", 19, 6, 3, true, 155, 121, 0.0f, 0.0f, "gegg", 1, 2, 1},
    {"PET_M10EYE", 25, 6, 3, false, 147, 185, 0.0f, 3.0f, "m10", 2, 1, 1},
    {"PET_STAR", 31, 6, 3, false, 149, 184, 0.0f, 2.0f, "star", 2, 1, 1},
    {"PET_AIRSHIP", 203, 6, 3, true, 166, 84, 0.0f, 0.0f, "airship", 3, 1, 1},
    {"PET_BUTTERFLY", 209, 6, 3, true, 175, 118, 0.0f, 0.0f, "butterfly", 3, 0, 1},
    {"PET_CUPCAKE", 215, 6, 3, false, 179, 186, 0.0f, 0.0f, "cupcake", 3, 1, 1},
    {"PET_BOSS_BERTRAM", 221, 6, 3, false, 139, 163, 0.0f, 0.0f, "bbertram", 3, 3, 1},
    {"PET_BOSS_M10", 227, 6, 3, true, 153, 159, 0.0f, 0.0f, "bm10", 1, 2, 1},
    {"PET_BOSS_BARNABY", 233, 6, 3, false, 143, 155, 0.0f, 0.0f, "bbarn", 2, 2, 1},
    {"PET_BOSS_STARDEV", 239, 6, 3, true, 142, 147, 0.0f, 0.0f, "stard", 2, 3, 1},
    {"PET_MANDRAKE", 245, 6, 3, false, 154, 173, 0.0f, 0.0f, "mand", 2, 2, 1},
    {"PET_OCTOPUS", 251, 6, 3, false, 155, 176, 0.0f, 0.0f, "octo", 1, 2, 1},
    {"PET_SEAL", 257, 6, 3, false, 157, 184, 0.0f, 0.0f, "seal", 1, 1, 1},
    {"PET_SQUID", 263, 6, 3, true, 158, 159, 0.0f, 0.0f, "squid", 1, 2, 1},
    {"PET_ROBOFISH", 269, 6, 3, true, 155, 174, 0.0f, 0.0f, "robofish", 2, 1, 1},
    {"PET_SEABUNNY", 275, 6, 3, false, 155, 204, 0.0f, 0.0f, "seabunny", 1, 1, 1},
    {"PET_SUN", 281, 6, 3, true, 158, 159, 0.0f, 0.0f, "", 0, 0, 0},
    {"PET_EVENT_POMENARIAN", 8000, 6, 3, false, 156, 158, 0.0f, 0.0f, "zibpom", 1, 1, 6},
};

// Built once from the kind rows, each giving count consecutive ids from firstId. The barrel row is
// kind 4 with first id 97 and count 6, so it yields pets 97 to 102. Blocks must not overlap, since
// a later row would overwrite the records of an earlier one.
const std::map<int32_t, SPetTableRecord>& Table()
{
    static const std::map<int32_t, SPetTableRecord> table = [] {
        std::map<int32_t, SPetTableRecord> t;
        for (int32_t kind = 0; kind < kPetKindCount; ++kind)
            for (int32_t i = 0; i < kKinds[kind].count; ++i) {
                const int32_t id = kKinds[kind].firstId + i;
                // The third value is the sort key and takes the rarity; the fourth is the text id
                // and takes the kind, so all variants of a kind share one name. Pet 98 becomes
                // {98, 4, 4, 4}.
                t[id] = SPetTableRecord{id, kind, kKinds[kind].rarity, kind};
            }
        return t;
    }();
    return table;
}

// The clear has to come first: Shop_LoadPetTexts returns at once while the table holds entries,
// and the names of the previous language would stay.
void LoadPetSection()
{
    // A language change loads the section again.
    g_PetTexts.clear();
    Shop_LoadPetTexts();
}

} // namespace

TEXT_SCREEN_SECTION("pets", LoadPetSection);

// Both bounds are tested before the array is indexed. The pointer refers to constant static data,
// so callers may keep it but do not own it.
const SPetKind* Db_GetPetKindRow(int32_t kind)
{
    return kind >= 0 && kind < kPetKindCount ? &kKinds[kind] : nullptr;
}

// Record pointers stay valid for the rest of the run, because the map is never changed after it is
// built.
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

// Counts from the start of the kind's block: pet 99 is 99 - 97 = 2. The think bubble has four ids,
// so its variants end at 3, and kind 0 has only variant 0.
int32_t Db_GetPetVariant(int32_t petId)
{
    const SPetTableRecord* pet = Shop_FindPet(petId);
    return pet ? petId - kKinds[pet->kind].firstId : -1;
}

// Maps each key to its row index, the same number the records hold as nameTextId. Shop_GetPetName
// depends on the two agreeing.
const TextKeyTable& Shop_GetPetTextKeys()
{
    static const TextKeyTable keys = [] {
        TextKeyTable k;
        for (int32_t kind = 0; kind < kPetKindCount; ++kind)
            k.emplace(kKinds[kind].key, kind);
        return k;
    }();
    return keys;
}

void Shop_LoadPetTexts()
{
    // A load that brought no entries leaves the table empty, so the next call tries again.
    if (!g_PetTexts.empty())
        return;
    g_PetTexts = Text_LoadCardTextTable("pets", Shop_GetPetTextKeys());
}

// Goes from pet id to record to text entry: pet 100 leads to kind 4 and so to the text of
// PET_BARREL. It does not load the texts itself, and an unknown pet and a missing text both give
// an empty string.
std::string Shop_GetPetName(int32_t petId)
{
    const SPetTableRecord* pet = Shop_FindPet(petId);
    if (!pet)
        return std::string();
    auto it = g_PetTexts.find(pet->nameTextId);
    return it == g_PetTexts.end() ? std::string() : it->second.name.text;
}
