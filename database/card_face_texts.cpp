// Card face texts of card records.
#include "database/card_face_texts.h"

#include "database/card_table_rows.h"

void Db_SetCardOriginText(SCardDef& card, int32_t textId)
{
    card.originTextId = textId;
}

void Db_FinishAndInsertCard(int32_t cardId, SCardDef& record, const char* textKey)
{
    (void)textKey;
    Db_InsertCard(cardId, record);
}
