/*
 * Forwards the results title and its drawing to two separately installed functions. Each is tested
 * for null on its own, so a call without its function does nothing.
 */
#include "match/results_title.h"

namespace {

void (*g_SetMenuTitle)(int) = nullptr;
void (*g_DrawTitleHeader)(bool) = nullptr;

} // namespace

void Match_SetResultsTitleCall(void (*setMenuTitle)(int title))
{
    g_SetMenuTitle = setMenuTitle;
}

void Match_SetResultsTitle(int title)
{
    if (g_SetMenuTitle)
        g_SetMenuTitle(title);
}

void Match_SetResultsTitleDrawCall(void (*drawTitleHeader)(bool drawEmblem))
{
    g_DrawTitleHeader = drawTitleHeader;
}

void Match_DrawResultsTitle()
{
    if (g_DrawTitleHeader)
        g_DrawTitleHeader(true);
}
