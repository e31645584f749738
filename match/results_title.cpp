#include "match/results_title.h"

namespace {

void (*g_SetMenuTitle)(int) = nullptr;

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
