/*
 * Compares pet ids by looking up each pet's name or sort key on every call. Ties fall back to the
 * ids, so two different ids never compare as equal.
 */
#include "match/pet_orderings.h"

#include <algorithm>
#include <string>

#include "database/pet_table.h"

bool Match_PetLessByName(int32_t a, int32_t b)
{
    const std::string na = Shop_GetPetName(a);
    const std::string nb = Shop_GetPetName(b);
    if (na == nb)
        return a < b;
    const size_t n = std::min(na.size(), nb.size());
    for (size_t i = 0; i < n; ++i) {
        // Plain char may be signed, which would put bytes from 128 up before ASCII.
        const unsigned char ca = static_cast<unsigned char>(na[i]);
        const unsigned char cb = static_cast<unsigned char>(nb[i]);
        if (ca != cb)
            return ca < cb;
    }
    return na.size() < nb.size();
}

bool Match_PetLessBySortKey(int32_t a, int32_t b)
{
    const SPetTableRecord* pa = Shop_FindPet(a);
    const SPetTableRecord* pb = Shop_FindPet(b);
    // An id without a table record sorts as key 0.
    const int32_t ka = pa ? pa->sortKey : 0;
    const int32_t kb = pb ? pb->sortKey : 0;
    if (ka != kb)
        return ka < kb;
    return a > b;
}
