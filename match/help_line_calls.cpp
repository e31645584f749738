/*
 * Forwards the help line's calls to the installed function pointers, testing each one separately,
 * so a partly filled set works too.
 */
#include "match/help_line_calls.h"

namespace {

SHelpLineCalls s_Calls;

} // namespace

void Match_SetHelpLineCalls(const SHelpLineCalls& calls)
{
    s_Calls = calls;
}

void Match_ShowHelpLine(int id)
{
    if (s_Calls.show)
        s_Calls.show(id);
}

void Match_DrawHelpLine()
{
    if (s_Calls.draw)
        s_Calls.draw();
}

std::string Match_GetHelpText(int id)
{
    return s_Calls.text ? s_Calls.text(id) : std::string();
}
