// Card face texts of card records.
#include "database/card_face_texts.h"

#include <string>

#include "database/card_table_rows.h"
#include "database/card_text_keys.h"
#include "database/card_texts.h"
#include "database/unit_def.h"
#include "text/card_label_boxes.h"
#include "text/font_slots.h"
#include "text/text_table.h"

void Db_SetCardTexts(std::vector<SCardText>& texts, int32_t textId)
{
    texts.clear();
    // A placeholder, so that the index of an entry is its size class.
    texts.push_back(SCardText());
    texts.push_back(Db_GetStoredCardText(textId, 1));
    texts.push_back(Db_GetStoredCardText(textId, 2));
}

void Db_SetCardOriginText(SCardDef& card, int32_t textId)
{
    card.originTextId = textId;
}

void Db_SetUnitCardHpCaption(SCardDef& card)
{
    // A record built without a text key has no entries to write into.
    if (card.texts.size() < 3) {
        return;
    }
    std::string caption = Text_GetById(g_CardMiscLabels, kUnitHpLabelTextId) + " ";
    // An unknown unit leaves the caption as the label and a space; a unit with maxHp 5 adds "5".
    if (const SUnitDef* unit = Db_FindUnit(card.unitId)) {
        caption += std::to_string(unit->maxHp);
    }
    for (int sizeClass = 1; sizeClass <= 2; ++sizeClass) {
        card.texts[static_cast<size_t>(sizeClass)].hpCaption =
            Text_SetTextObject(g_FontCardUnitHp[sizeClass], caption,
                               Text_GetCardLabelBoxWidth(sizeClass),
                               Text_GetCardLabelBoxHeight(sizeClass));
    }
}

void Db_FinishAndInsertCard(int32_t cardId, SCardDef& record, const char* textKey)
{
    // The texts come before the caption: Db_SetCardTexts clears the list and would wipe an
    // hpCaption laid in earlier. A null or empty key leaves the texts as they are.
    if (textKey && *textKey) {
        Db_SetCardTexts(record.texts, Db_GetCardTextId(textKey));
    }
    if (record.kind == CARD_KIND_UNIT) {
        Db_SetUnitCardHpCaption(record);
    }
    // Stores a copy, so later changes to the record do not reach the table.
    Db_InsertCard(cardId, record);
}
