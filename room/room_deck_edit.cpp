/*
 * Moves card copies between the collection's free counts and the local player's ten deck slots,
 * and copies whole decks to and from the save data. A copy placed in a slot is taken off its
 * entry's freeCopies and goes back when the slot is emptied, so the two have to change together.
 * Loading returns the old deck first and then admits the saved cards one by one; storing writes
 * the save file and undoes the change in memory if that fails. After either, the flags for filled
 * saved decks are worked out again.
 */
#include "room/room_deck_edit.h"

#include <algorithm>

#include "database/card_def.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "profile/coop_profile_stub.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "sound/effect_table.h"

namespace {

// 0 when the index is outside the unit list; Room_FindSavedDeckRecord takes that as no unit.
int32_t ChosenUnit()
{
    const int32_t i = g_Room.unitIndex;
    if (i < 0 || i >= int32_t(g_Room.units.size()))
        return 0;
    return g_Room.units[size_t(i)].unitId;
}

// The co-op boss mode keeps one list per role, picked by the chosen entry's coopRole. Null means
// no entry is chosen or its role has no list in the save.
std::vector<SUnitDeckRecord>* SavedDeckList()
{
    if (g_GameMode != GameModeCoopBoss)
        return &g_SaveData.UnitDecks;
    const int32_t i = g_Room.unitIndex;
    if (i < 0 || i >= int32_t(g_Room.units.size()))
        return nullptr;
    const int32_t role = g_Room.units[size_t(i)].coopRole;
    if (role < 0 || role >= int32_t(g_SaveData.CoopDecks.size()))
        return nullptr;
    return &g_SaveData.CoopDecks[size_t(role)];
}

int32_t CopiesInDeck(const int32_t* deck, int32_t cardId)
{
    int32_t n = 0;
    for (int k = 0; k < kDeckSlots; ++k)
        if (deck[k] == cardId)
            ++n;
    return n;
}

} // namespace

// The pointer leads into g_Players, so it is valid only while that vector isn't resized. Callers
// must test for null.
int32_t* Room_GetLocalDeck()
{
    if (g_LocalPlayer < 0 || g_LocalPlayer >= int32_t(g_Players.size()))
        return nullptr;
    return g_Players[size_t(g_LocalPlayer)].deck;
}

// A negative deckLimit means no limit. With a limit of 2, a deck holding one copy gives true and a
// deck holding two gives false. Free copies in the collection are not looked at here; callers test
// them separately.
bool Room_CanAddCopy(int32_t player, int32_t cardId)
{
    if (player < 0 || player >= int32_t(g_Players.size()))
        return false;
    const SCardDef* card = Db_FindCard(cardId);
    if (!card)
        return false; // a card the game does not know (a save's) never enters a deck
    return card->deckLimit < 0 || CopiesInDeck(g_Players[size_t(player)].deck, cardId) < card->deckLimit;
}

SCollectionEntry* Room_FindCollectionEntry(std::vector<SCollectionEntry>& collection, int32_t cardId)
{
    for (SCollectionEntry& e : collection)
        if (e.cardId == cardId)
            return &e;
    return nullptr;
}

void Room_ReturnCopy(std::vector<SCollectionEntry>& collection, int32_t cardId)
{
    if (SCollectionEntry* e = Room_FindCollectionEntry(collection, cardId))
        ++e->freeCopies;
}

// Doesn't test the count, so the caller has to make sure that freeCopies is at least 1, as
// Room_LoadSavedDeck does.
void Room_TakeCopy(std::vector<SCollectionEntry>& collection, int32_t cardId)
{
    if (SCollectionEntry* e = Room_FindCollectionEntry(collection, cardId))
        --e->freeCopies;
}

void Room_ReturnDeck()
{
    int32_t* deck = Room_GetLocalDeck();
    if (!deck)
        return;
    for (int k = 0; k < kDeckSlots; ++k) {
        if (deck[k] != 0)
            Room_ReturnCopy(g_Room.collection, deck[k]);
        deck[k] = 0;
    }
}

// from must not be negative. Example: from 8 with slots 8 and 9 filled and slot 0 empty, k reaches
// 2 and (8 + 2) % 10 gives slot 0.
int32_t Room_NextEmptyDeckSlot(const int32_t* deck, int32_t from)
{
    for (int32_t k = 0; k < kDeckSlots; ++k) {
        const int32_t s = (from + k) % kDeckSlots;
        if (deck[s] == 0)
            return s;
    }
    return from;
}

