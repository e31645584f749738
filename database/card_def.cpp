// The card table and its build procedure.
#include "database/card_def.h"

#include "database/card_table_rows.h"
#include "matchview/card_frame_class.h"

CardTable g_CardDefs;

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
    g_CardDefs.clear();
    Db_BuildMainCardRows();
    Db_BuildCoopHyperCards();
    Db_BuildCoopBossAndClassCards();
    for (auto& [id, card] : g_CardDefs) {
        View_AssignCardFrameClass(card, id);
    }
}
