/*
 * Gives the main menu's event widgets and mascot functions empty or minimal bodies, so that calls
 * to them are harmless: no widget reports a hover, and the functions here only ever clear the
 * mascot record's fields.
 */
#include "frontend/main_menu_extras_stub.h"

SMascotSequence g_MascotSequence;

void Menu_InitEventProgressButton() {}
void Menu_UpdateEventProgressButton(SInputState&) {}
void Menu_DrawEventProgressButton(int, int) {}
void Menu_InitBossHpBar() {}
void Menu_UpdateBossHpBar() {}
void Menu_DrawBossHpBar(float, float) {}
void Menu_DrawPumpkinCounter(float, float) {}
bool Menu_IsEventCounterHovered()
{
    return false;
}


void Menu_ResetMascotSequence()
{
    g_MascotSequence.state = 0;
    g_MascotSequence.started = false;
}
void Menu_SetUpMascotLook()
{
    g_MascotSequence.lookOn = false;
}
void Menu_UndoMascotLook()
{
    g_MascotSequence.lookOn = false;
}
void Menu_ReleaseMascotLook() {}
