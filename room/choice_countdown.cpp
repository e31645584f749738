// The countdown of an online room's choice timer: a stopwatch with the seconds left beside it,
// the digits reddening over the last nine seconds.
#include "room/choice_countdown.h"

#include <string>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/room_state.h"
#include "match/state/match_state.h"
#include "shell/interface_sheets.h"

int Menu_GetChoiceCountdownSeconds()
{
    const SRoomState& r = g_Room;
    if (!r.countdownRunning || !g_OnlineSession || r.state == ROOM_HOST_TO_DECKS || r.state == ROOM_MEMBER_TO_DECKS)
        return 0;
    const float left = r.countdownLimit - r.countdownElapsed;
    if (left <= 0.0f)
        return 0;
    const int n = int(left / 1000.0f);
    return n > 999 ? 999 : n;
}

uint32_t Menu_GetChoiceCountdownTint(int n)
{
    if (n > 9 || n < 1)
        return 0xFFFFFFFFu;
    const uint32_t v = uint32_t(14 * n + 115);
    return 0xFFFF0000u | (v << 8) | v;
}

void Menu_DrawChoiceCountdown(int x, int y)
{
    const int n = Menu_GetChoiceCountdownSeconds();
    if (n < 1)
        return;
    if (g_HudInfoSheet)
        g_HudInfoSheet->DrawRect(x - 33, y - 37, x + 33, y + 37, 0.0f, 375, 99, 441, 173, 0xFFFFFFFFu, BLEND_ALPHA);
    CTexture* digits = g_HudFieldSheet;
    if (!digits)
        return;
    // The units digit first and rightmost, each further digit 20 px left: the group centred on x.
    const std::string text = std::to_string(n);
    const int count = int(text.size());
    const uint32_t tint = Menu_GetChoiceCountdownTint(n);
    const int units = x + 10 * count - 22;
    for (int k = 0; k < count; ++k) {
        const int d = text[size_t(count - 1 - k)] - '0';
        const int l = units - 20 * k;
        digits->DrawRect(l, y - 12, l + 24, y + 12, 0.0f, 36 * d, 50, 36 * d + 36, 86, tint, BLEND_ALPHA);
    }
}
