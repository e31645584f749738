#include "matchview/pause_menu_draw.h"

#include <cmath>

#include "engine/graphics/render_states.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/settings_menu_calls.h"
#include "match/state/pause_menu_record.h"
#include "shell/base/display_state.h"

namespace {

void DrawButton(int n, int x, int y, float scale, bool bright)
{
    CQZALabelButton* b = Menu_GetSharedLabelButton(n);
    if (!b)
        return;
    b->SetPosition(float(x), float(y));
    b->SetScale(scale);
    b->SetColor(bright ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    b->Draw();
}

} // namespace

void Match_DrawPauseMenu()
{
    const SPauseMenu& m = g_PauseMenu;
    if (!m.open)
        return;
    const int w = g_ResolutionWidth, cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, w, g_ResolutionHeight, 0x80000000u);
    Eng_FillRect(0, cy - 275, w, cy - 215, 0xFFFFBE64u);
    Eng_FillRect(0, cy - 277, w, cy - 273, 0xFF646464u);
    Eng_FillRect(0, cy - 217, w, cy - 213, 0xFF646464u);
    Eng_End2DDraw();
    if (Match_IsSettingsMenuOpen())
        return;
    const float pulse = 1.0f + 0.05f * std::sin(0.15f * m.clock);
    const int entries[3] = {29, 30, 31};
    for (int i = 0; i < 3; ++i) {
        const bool choosing = m.state == 100;
        DrawButton(entries[i], cx, cy - 125 + 120 * i, choosing ? pulse : 1.0f, choosing && m.hovered == i);
    }
    if (m.state == 200) {
        DrawButton(27, cx - 150, cy - 5, 1.18f * pulse, m.hovered == 0);
        DrawButton(28, cx + 150, cy - 5, 1.18f * pulse, m.hovered == 1);
    }
}
