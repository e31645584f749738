/*
 * Shared steps for the board's effect sequences: thin wrappers for motions, messages and camera
 * moves, tests on panels and players, and the reading of panel lists from a host's message. The
 * tests build on each other, from index range to real panel, so a value from a message is checked
 * before it indexes the board.
 */
#include "matchview/effect_sequence_helpers.h"

#include <cmath>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/routes.h"
#include "match/state/unit_motions.h"
#include "match/state/match_camera.h"
#include "matchview/message_bubble.h"
#include "shell/base/display_state.h"

namespace fx {

void Motion(int player, int32_t kind, int32_t duration)
{
    Match_SetPlayerMotion(player, kind, duration, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Announce(int32_t eventId)
{
    View_ShowFieldEventMessage(eventId, float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2 - 150), 150, true);
}

void CameraToOrigin(float zoom, float speed)
{
    View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), zoom, speed);
}

SVector3 UnitPos(int player, bool raise)
{
    return Match_GetPlayerUnitPos(player, raise);
}

void CameraToPlayer(int player, float zoom, float speed, SVector3 offset)
{
    SVector3 p = UnitPos(player, true);
    View_MoveCameraTo(Board_Vector(p.x + offset.x, p.y + offset.y, p.z + offset.z), zoom, speed);
}

SVector3 PanelPos(int panel)
{
    // Starts at the origin, which the caller gets if the lookup writes nothing.
    SVector3 p = Board_Vector(0.0f, 0.0f, 0.0f);
    Match_GetPanelPos(panel, p);
    return p;
}

bool IsPanelIndex(int panel)
{
    // The sign is tested first, since a negative index would become a huge size_t.
    return panel >= 0 && size_t(panel) < g_Board.panels.size();
}

bool IsRealPanel(int panel)
{
    return IsPanelIndex(panel) && g_Board.panels[size_t(panel)].IsPanel();
}

bool PlayerStandsOn(int panel)
{
    for (const CInGamePlayer& p : g_Players)
        if (p.panel == panel)
            return true;
    return false;
}

bool IsValidPlayer(int player)
{
    return Match_IsValidPlayerIndex(player);
}

bool IsLocalHuman(int player)
{
    return IsValidPlayer(player) && g_Players[size_t(player)].controllerKind == kControllerLocalHuman;
}

int CountScatterPanels(std::vector<int32_t>* candidates)
{
    // The count includes free panels that hold a card, the list does not: 10 free panels, 3 with
    // cards, return 10 and add 7. The list is not cleared first, and null means count only.
    int count = 0;
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        const CPanel& p = g_Board.panels[i];
        if (!p.IsPanel() || p.GetBaseKind() == PanelIce || PlayerStandsOn(int(i)))
            continue;
        ++count;
        if (candidates && p.card.cardId == 0)
            candidates->push_back(int32_t(i));
    }
    return count;
}

bool InsideRing(const float centre[2], int reach, const SVector3& world)
{
    float q[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(world, q);
    const float dx = q[0] - centre[0], dy = q[1] - centre[1];
    // The distance test cuts the square's corners: with reach 100, an offset of (80, 80) is 113
    // away and fails, while (99, 40) is 107 away and passes.
    return std::fabs(dx) < float(reach) && std::fabs(dy) < float(reach) &&
           std::sqrt(dx * dx + dy * dy) < float(reach + 10);
}

void LogRefused(const char* sequence, const char* what, int value)
{
    Eng_DebugLog("  %s: refused the host's choice (%s %d); nothing happens\n", sequence, what, value);
}

bool ReadPanelList(const SGamePacket& message, int offset, int n, int capacity, int32_t* out, const char* sequence)
{
    // Checked before the loop, so out never gets more than capacity entries.
    if (n < 0 || n > capacity) {
        LogRefused(sequence, "count", n);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const int panel = Match_GetMessageShort(message, offset + 2 * i);
        if (!IsRealPanel(panel)) {
            LogRefused(sequence, "panel", panel);
            // Entries before the bad one are already in out, so the caller must not use the list
            // after false.
            return false;
        }
        out[i] = panel;
    }
    return true;
}

} // namespace fx
