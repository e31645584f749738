/*
 * Keeps the latest title and help line id; the layout and drawing calls do nothing.
 */
#include "frontend/menu_header_stub.h"

int g_MenuTitle = -1;
int g_HelpLineId = -1;

void Menu_SetMenuTitle(int title)
{
    g_MenuTitle = title;
}

void Menu_DrawTitleHeader(int) {}

void Menu_LayoutHeaderEmblem() {}

void Menu_SetHelpLine(int id, int, int)
{
    g_HelpLineId = id;
}

void Menu_DrawHelpLine() {}
