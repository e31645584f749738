// The card pictures and card text renders, cached per size class: an entry holds one card's
// picture, the render target with its texts and the measurements of those texts, and the atlas
// slots of its small labels. Entries are made on first use and dropped by the ageing pass once
// they have gone unused for more than 1000 frames.
//
// Lookups never grow the card table: an id the table lacks (from a hand, a pile, a save or a
// peer) gets the card back's slot and no cache entry. The slot addresses that the lookups return
// are valid for the current frame only: the ageing pass may release the entry after it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CTexture;

constexpr int kCardSizeClasses = 3;
// A fresh entry's size class, before its label was built.
constexpr int32_t kCardSizeClassUnset = 3;
// An entry goes on the ageing pass after this many passes without use.
constexpr int32_t kCardCacheMaxAge = 1000;

// The atlas slot of a small label, asked for once and remembered.
struct SCardLabelSlot {
    bool computed = false;
    int32_t x = 0, y = 0, width = 0, height = 0, offset = 0;
};

struct SCardCacheEntry {
    int32_t cardId = 0;
    int32_t sizeClass = kCardSizeClassUnset;
    float labelScaleX = 0.0f, labelScaleY = 0.0f; // recorded when the label was built
    int32_t nameWidth = 0, nameHeight = 0;
    int32_t descriptionWidth = 0, descriptionHeight = 0, descriptionOffset = 0;
    int32_t flavourWidth = 0, flavourHeight = 0, flavourOffset = 0;
    int32_t hpWidth = 0, hpHeight = 0;
    int32_t gap = 0;
    SCardLabelSlot artist;
    SCardLabelSlot origin;
    SCardLabelSlot hyperName;
    CTexture* picture = nullptr; // owned
    int32_t age = 0;
    CTexture* label = nullptr;   // owned: 512 x 512 render target with the card's texts
};

using CardPictureCache = std::map<int32_t, SCardCacheEntry>;
extern CardPictureCache g_CardPictureCaches[kCardSizeClasses];

// Fills a fresh entry (card id 0, size class 3, every number 0, no textures) and returns it.
SCardCacheEntry& View_InitCardCacheEntry(SCardCacheEntry& entry);

// "cards/" + picture key + "64", "128" or "256" (every size class but 0 and 1 gives "256");
// empty for a card the table lacks.
std::string View_GetCardPicturePath(int32_t cardId, int sizeClass);

// The card's picture slot, loaded on demand (a missing file leaves an empty texture that is not
// tried again while the entry lives). Card 2, and any card the table lacks, give the slot of the
// card back of that size. Null for a size class outside 0..2.
CTexture** View_GetCardPicture(int32_t cardId, int sizeClass);
// Loads the picture file into the entry's picture slot (finding or making the entry); true when
// the picture loaded. A failure is logged once per card and size class.
bool View_LoadCardPicture(int32_t cardId, int sizeClass);

// The card's label render slot, built on demand; as View_GetCardPicture for card 2, unknown
// cards and bad size classes. A label that could not be built is tried again on the next use.
CTexture** View_GetCardLabel(int32_t cardId, int sizeClass, float scaleX, float scaleY);
// Creates the 512 x 512 label render of the entry and renders the card's texts into it, storing
// their measurements; a size class outside 0..2 becomes 2. True when the texts were rendered; a
// failure is logged once per card and size class and leaves the entry without a label.
bool View_BuildCardLabel(int32_t cardId, int sizeClass, float scaleX, float scaleY);

// The entry of a card the table holds, found or made (without loading anything); null for card
// ids 0 and 2, for ids the table lacks and for bad size classes.
SCardCacheEntry* View_FindOrAddCardEntry(int32_t cardId, int sizeClass);

// Once per frame: every entry ages by one; an entry older than 1000 passes is released and
// removed.
void View_AgeCardPictureCaches();
// After a device reset: the three label atlases and every entry's label render are released,
// since render targets lose their contents. Pictures, atlas slots and measurements stay; the
// labels are rebuilt on their next use.
void View_ReleaseCardRenders();
// Releases every entry's picture and label render and empties the three caches.
void View_ClearCardPictureCaches();