void Room_ResetSavedDeckFlags()
{
    for (uint8_t& f : g_Room.savedDeckPresent)
        f = 0;
    g_Room.deckSaveMode = 0;
}

SUnitDeckRecord* Room_FindSavedDeckRecord()
{
    std::vector<SUnitDeckRecord>* list = SavedDeckList();
    const int32_t unit = ChosenUnit();
    if (!list || unit == 0)
        return nullptr;
    // The first record that matches wins; for unit 150 that may be its own or one of 112,
    // whichever comes first in the list.
    for (SUnitDeckRecord& r : *list)
        if (r.unitId == unit || (unit == 150 && r.unitId == 112))
            return &r;
    return nullptr;
}

void Room_LoadSavedDeck(int32_t n)
{
    if (n < 0 || n >= kSavedDecks) {
        Snd_PlayEffect(2);
        return;
    }
    // The old deck goes back first, so that its copies are free again and don't count towards the
    // limits of the cards loaded below.
    Room_ReturnDeck();
    int32_t* deck = Room_GetLocalDeck();
    const SUnitDeckRecord* record = Room_FindSavedDeckRecord();
    if (deck && record) {
        int left = 0;
        for (int i = 0; i < kDeckSlots; ++i) {
            const int32_t c = record->cards[n][i];
            if (c == 0)
                continue;
            SCollectionEntry* e = Room_FindCollectionEntry(g_Room.collection, c);
            // A card is skipped if the collection doesn't hold it, no copy is free or the deck is
            // at its limit. Since each accepted card is placed at once, a second copy in the same
            // saved deck is tested against the first.
            if (!e || e->freeCopies < 1 || !Room_CanAddCopy(g_LocalPlayer, c)) {
                ++left;
                continue;
            }
            if (g_GameMode == GameModeCoopBoss) {
                const int32_t cost = Profile_GetCoopDeckPointCost(c);
                // Cards are paid for in slot order, so when the points run short a later, cheaper
                // card can still be accepted after a dear one was left out.
                if (g_Room.coopDeckPoints < cost) {
                    ++left;
                    continue;
                }
                g_Room.coopDeckPoints -= cost;
            }
            // The card keeps its saved slot, so a card left out leaves a gap there instead of
            // moving the others up.
            deck[i] = c;
            Room_TakeCopy(g_Room.collection, c);
            g_Room.deckSlot = Room_NextEmptyDeckSlot(deck, g_Room.deckSlot);
        }
        if (left)
            Eng_DebugLog("Room: saved deck %d of unit %d: %d card(s) not available, left out", n + 1,
                         record->unitId, left);
        Snd_PlayEffect(1);
        Eng_DebugLog("Room: saved deck %d loaded\n", n + 1);
        if (std::all_of(deck, deck + kDeckSlots, [](int32_t c) { return c != 0; }))
            Eng_DebugLog("Room: the deck is full\n");
    }
    Room_RefreshSavedDeckFlags();
}

void Room_StoreSavedDeck(int32_t n)
{
    if (n < 0 || n >= kSavedDecks) {
        Snd_PlayEffect(2);
        return;
    }
    SUnitDeckRecord* record = Room_FindSavedDeckRecord();
    const int32_t* deck = Room_GetLocalDeck();
    if (!record || !deck)
        return;
    // The whole record is copied because the new cards go into g_SaveData before the file is
    // written; if writing fails, memory must again match what it held before.
    const SUnitDeckRecord before = *record;
    // Empty slots are stored as 0 too, so a partly filled deck can be saved, and loading skips
    // those places.
    for (int i = 0; i < kDeckSlots; ++i)
        record->cards[n][i] = deck[i];
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
        Eng_DebugLog("Room: the save could not be written; saved deck %d keeps its cards", n + 1);
        *record = before;
        return;
    }
    g_Room.deckSaveMode = 0;
    Room_RefreshSavedDeckFlags();
    Snd_PlayEffect(22);
    Eng_DebugLog("Room: saved deck %d stored\n", n + 1);
}

void Room_RefreshSavedDeckFlags()
{
    const SUnitDeckRecord* record = Room_FindSavedDeckRecord();
    if (!record)
        return;
    for (int d = 0; d < kSavedDecks; ++d) {
        // A single card is enough to mark a saved deck as present.
        uint8_t any = 0;
        for (int i = 0; i < kDeckSlots; ++i)
            if (record->cards[d][i] != 0)
                any = 1;
        g_Room.savedDeckPresent[d] = any;
    }
}
