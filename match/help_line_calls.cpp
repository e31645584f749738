#include "match/help_line_calls.h"

namespace {

void (*s_ShowHelpLine)(int id) = nullptr;

} // namespace

void Match_SetHelpLineCall(void (*showHelpLine)(int id))
{
    s_ShowHelpLine = showHelpLine;
}

void Match_ShowHelpLine(int id)
{
    if (s_ShowHelpLine)
        s_ShowHelpLine(id);
}
