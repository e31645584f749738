/*
 * Draws the pending notice on top of the match: darkening first, then the dialog, the texts for
 * its kind, and the waiting dots. Kinds 4 and 5 stop after their text, and kind 12 goes on to two
 * buttons. The dots move with the notice's age and the buttons with the match update counter.
 */
#include "matchview/network_wait.h"

#include <cmath>
#include <string>

#include "engine/graphics/render_states.h"
#include "matchview/hud_draw.h"
#include "match/state/online_session.h"
#include "text/lobby_texts.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "frontend/ui/lobby_text_drawing.h"
#include "text/font_slots.h"
#include "text/text_object.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kTextColour = 0xFF606060u;

void Line(int id, int y)
{
    Game_DrawLobbyTextCentred(id, g_ResolutionWidth / 2, y, kTextColour);
}

void RequesterName(int y)
{
    // The member may no longer be in the lobby list, in which case the name line is left empty.
    const int member = g_OnlineMatchNotice.member;
    if (member < 0 || size_t(member) >= g_LobbyMembers.size())
        return;
    STextObject name = Text_SetTextObject(g_FontGameSystemSmall, g_LobbyMembers[size_t(member)].name, 9999, 9999);
    Text_DrawCentered(name, g_ResolutionWidth / 2, y - name.fontLineHeight / 2, 0.0f, kTextColour, true, true);
}

} // namespace

int View_GetNoticeAgeMs()
{
    // Multiplying before dividing keeps the fractions of a second: 90 updates give 1500, not 1000.
    return g_OnlineMatchNotice.updatesSinceRaised * 1000 / 60;
}

void View_DrawNetworkWait()
{
    const int kind = g_OnlineMatchNotice.kind;
    if (kind == 0)
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, W, H, 0x80000000u);
    Eng_End2DDraw();
    View_HudDraw(g_PrepareSheets[1], {0, 0, 419, 199}, W / 2 - 210, H / 2 - 100, W / 2 + 210, H / 2 + 100,
                 0xFFFFFFFFu);
    switch (kind) {
    case 1:
        Line(kLobbyPlayerLeft, H / 2 - 30);
        Line(kLobbyReplacingPlayer, H / 2);
        break;
    case 2:
    case 3:
        Line(kLobbyPlayerConnectionLost, H / 2 - 30);
        Line(kLobbyReplacingPlayer, H / 2);
        break;
    case 4: Line(kLobbySpectatorJoinDenied, H / 2 - 15); return;
    case 5: Line(kLobbySpectatorNoSlots, H / 2 - 15); return;
    case 10: Line(kLobbySpectatorConnecting, H / 2 - 15); break;
    case 11: Line(kLobbySpectatorJoinRequesting, H / 2 - 15); break;
    case 12:
        Line(kLobbySpectatorJoin1, H / 2 - 30);
        RequesterName(H / 2);
        Line(kLobbySpectatorJoin2, H / 2 + 30);
        break;
    default: break;
    }
    // The waiting dots, a wave running along them.
    const int age = View_GetNoticeAgeMs(), u = age / 30;
    // The wave repeats every 100 steps of 30 ms, or 3 seconds. Each dot is 10 steps ahead of the
    // one to its left, so the crest runs leftwards. The added 100 is needed because % keeps the
    // sign: u = 0 with w = -40 must give 60.
    for (int i = 0; i < 10; ++i) {
        const int offset = -120 + 30 * i, w = -40 + 10 * i;
        const float g = std::sin(float(((u + w) % 100 + 100) % 100) / 100.0f * 2.0f * kPi);
        const int half = 12 + int(3.0f * g), cx = W / 2 + offset, cy = H / 2 + 30;
        // The alpha runs from 95 at the largest dot to 255 at the smallest, so it stays within one
        // byte when shifted.
        const uint32_t alpha = uint32_t(0xAF - int(80.0f * g));
        View_HudDraw(g_PrepareSheets[1], {420, 0, 459, 39}, cx - half, cy - half, cx + half, cy + half,
                     (alpha << 24) | 0xFFFFFFu);
    }
    // The buttons appear once the request has been up for a second.
    if (kind != 12 || age < 1000)
        return;
    const int t = g_MatchState.matchUpdateCounter;
    // The pulse runs between 0 and 8 over 250 match updates and widens the button equally on all
    // sides.
    const int pulse = 4 + int(4.0f * std::sin(float(t % 250) / 250.0f * 2.0f * kPi));
    for (int i = 0; i < 2; ++i) {
        const int cx = W / 2 - 99 + 200 * i, cy = H / 2 + 136, hw = 100 + pulse, hh = 50 + pulse;
        const SCardSheetRect src{200 * i, 350, 200 * i + 199, 449};
        View_HudDraw(g_PrepareSheets[2], src, cx - hw + 5, cy - hh + 5, cx + hw + 5, cy + hh + 5, 0x80000000u);
        // The buttons answer to hover indices 1011 and 1012, left to right; changing them here
        // alone would break the link with the hover state.
        const bool hovered = g_MatchState.hudInput.hoverIndex == 1011 + i;
        View_HudDraw(g_PrepareSheets[2], src, cx - hw, cy - hh, cx + hw, cy + hh, hovered ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    }
}
