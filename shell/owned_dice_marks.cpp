/*
 * Keeps the owned dice skins and home marks in two lists of the save image and answers every
 * ownership question from them. An entry counts when its check byte matches its id. Adding goes
 * through an ownership test, an append and a sort, and the sort also puts back the default entry 0
 * and renews the keys. The two halves work alike but differ in display order and in how they treat
 * -1.
 */
#include "shell/owned_dice_marks.h"

#include <algorithm>
#include <cstdlib>

#include "shell/base/save_keys.h"
#include "shell/save_data.h"

// These are references to the save image's own vectors, so a change made here is a change to the
// save data and needs no copying back.
std::vector<SOwnedItemEntry>& g_OwnedDice = g_SaveData.OwnedDice;
std::vector<SOwnedItemEntry>& g_OwnedHomeMarks = g_SaveData.OwnedHomeMarks;

uint8_t Shop_GetDiceCheckByte(int32_t diceId)
{
    return Game_GetDiceIdCheckByte(diceId);
}

uint8_t Shop_GetHomeMarkCheckByte(int32_t homeMarkId)
{
    return Game_GetHomeMarkIdCheckByte(homeMarkId);
}

uint16_t Shop_GetDiceListSaveMask()
{
    return savekeys::kDiceCountMask;
}

uint16_t Shop_GetHomeMarkListSaveMask()
{
    return savekeys::kHomeMarkCountMask;
}

// The index is ignored: one mask serves every check byte.
uint8_t Shop_GetCheckByteSaveMask(int)
{
    return savekeys::kOwnedCheckByteMask;
}

bool Shop_CompareOwnedEntries(const SOwnedItemEntry& a, const SOwnedItemEntry& b)
{
    return a.sortKey < b.sortKey;
}

namespace {

// An entry with the right id but a wrong check byte stays in the list and is treated as not owned.
bool HasValidEntry(const std::vector<SOwnedItemEntry>& list, int32_t id, uint8_t checkByte)
{
    return std::any_of(list.begin(), list.end(),
                       [id, checkByte](const SOwnedItemEntry& e) { return e.id == id && e.checkByte == checkByte; });
}

// The display key of a dice skin; an id outside 0..48 keeps the key it has.
int32_t DiceSortKey(int32_t id, int32_t current)
{
    // The branches give the order 0, 4 to 7, 1 to 3, 8 to 11, 13 to 15, 12, then 16 to 48. For
    // example id 5 gets key 2, id 2 gets 10, id 15 gets 18, id 12 gets 19 and id 16 gets 20. The
    // ranges must not share a key, or the order would depend on when the skins were added.
    if (id == 0)
        return 0;
    if (id >= 4 && id <= 7)
        return id - 3;
    if (id >= 1 && id <= 3)
        return id + 8;
    if (id >= 8 && id <= 11)
        return id + 4;
    if (id >= 13 && id <= 15)
        return id + 3;
    if (id == 12)
        return 19;
    if (id >= 16 && id <= kMaxDiceSkinId)
        return id + 4;
    return current;
}

} // namespace

bool Shop_IsDiceOwned(int32_t diceId)
{
    return diceId == -1 || HasValidEntry(g_OwnedDice, diceId, Shop_GetDiceCheckByte(diceId));
}

bool Shop_IsDefaultDiceEntry(const SOwnedItemEntry& entry)
{
    return entry.id == 0 && entry.checkByte == Shop_GetDiceCheckByte(0);
}

// The entry keeps the check byte it came with, so a byte that does not fit its id is stored but
// does not make the skin owned. Id -1 counts as owned and is therefore never added.
void Shop_AddDice(const SOwnedItemEntry& entry)
{
    if (Shop_IsDiceOwned(entry.id))
        return;
    g_OwnedDice.push_back(entry);
    Shop_SortDiceList();
}

void Shop_AddDiceById(int32_t diceId)
{
    // The key 0 is a placeholder that the sort replaces for ids 0 to 48.
    Shop_AddDice({diceId, Shop_GetDiceCheckByte(diceId), 0});
}

