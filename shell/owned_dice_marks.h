// The dice skins and home marks a player owns: two lists of the save image, each entry an id with
// its check byte, kept in display order. Every screen asks ownership here, and a grant goes only
// through Shop_AddDice and Shop_AddHomeMark.
//
// The check bytes and the save masks only make a hand edit of user.dat a little harder to get
// right; they protect nothing (docs/save_file.md).
#pragma once

#include <cstdint>
#include <vector>

struct SOwnedItemEntry {
    int32_t id = 0;
    uint8_t checkByte = 0;
    int32_t sortKey = 0;
};

constexpr int32_t kMaxDiceSkinId = 48;
constexpr int32_t kMaxHomeMarkId = 23;

// The owned lists live in the save image (g_SaveData.OwnedDice, g_SaveData.OwnedHomeMarks).
extern std::vector<SOwnedItemEntry>& g_OwnedDice;
extern std::vector<SOwnedItemEntry>& g_OwnedHomeMarks;

uint8_t Shop_GetDiceCheckByte(int32_t diceId);
uint8_t Shop_GetHomeMarkCheckByte(int32_t homeMarkId);
uint16_t Shop_GetDiceListSaveMask();
uint16_t Shop_GetHomeMarkListSaveMask();
uint8_t Shop_GetCheckByteSaveMask(int index);

// The display order of both lists: the smaller key first.
bool Shop_CompareOwnedEntries(const SOwnedItemEntry& a, const SOwnedItemEntry& b);

// Dice skins. -1 (no dice chosen) counts as owned; otherwise an entry has the id and its check byte.
bool Shop_IsDiceOwned(int32_t diceId);
bool Shop_IsDefaultDiceEntry(const SOwnedItemEntry& entry);
// Appends the entry unless its id is owned already, then sorts the list.
void Shop_AddDice(const SOwnedItemEntry& entry);
void Shop_AddDiceById(int32_t diceId);
// Makes sure the default dice 0 is there, sets every key from the display order and sorts.
void Shop_SortDiceList();
// The ids of the entries with a valid check byte, in list order.
std::vector<int> Shop_ListOwnedDice();
// One of the owned dice at random (rand()); 0 when none is owned.
int Shop_GetRandomOwnedDice();
// The list holds more than one entry.
bool Shop_HasExtraDice();
// True for 0..48; any other id becomes 0 (ids that other machines send).
bool Shop_ClampDiceId(int32_t& diceId);
int Shop_GetDiceTextureIndex(int32_t diceId);

// Home marks: ordered by id; no special case for -1.
bool Shop_IsHomeMarkOwned(int32_t homeMarkId);
bool Shop_IsDefaultHomeMarkEntry(const SOwnedItemEntry& entry);
void Shop_AddHomeMark(const SOwnedItemEntry& entry);
void Shop_AddHomeMark(int32_t homeMarkId);
void Shop_SortHomeMarkList();
std::vector<int> Shop_ListOwnedHomeMarks();
bool Shop_HasExtraHomeMarks();
// True for 0..23; any other id becomes 0.
bool Shop_ClampHomeMarkId(int32_t& homeMarkId);
