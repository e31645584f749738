// The builders of the card table's rows, run in this order by Db_BuildCardTable.
#pragma once

#include <cstdint>

#include "database/card_def.h"

// The 236 rows of ordinary matches: card back, unit cards, hyper and hyper effect cards,
// status-effect cards, normal cards and seasonal-mode cards.
void Db_BuildMainCardRows();

// The 40 co-op player cards (2602 to 2645).
void Db_BuildCoopHyperCards();

// The boss unit and action cards (2500 to 2601, 2542 excepted), the co-op boost 2567, the role
// hyper cards (2646 to 2650) and the class skills (2651 to 2689).
void Db_BuildCoopBossAndClassCards();

// Gives a record being built the face texts of the text key (none for an empty key), and a unit
// card its hit-point caption; then inserts it (an id already present keeps its record).
void Db_FinishAndInsertCard(int32_t cardId, SCardDef& record, const char* textKey);
