// The deck page made ready for the local player: the units the player may choose, the card
// collection with the free copies of each card, the unit chosen last time with its looks (112 in
// a local room stands for 150 online and the other way round), an empty deck, the look editor,
// the character filter of the random unit pick and the unit picker.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/room_state.h"

// The deck page's card preview: the wait before the hovered card shows large.
struct SCardPreview {
    float collectionScale = 0.0f;
    uint8_t shown = 0;
    int32_t waitMs = 150;
    int32_t x = 0, y = 0;        // the hovered card's drawn position
    int32_t element = -1;        // the element the wait was started for
    uint64_t startMs = 0;        // g_FrameTickCount when it started
};
extern SCardPreview g_CardPreview;

void Room_BuildUnitAndCardLists(std::vector<SRoomUnitEntry>& units, std::vector<SCollectionEntry>& collection,
                                int32_t* deck);
void Room_ClearDeckLists(std::vector<SRoomUnitEntry>& units, std::vector<SCollectionEntry>& collection);
void Room_PrepareDeckPage(int32_t player);
// The character filter's entries (every choosable unit of the unit table).
std::vector<SRandomFilterEntry> Room_MakeUnitFilterEntries();
