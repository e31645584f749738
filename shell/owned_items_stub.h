// Stand-in for the shop's owned dice skins and home marks, daily challenge slots and pet checks
// until the shop is built: what the save file reads and writes. They are records of the save
// image, which every layer from the shell up reads, so the stand-in sits with the save data.
#pragma once

#include <cstdint>
#include <vector>

struct SOwnedItemEntry {
    int32_t id = 0;
    uint8_t checkByte = 0;
    int32_t sortKey = 0;
};

// The owned lists live in the save image (g_SaveData.OwnedDice, g_SaveData.OwnedHomeMarks).
extern std::vector<SOwnedItemEntry>& g_OwnedDice;
extern std::vector<SOwnedItemEntry>& g_OwnedHomeMarks;

uint8_t Shop_GetDiceCheckByte(int32_t diceId);
uint8_t Shop_GetHomeMarkCheckByte(int32_t homeMarkId);
uint16_t Shop_GetDiceListSaveMask();
uint16_t Shop_GetHomeMarkListSaveMask();
uint8_t Shop_GetCheckByteSaveMask(int index);

// True for -1 (no dice chosen); otherwise an entry has the id and the id's check byte.
bool Shop_IsDiceOwned(int32_t diceId);
bool Shop_IsHomeMarkOwned(int32_t homeMarkId);
// Adds the entry unless the id is owned already, then sorts the list.
void Shop_AddDice(const SOwnedItemEntry& entry);
// The id with its check byte, added unless owned (dice: then sorted).
void Shop_AddDiceById(int32_t diceId);
void Shop_AddHomeMark(int32_t homeMarkId);
// Whether a dice skin or home mark other than the first one (id 0) is owned.
bool Shop_HasExtraDice();
bool Shop_HasExtraHomeMarks();
// Makes sure dice 0 is owned, sets every entry's display-order key and sorts by it.
void Shop_SortDiceList();

// One daily challenge slot.
struct SDailyChallenge {
    int32_t progress = 0;
    int32_t goal = 100;
    int32_t kind = 0;
    int32_t unitA = 0, unitB = 0;
    int32_t fieldA = -1, fieldB = -1;
    int32_t cardA = 0, cardB = 0;
    int64_t expiry = 0;
    bool claimed = false;
};

extern SDailyChallenge g_DailyChallenges[3];

// Builds a slot, replacing unknown unit, field and card ids by defaults.
SDailyChallenge Shop_MakeDailyChallenge(int32_t kind, int32_t goal, int64_t expiry, int32_t unitA, int32_t unitB,
                                        int32_t fieldA, int32_t fieldB, int32_t cardA, int32_t cardB,
                                        int32_t progress, bool claimed);

// The saved pet choice becomes -1 when that pet is not owned (without the inventory none is).
bool Shop_ValidateSelectedPets();
