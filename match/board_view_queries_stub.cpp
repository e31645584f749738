/*
 * Defines the boss-encounter flag and the panel-choice block, both initially off.
 */
#include "match/board_view_queries_stub.h"

uint8_t g_BossEncounterFlag = 0;
SPanelChoiceBlock g_PanelChoice;
