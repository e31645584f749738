#include "match/board_view_queries_stub.h"

uint8_t g_BossEncounterFlag = 0;
SPanelChoiceBlock g_PanelChoice;

__attribute__((weak)) bool Match_EvalPlayerMotion(int, int32_t&, float&, float&, SVector3&, float*)
{
    return false;
}
