/*
 * Sets the board events of the current campaign stage, either as one flag word or as three
 * numbered settings. Each call clears both forms and then fills at most one of them, chosen by the
 * stage number.
 */
#include "campaign/stage_board_events.h"

#include <cstdint>

#include "board/field_info.h"
#include "match/state/match_state.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"

namespace {

struct SStageEvents {
    int32_t stage;
    int16_t first, second, third;
};

// A 0 leaves its setting as the reset left it: 1003 fills all three with 1, 10 and 3, while 1001
// fills only the first, with 7.
const SStageEvents kStageEvents[] = {
    {1001, 7, 0, 0},  {1002, 11, 0, 0}, {1003, 1, 10, 3}, {1004, 6, 3, 0},   {1005, 12, 4, 0},
    {1006, 1, 9, 0},  {1101, 9, 0, 0},  {1102, 1, 0, 0},  {1103, 6, 12, 0},  {1104, 7, 3, 0},
    {1105, 11, 5, 0}, {1106, 13, 7, 0}, {1150, 14, 0, 0}, {1201, 14, 0, 0},  {1202, 3, 1, 0},
    {1203, 6, 16, 0}, {1204, 17, 12, 0}, {1205, 3, 15, 0}, {1206, 11, 10, 0}, {1207, 7, 5, 0},
    {1208, 9, 4, 0},  {1209, 13, 16, 0}, {1210, 14, 17, 0}, {1801, 3, 14, 0}, {1802, 7, 0, 0},
    {1803, 17, 5, 0}, {1804, 19, 4, 0}, {1805, 6, 1, 0},  {1806, 14, 0, 0},
};

} // namespace

void Story_SetStageBoardEvents()
{
    // Cleared first, so that a stage from 1000 up without a row does not keep the last stage's
    // events.
    g_Board.boardEventFlags = 0;
    g_MatchState.boardEventSettingA = g_MatchState.boardEventSettingB = g_MatchState.boardEventSettingC = 0;
    if (g_CampaignStageId < 1000) {
        g_Board.boardEventFlags = uint32_t(g_CampaignBoardEvents);
        return;
    }
    for (const SStageEvents& e : kStageEvents) {
        if (e.stage == g_CampaignStageId) {
            g_MatchState.boardEventSettingA = e.first;
            g_MatchState.boardEventSettingB = e.second;
            g_MatchState.boardEventSettingC = e.third;
            return;
        }
    }
}
