/*
 * Draws a match state made on the spot, with the volume setting as its turn.
 */
#include "app/menu.h"
#include "app/records/settings.h"
#include "view/draw.h"

void App_ShowMenu() { View_DrawMatch(SMatchState{g_Settings.volume}); }
