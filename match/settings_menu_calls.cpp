/*
 * Passes the match's settings menu requests on to functions registered from outside, skipping
 * those that are not set.
 */
#include "match/settings_menu_calls.h"

namespace {

SSettingsMenuCalls s_Calls;

} // namespace

void Match_SetSettingsMenuCalls(const SSettingsMenuCalls& calls)
{
    s_Calls = calls;
}

bool Match_IsSettingsMenuOpen()
{
    // Without a registered function the menu counts as closed, so callers can ask at any time.
    return s_Calls.isOpen && s_Calls.isOpen();
}

void Match_OpenSettingsMenu()
{
    if (s_Calls.open)
        s_Calls.open();
}

void Match_HoldSettingsMenuClick()
{
    if (s_Calls.holdOpeningClick)
        s_Calls.holdOpeningClick();
}

void Match_UpdateSettingsMenu()
{
    if (s_Calls.update)
        s_Calls.update();
}

void Match_DrawSettingsMenu()
{
    if (s_Calls.draw)
        s_Calls.draw();
}

void Match_CloseSettingsMenu()
{
    if (s_Calls.close)
        s_Calls.close();
}
