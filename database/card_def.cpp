// The card table and its build procedure.
#include "database/card_def.h"

#include "database/card_frame_class.h"
#include "database/card_table_rows.h"

// Ordered by card id, and the name label ranks count on that order. Pointers from Db_FindCard stay
// valid while other cards are inserted, but the clear in Db_BuildCardTable ends them.
CardTable g_CardDefs;

namespace {

// The font counts by its id; fontLineHeight takes no part. Numbers must match exactly, with no
// tolerance.
bool SameObject(const STextObject& a, const STextObject& b)
{
    return a.text == b.text && a.fontId == b.fontId && a.width == b.width && a.height == b.height &&
           a.topOffset == b.topOffset && a.extraLineSpacing == b.extraLineSpacing &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

// Two records that differ only in waitingLayout count as different, even when all their strings
// agree.
bool SameText(const SCardText& a, const SCardText& b)
{
    return SameObject(a.name, b.name) && SameObject(a.description, b.description) &&
           SameObject(a.flavour, b.flavour) && SameObject(a.hpCaption, b.hpCaption) &&
           a.sortName == b.sortName && a.textGap == b.textGap &&
           a.descriptionFont == b.descriptionFont && a.flavourFont == b.flavourFont &&
           a.waitingLayout == b.waitingLayout;
}

} // namespace

bool SCardDef::operator==(const SCardDef& o) const
{
    // Equal lengths first, so that the loop can index both lists with one counter.
    if (texts.size() != o.texts.size()) {
        return false;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!SameText(texts[i], o.texts[i])) {
            return false;
        }
    }
    return sortOrder == o.sortOrder && kind == o.kind && frameClass == o.frameClass &&
           cardSet == o.cardSet && cardClass == o.cardClass && useTiming == o.useTiming &&
           rarity == o.rarity && effectCategory == o.effectCategory &&
           battleSide == o.battleSide && trapUses == o.trapUses &&
           toDiscardPile == o.toDiscardPile && consumedOnUse == o.consumedOnUse &&
           areaInner == o.areaInner && areaRadius == o.areaRadius &&
           hideAsStatus == o.hideAsStatus && unitId == o.unitId && deckLimit == o.deckLimit &&
           starCost == o.starCost && minLevel == o.minLevel && stackable == o.stackable &&
           pictureKey == o.pictureKey && targetKind == o.targetKind && stackMode == o.stackMode &&
           resolveKind == o.resolveKind && effectTurns == o.effectTurns &&
           artistTextId == o.artistTextId && originTextId == o.originTextId &&
           available == o.available;
}

bool Db_InsertCard(int32_t cardId, const SCardDef& record)
{
    return g_CardDefs.emplace(cardId, record).second;
}

const SCardDef* Db_FindCard(int32_t cardId)
{
    auto it = g_CardDefs.find(cardId);
    return it == g_CardDefs.end() ? nullptr : &it->second;
}

bool Db_HasCard(int32_t cardId)
{
    return g_CardDefs.count(cardId) != 0;
}

SCardDef& Db_IndexCard(int32_t cardId)
{
    return g_CardDefs[cardId];
}

void Db_BuildCardTable()
{
    // Db_InsertCard keeps the first record of an id, so without this a rebuild would keep the old
    // rows and drop the new ones.
    g_CardDefs.clear();
    // For the same reason the order of the builders decides which row wins when two of them use
    // one id.
    Db_BuildMainCardRows();
    Db_BuildCoopHyperCards();
    Db_BuildCoopBossAndClassCards();
    // Runs last because the frame depends on the final kind, class and unit id; it covers the rows
    // of all three builders.
    for (auto& [id, card] : g_CardDefs) {
        View_AssignCardFrameClass(card, id);
    }
}
