/*
 * Keeps the owned dice and home marks in the save image and builds daily challenge slots from raw
 * values. An entry counts as owned when its stored check byte equals the one computed from its id,
 * so lookups compare both and the add functions store that byte with a new id. Adding dice runs
 * through the ownership test, the append and then the sort, which also supplies the default dice
 * 0. Challenge ids are checked against the card and unit tables before they enter a slot.
 */
#include "shell/owned_items_stub.h"

#include <algorithm>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "shell/save_data.h"
#include "shell/base/save_keys.h"

// Both names refer to the vectors inside g_SaveData, so a change through them is a change of the
// save image.
std::vector<SOwnedItemEntry>& g_OwnedDice = g_SaveData.OwnedDice;
std::vector<SOwnedItemEntry>& g_OwnedHomeMarks = g_SaveData.OwnedHomeMarks;
SDailyChallenge g_DailyChallenges[3];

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

uint8_t Shop_GetCheckByteSaveMask(int)
{
    return savekeys::kOwnedCheckByteMask;
}

bool Shop_IsDiceOwned(int32_t diceId)
{
    // Id -1 counts as owned without an entry, so Shop_AddDice also returns early for it and stores
    // nothing.
    if (diceId == -1)
        return true;
    for (const SOwnedItemEntry& e : g_OwnedDice)
        if (e.id == diceId && e.checkByte == Shop_GetDiceCheckByte(diceId))
            return true;
    return false;
}

bool Shop_IsHomeMarkOwned(int32_t homeMarkId)
{
    for (const SOwnedItemEntry& e : g_OwnedHomeMarks)
        if (e.id == homeMarkId && e.checkByte == Shop_GetHomeMarkCheckByte(homeMarkId))
            return true;
    return false;
}

bool Shop_HasExtraDice()
{
    // Dice 0 is the default that sorting adds by itself, so it does not count as extra.
    for (const SOwnedItemEntry& e : g_OwnedDice)
        if (e.id > 0 && Shop_IsDiceOwned(e.id))
            return true;
    return false;
}

bool Shop_HasExtraHomeMarks()
{
    for (const SOwnedItemEntry& e : g_OwnedHomeMarks)
        if (e.id > 0 && Shop_IsHomeMarkOwned(e.id))
            return true;
    return false;
}

void Shop_AddDice(const SOwnedItemEntry& entry)
{
    if (Shop_IsDiceOwned(entry.id))
        return;
    g_OwnedDice.push_back(entry);
    Shop_SortDiceList();
}

void Shop_AddDiceById(int32_t diceId)
{
    Shop_AddDice({diceId, Shop_GetDiceCheckByte(diceId), 0});
}

// Home marks stay in the order they were added; unlike dice they are not sorted and get no default
// entry.
void Shop_AddHomeMark(int32_t homeMarkId)
{
    if (!Shop_IsHomeMarkOwned(homeMarkId))
        g_OwnedHomeMarks.push_back({homeMarkId, Shop_GetHomeMarkCheckByte(homeMarkId), 0});
}

void Shop_SortDiceList()
{
    // An entry for dice 0 with a wrong check byte does not count as the default, and a valid one
    // is appended.
    bool hasDefault = false;
    for (const SOwnedItemEntry& e : g_OwnedDice)
        if (e.id == 0 && e.checkByte == Shop_GetDiceCheckByte(0))
            hasDefault = true;
    if (!hasDefault)
        g_OwnedDice.push_back({0, Shop_GetDiceCheckByte(0), 0});
    // The keys set the display order 0, 4 to 7, 1 to 3, 8 to 11, 13 to 15, 12, 16 to 48. For
    // example id 4 gets key 1, id 1 gets 9, id 12 gets 19 and id 16 gets 20. An id outside these
    // ranges keeps the key it came with.
    for (SOwnedItemEntry& e : g_OwnedDice) {
        int id = e.id;
        if (id == 0)
            e.sortKey = 0;
        else if (id >= 4 && id <= 7)
            e.sortKey = id - 3;
        else if (id >= 1 && id <= 3)
            e.sortKey = id + 8;
        else if (id >= 8 && id <= 11)
            e.sortKey = id + 4;
        else if (id >= 13 && id <= 15)
            e.sortKey = id + 3;
        else if (id == 12)
            e.sortKey = 19;
        else if (id >= 16 && id <= 48)
            e.sortKey = id + 4;
    }
    // A stable sort leaves entries with equal keys in their previous order.
    std::stable_sort(g_OwnedDice.begin(), g_OwnedDice.end(),
                     [](const SOwnedItemEntry& a, const SOwnedItemEntry& b) { return a.sortKey < b.sortKey; });
}

SDailyChallenge Shop_MakeDailyChallenge(int32_t kind, int32_t goal, int64_t expiry, int32_t unitA, int32_t unitB,
                                        int32_t fieldA, int32_t fieldB, int32_t cardA, int32_t cardB,
                                        int32_t progress, bool claimed)
{
    SDailyChallenge c;
    c.kind = kind;
    c.goal = goal;
    c.expiry = expiry;
    c.progress = progress;
    c.claimed = claimed;
    c.unitA = Db_HasUnit(unitA) ? unitA : 100;
    // The default for B depends on the A already chosen, so A must be set first. With both units
    // unknown the slot gets 100 and 101.
    c.unitB = Db_HasUnit(unitB) ? unitB : (c.unitA == 100 ? 101 : 100);
    // The unsigned cast turns negative ids into huge values, so one comparison rejects both ends.
    // Fields -1 and -1 become 0 and 11.
    c.fieldA = uint32_t(fieldA) > 48u ? 0 : fieldA;
    c.fieldB = uint32_t(fieldB) > 48u ? (c.fieldA == 0 ? 11 : 0) : fieldB;
    c.cardA = Db_HasCard(cardA) ? cardA : 150;
    c.cardB = Db_HasCard(cardB) ? cardB : (c.cardA == 150 ? 151 : 150);
    return c;
}

bool Shop_ValidateSelectedPets()
{
    // No pet is owned without the inventory service.
    bool owned = g_SaveData.SelectedPet == -1;
    // The choice is cleared whatever it was; the result tells whether it was already -1.
    g_SaveData.SelectedPet = -1;
    return owned;
}
