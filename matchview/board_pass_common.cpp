/*
 * Gives the board's drawing code its clock, prompt test and checked look-ups. Bad indices become
 * null, which View_DrawBoardModel accepts, so one bad value costs a picture and not the frame.
 */
#include "matchview/board_pass_common.h"

#include <set>
#include <string>
#include <utility>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/board_view_queries_stub.h"
#include "match/state/match_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "match/state/match_state.h"

int View_MatchFrameCounter()
{
    return g_MatchState.matchUpdateCounter;
}

float View_FrameStep(float speed)
{
    return speed * float(g_UpdatesPerFrame) * Text_GetFrameStepFactor();
}

bool View_IsPanelChoiceOpen()
{
    return g_PanelChoice.active != 0 || g_MatchState.battleChallenge.active != 0 ||
           g_MatchState.homeStopPrompt.active != 0;
}

CPanel* View_Panel(int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge index. The
    // pointer returned goes stale if g_Board.panels is resized.
    if (index < 0 || size_t(index) >= g_Board.panels.size())
        return nullptr;
    return &g_Board.panels[size_t(index)];
}

bool View_IsHomePanel(int panel)
{
    for (const CInGamePlayer& p : g_Players)
        if (p.homePanel == panel)
            return true;
    return false;
}

void View_LogBadValueOnce(const char* what, int value)
{
    static std::set<std::pair<std::string, int>> logged;
    // The draws repeat every frame, so the set remembers each pair: insert reports true only the
    // first time.
    if (logged.insert({what, value}).second)
        Eng_DebugLog("The board has %s %d, which has no picture; it is not drawn.\n", what, value);
}

CModel* View_TableModel(CModel* const* table, int size, int index, const char* what)
{
    if (index < 0 || index >= size) {
        View_LogBadValueOnce(what, index);
        return nullptr;
    }
    return table[index];
}
