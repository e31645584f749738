// The deck page's small operations: a card's copy limit in a deck, moving copies between the
// collection and the local player's deck, returning the whole deck, and the five saved decks each
// unit keeps in the save (per co-op role in the co-op mode) with the flags that tell the page
// which of them hold cards. Saved decks come from the save file: a card the game does not know or
// a copy over its limit is left out with a log line, and the rest still loads.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/room_state.h"

struct SUnitDeckRecord;

constexpr int kSavedDecks = 5;
constexpr int kDeckSlots = 10;

// The local player's ten deck slots (0 = empty); null without a local player record.
int32_t* Room_GetLocalDeck();
// Whether the player's deck holds fewer copies of the card than its limit (a card without a
// limit: yes; a card the card table does not hold: no).
bool Room_CanAddCopy(int32_t player, int32_t cardId);
void Room_ReturnCopy(std::vector<SCollectionEntry>& collection, int32_t cardId);
void Room_TakeCopy(std::vector<SCollectionEntry>& collection, int32_t cardId);
// The collection entry of the card, or null.
SCollectionEntry* Room_FindCollectionEntry(std::vector<SCollectionEntry>& collection, int32_t cardId);
// Every card of the local deck back into the collection; the slots empty.
void Room_ReturnDeck();
// The first empty slot from `from` onwards, wrapping after slot 9; `from` when the deck is full.
int32_t Room_NextEmptyDeckSlot(const int32_t* deck, int32_t from);
void Room_ResetSavedDeckFlags();
// The chosen unit's saved-deck record (150 also matches a record of 112), or null.
SUnitDeckRecord* Room_FindSavedDeckRecord();
void Room_LoadSavedDeck(int32_t n);
void Room_StoreSavedDeck(int32_t n);
void Room_RefreshSavedDeckFlags();
