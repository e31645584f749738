/*
 * Copies the pointer from the input record into globals and draws an arrow from them.
 */
#include "frontend/menu_pointer_stub.h"

#include "engine/app_shell.h"
#include "engine/graphics/render_states.h"
#include "shell/input_records.h"

int g_MenuPointerX = 0, g_MenuPointerY = 0;
int g_MenuPointerLeftUp = 1;

void Menu_UpdatePointer(const SInputState& input)
{
    g_MenuPointerX = input.pointerX;
    g_MenuPointerY = input.pointerY;
    // Relies on the button states that mean up being ordered at or below INPUT_RELEASED.
    g_MenuPointerLeftUp = input.leftButton <= INPUT_RELEASED ? 1 : 0;
}

void Menu_DrawPointer()
{
    if (g_ShowSystemCursor)
        return;
    const float x = float(g_MenuPointerX), y = float(g_MenuPointerY);
    // Fourteen widening rows fill the arrow in white; the dark edges come afterwards so the fill
    // cannot cover them.
    Eng_Begin2DDraw(BLEND_ALPHA);
    for (int i = 0; i < 14; ++i)
        Eng_DrawLine(x, y + float(i), x + float(i) * 0.7f, y + float(i), 0xFFFFFFFFu);
    Eng_DrawLine(x, y, x, y + 14.0f, 0xFF202020u);
    Eng_DrawLine(x, y, x + 10.0f, y + 10.0f, 0xFF202020u);
    Eng_End2DDraw();
}
