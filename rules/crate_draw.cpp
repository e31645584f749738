/*
 * Draws a card from a fixed weighted table for the crate kind, passing over cards the save data
 * already holds nine times, and supplies comparison functions for sorting card lists. The draw
 * only reads the save, so adding the card to OwnedCards is left to the caller. The comparisons
 * look ids up through one helper that falls back to a default record.
 */
#include "rules/crate_draw.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "database/card_def.h"
#include "shell/save_data.h"

namespace {

struct SCrateEntry {
    int32_t cardId;
    int32_t weight;
};

const std::map<int32_t, std::vector<SCrateEntry>>& Crates()
{
    static const std::map<int32_t, std::vector<SCrateEntry>> crates = {
        {1, {{150, 16}, {151, 16}, {152, 16}, {162, 16}, {163, 16}, {164, 16}, {201, 16}, {200, 16}, {202, 16},
             {250, 16}, {252, 16}, {154, 8}, {155, 5}, {207, 8}, {253, 8}, {254, 8}, {159, 2}, {167, 3}, {211, 4},
             {259, 2}}},
        {2, {{153, 16}, {205, 16}, {203, 16}, {206, 16}, {204, 16}, {251, 16}, {255, 16}, {158, 8}, {165, 8},
             {166, 8}, {209, 8}, {210, 8}, {208, 8}, {257, 8}, {256, 8}, {258, 8}, {160, 3}, {161, 2}, {168, 3},
             {212, 4}, {261, 2}, {260, 4}}},
        {10, {{1000, 16}, {1001, 16}, {1002, 16}, {1003, 8}, {1004, 16}, {1005, 8}, {1006, 2}, {1007, 8},
              {1008, 4}, {1009, 4}, {1010, 8}}},
        {11, {{1020, 4}, {1021, 16}, {1022, 16}, {1023, 8}, {1024, 8}, {1025, 2}, {1026, 4}, {1027, 8},
              {1028, 4}, {1029, 4}, {1030, 8}, {1031, 2}}},
        {12, {{1040, 8}, {1041, 8}, {1042, 8}, {1043, 8}, {1044, 8}, {1045, 8}}},
        {13, {{1046, 8}, {1047, 8}, {1048, 8}, {1049, 8}, {1050, 8}, {1051, 8}}},
    };
    return crates;
}

const SCardDef& Card(int32_t id)
{
    // Static, because the function returns a reference that has to stay valid after the call.
    static const SCardDef kDefault;
    const SCardDef* def = Db_FindCard(id);
    return def ? *def : kDefault;
}

} // namespace

int32_t Rule_CountOwnedCopies(int32_t cardId)
{
    return int32_t(std::count(g_SaveData.OwnedCards.begin(), g_SaveData.OwnedCards.end(), cardId));
}

int32_t Rule_DrawCrateCard(int32_t kind)
{
    auto it = Crates().find(kind);
    if (it == Crates().end())
        return 0;
    std::vector<SCrateEntry> pool;
    int32_t total = 0;
    for (const SCrateEntry& e : it->second) {
        // A card left out adds nothing to the total, so the chances of the remaining cards rise in
        // proportion.
        if (Rule_CountOwnedCopies(e.cardId) >= 9)
            continue;
        total += e.weight;
        // The pool stores running totals in the weight field. For kind 12 with nothing left out
        // they are 8, 16, 24 and so on up to 48; r = 20 first falls below 24 and gives card 1042.
        pool.push_back({e.cardId, total});
    }
    if (pool.empty())
        return 0;
    const int32_t r = std::rand() % total;
    for (const SCrateEntry& e : pool)
        if (e.weight > r)
            return e.cardId;
    return pool.back().cardId;
}

bool Rule_CardOrderByType(int32_t a, int32_t b)
{
    const SCardDef& ca = Card(a);
    const SCardDef& cb = Card(b);
    if (ca.cardClass != cb.cardClass)
        return ca.cardClass < cb.cardClass;
    if (ca.kind != cb.kind)
        return ca.kind < cb.kind;
    // The id settles ties, so different cards never compare as equal.
    return a < b;
}

bool Rule_CardOrderByRarity(int32_t a, int32_t b)
{
    const SCardDef& ca = Card(a);
    const SCardDef& cb = Card(b);
    if (ca.rarity != cb.rarity)
        return ca.rarity < cb.rarity;
    return Rule_CardOrderByType(a, b);
}

bool Rule_CardOrderByName(int32_t a, int32_t b)
{
    const SCardDef& ca = Card(a);
    const SCardDef& cb = Card(b);
    const bool named = ca.texts.size() >= 2 && cb.texts.size() >= 2 && !ca.texts[1].name.text.empty() &&
                       !cb.texts[1].name.text.empty();
    const std::string& ka = named ? ca.texts[1].name.text : ca.pictureKey;
    const std::string& kb = named ? cb.texts[1].name.text : cb.pictureKey;
    // Comparing as unsigned puts bytes above 127 after ASCII whether or not plain char is signed.
    return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool Rule_CardOrderBySortValue(int32_t a, int32_t b)
{
    // Cards with the same value count as equal, and std::sort may leave them in any order.
    return Card(a).sortOrder < Card(b).sortOrder;
}
