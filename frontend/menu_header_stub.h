// Stand-ins for the menus' title header and help line, until the front end is built
// (docs/stubs.md): they keep what the screens choose and draw nothing.
#pragma once

extern int g_MenuTitle;    // -1 none
extern int g_HelpLineId;   // the help line's text id, -1 none

void Menu_SetMenuTitle(int title);
void Menu_DrawTitleHeader(int mode);
void Menu_LayoutHeaderEmblem();
void Menu_SetHelpLine(int id, int second, int third);
void Menu_DrawHelpLine();
