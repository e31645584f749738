// The card record and the card table: every card of the game, keyed by card id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/card_text.h"

// Values of SCardDef::kind.
enum ECardKind : int32_t {
    CARD_KIND_NONE = 0,      // the card back and the status-effect cards
    CARD_KIND_DISCARDED_HYPER = 1,
    CARD_KIND_BOOST = 2,
    CARD_KIND_BATTLE = 3,
    CARD_KIND_TRAP = 4,
    CARD_KIND_EVENT = 5,
    CARD_KIND_GIFT = 6,
    CARD_KIND_UNIT = 7,
    CARD_KIND_HYPER_EVENT = 11, // counted as kind 5 by the hand
};

// Values of SCardDef::cardClass.
enum ECardClass : int32_t {
    CARD_CLASS_NONE = 0,
    CARD_CLASS_NORMAL = 1,
    CARD_CLASS_HYPER = 2,
    CARD_CLASS_SEASONAL = 3,
};

// artistTextId without a credit, originTextId without an origin line.
constexpr int32_t kNoArtistTextId = 255;
constexpr int32_t kNoOriginTextId = 289;

struct SCardDef {
    int32_t sortOrder = -1;
    int32_t kind = 0;
    int32_t frameClass = 0;
    int32_t cardSet = 0;
    int32_t cardClass = 0;
    int32_t useTiming = 0;
    int32_t rarity = 0;
    int32_t effectCategory = 0;
    int32_t battleSide = 0;
    int16_t trapUses = -1;
    bool toDiscardPile = false;
    bool consumedOnUse = true;
    int32_t areaInner = -1;
    int32_t areaRadius = -1;
    bool hideAsStatus = false;
    int32_t unitId = 0;
    int32_t deckLimit = -1;
    int32_t starCost = -1;
    int32_t minLevel = -1;
    bool stackable = false;
    std::string pictureKey;
    int32_t targetKind = 0;
    int32_t stackMode = 0;
    int32_t resolveKind = 0;
    int32_t effectTurns = -1;
    // The face texts per card size class 0, 1, 2 (entry 0 stays empty).
    std::vector<SCardText> texts;
    int32_t artistTextId = kNoArtistTextId;
    int32_t originTextId = kNoOriginTextId;
    int32_t available = -1;

    // Equal in every field; texts compare by their strings, fonts, measures and scales.
    bool operator==(const SCardDef& other) const;
};

using CardTable = std::map<int32_t, SCardDef>;

extern CardTable g_CardDefs;

// Empties the card table and fills it: the main rows, the co-op player cards, the co-op boss and
// class cards, then the frame class of every record. Needs the unit table.
void Db_BuildCardTable();

// Inserts the record under the id unless the id is present; the first record stays. True when it
// was inserted.
bool Db_InsertCard(int32_t cardId, const SCardDef& record);

// Find-only look-up: the record, or null. Ids that come from outside (peers, save files) are
// looked up with this, so that they never add a record.
const SCardDef* Db_FindCard(int32_t cardId);
bool Db_HasCard(int32_t cardId);

// Indexing look-up: the record of the id, inserting a default record first when it is absent.
SCardDef& Db_IndexCard(int32_t cardId);
