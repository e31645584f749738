// The deck page (room state 700): the local player chooses the unit, its looks and pet, and the
// ten cards of the deck. The page's update finds the element under the pointer (its hit areas
// follow the screen size), defers to the unit picker, the look editor and the character filter
// while one is open, and acts on clicks; the hovered card's large preview shows after a short
// wait that restarts while the pointer keeps moving.
#pragma once

#include <cstdint>

// Element ids of the page.
enum ERoomDeckElement : int32_t {
    DECK_OK = 998,
    DECK_BACK = 999,
    DECK_UNIT_CARD = 8,
    DECK_SLOT = 100,          // + slot 0..9
    DECK_COLLECTION = 200,    // + card of the page
    DECK_SORT = 800,          // + order 0..2
    DECK_PAGE_BACK = 810,
    DECK_PAGE_ON = 811,
    DECK_SAVED = 4000,        // + saved deck 0..4
    DECK_SAVE_MODE = 4005,
    DECK_SAVE_MODE_OFF = 4006,
    DECK_LOOK_EDITOR = 4998,
    DECK_PORTRAIT = 4999,
    DECK_PRESET = 5000,       // + preset 0..6
};

struct SCollectionGrid {
    int rows = 2;
    int columns = 1;
    float scale = 0.75f;
    float cellWidth = 0.0f;
    int perPage = 1;
    int top = 96;             // yo: 96 from 700 px high, else 60
};
SCollectionGrid Room_GetCollectionGrid(int width, int height);
// The centre of card k of the page.
void Room_GetCollectionCardCentre(const SCollectionGrid& grid, int k, int& x, int& y);
// Whether the page shows BACK (a campaign or a local free battle).
bool Room_DeckPageHasBack();
// The element under the point, -1 none.
int32_t Room_FindDeckPageElement(int x, int y);
// One update; always false (leaving goes through state 730).
bool Room_UpdateDeckPage();
// The picker's random icon: a unit the character filter lets through, random looks (with Steam)
// and a random owned dice skin.
void Room_PickRandomDeckUnit();
// The chosen unit's two looks given to the look editor and the preview figure.
void Room_ApplyLooks();
// The chosen unit entry's unit (0 without one).
int32_t Room_GetChosenUnit();