void Shop_SortDiceList()
{
    // The test wants a valid default entry, so a 0 with a wrong check byte does not count and a
    // good one is added beside it.
    if (std::none_of(g_OwnedDice.begin(), g_OwnedDice.end(), Shop_IsDefaultDiceEntry))
        g_OwnedDice.push_back({0, Shop_GetDiceCheckByte(0), 0});
    // The keys have to be renewed before the sort, since the comparison looks at nothing else.
    // Entries with equal keys keep their order.
    for (SOwnedItemEntry& e : g_OwnedDice)
        e.sortKey = DiceSortKey(e.id, e.sortKey);
    std::stable_sort(g_OwnedDice.begin(), g_OwnedDice.end(), Shop_CompareOwnedEntries);
}

std::vector<int> Shop_ListOwnedDice()
{
    std::vector<int> ids;
    for (const SOwnedItemEntry& e : g_OwnedDice)
        if (e.checkByte == Shop_GetDiceCheckByte(e.id))
            ids.push_back(e.id);
    return ids;
}

int Shop_GetRandomOwnedDice()
{
    std::vector<int> ids = Shop_ListOwnedDice();
    // The empty case must leave before the loop, because size() - 1 would wrap round to a huge
    // index.
    if (ids.empty())
        return 0;
    // A shuffle over rand(), the first one taken.
    for (size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[size_t(std::rand()) % (i + 1)]);
    return ids.front();
}

// Counts raw entries, whatever their check bytes, and relies on the default taking up one place.
bool Shop_HasExtraDice()
{
    return g_OwnedDice.size() > 1;
}

// Id -1 also becomes 0 here, although Shop_IsDiceOwned accepts it. False tells the caller that the
// id was replaced.
bool Shop_ClampDiceId(int32_t& diceId)
{
    if (diceId >= 0 && diceId <= kMaxDiceSkinId)
        return true;
    diceId = 0;
    return false;
}

int Shop_GetDiceTextureIndex(int32_t diceId)
{
    return diceId;
}

bool Shop_IsHomeMarkOwned(int32_t homeMarkId)
{
    return HasValidEntry(g_OwnedHomeMarks, homeMarkId, Shop_GetHomeMarkCheckByte(homeMarkId));
}

bool Shop_IsDefaultHomeMarkEntry(const SOwnedItemEntry& entry)
{
    return entry.id == 0 && entry.checkByte == Shop_GetHomeMarkCheckByte(0);
}

// Follows Shop_AddDice, except that -1 gets no special treatment.
void Shop_AddHomeMark(const SOwnedItemEntry& entry)
{
    if (Shop_IsHomeMarkOwned(entry.id))
        return;
    g_OwnedHomeMarks.push_back(entry);
    Shop_SortHomeMarkList();
}

void Shop_AddHomeMark(int32_t homeMarkId)
{
    Shop_AddHomeMark({homeMarkId, Shop_GetHomeMarkCheckByte(homeMarkId), 0});
}

void Shop_SortHomeMarkList()
{
    if (std::none_of(g_OwnedHomeMarks.begin(), g_OwnedHomeMarks.end(), Shop_IsDefaultHomeMarkEntry))
        g_OwnedHomeMarks.push_back({0, Shop_GetHomeMarkCheckByte(0), 0});
    // The id itself is the key, so the default mark 0 comes before every positive id.
    for (SOwnedItemEntry& e : g_OwnedHomeMarks)
        e.sortKey = e.id;
    std::stable_sort(g_OwnedHomeMarks.begin(), g_OwnedHomeMarks.end(), Shop_CompareOwnedEntries);
}

std::vector<int> Shop_ListOwnedHomeMarks()
{
    std::vector<int> ids;
    for (const SOwnedItemEntry& e : g_OwnedHomeMarks)
        if (e.checkByte == Shop_GetHomeMarkCheckByte(e.id))
            ids.push_back(e.id);
    return ids;
}

// Like Shop_HasExtraDice, this looks at the length of the list and not at the check bytes.
bool Shop_HasExtraHomeMarks()
{
    return g_OwnedHomeMarks.size() > 1;
}

bool Shop_ClampHomeMarkId(int32_t& homeMarkId)
{
    if (homeMarkId >= 0 && homeMarkId <= kMaxHomeMarkId)
        return true;
    homeMarkId = 0;
    return false;
}
