#include "room/lobby_script_castle.h"

#include <string>

#include "engine/debug_log.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/snow_castle_pieces.h"
#include "match/state/match_globals.h"
#include "platform/win32/input_injection.h"
#include "platform/win32/win_messages.h"
#include "shell/base/display_state.h"

namespace {

constexpr uint64_t kClickMs = 250; // between two clicks: each lands in an update of its own

struct SCastleScript {
    int round = 0;
    int phase = 0; // 0 take a tray piece, 1 point at the plot, 2 drop it, 3 the end
    int before = 0;
    uint64_t lastAction = 0;
};
SCastleScript s_Castle;

void Log(const std::string& line)
{
    Eng_DebugLog("Lobby script: castle round %d, %s\n", s_Castle.round, line.c_str());
}

void Click(int x, int y)
{
    Win32_InjectCursorPos(x, y);
    Win32_InjectKeyTap(VK_LBUTTON);
}

// The local seat's pieces in the round's castle.
int OwnPieces(const CQZAGameEvent_SnowCastle& event, int local)
{
    const auto found = event.Castles().find(event.GetCastleCount());
    int n = 0;
    if (found != event.Castles().end())
        for (const auto& piece : found->second)
            n += piece->owner == local ? 1 : 0;
    return n;
}

} // namespace

void LobbyScript_BuildCastle(int pieces, uint64_t nowMs)
{
    const CQZAGameEvent_SnowCastle* event = Evt_FindSnowCastleEvent();
    const int local = CQZAGameEvent_SnowCastle::LocalBuilder();
    if (!event || !event->IsActive() || event->Stage() != 2 || local < 0)
        return;
    if (event->GetCastleCount() != s_Castle.round) {
        s_Castle = SCastleScript();
        s_Castle.round = event->GetCastleCount();
    }
    if (event->IsDone(local) || event->TrayButtons().empty() ||
        nowMs - s_Castle.lastAction < kClickMs)
        return;
    s_Castle.lastAction = nowMs;
    const int placed = OwnPieces(*event, local);
    if (s_Castle.phase == 2 && placed > s_Castle.before) {
        Log("piece " + std::to_string(placed) + " placed");
        s_Castle.phase = 0;
    }
    const SCastleBuildArea& a = g_CastleBuildArea;
    // Each piece a little right of the last, all well inside the plot.
    const int x = (a.left + a.right) / 2 - 40 + 20 * (placed % 5), y = (a.top + a.bottom) / 2;
    if (placed >= pieces) {
        const float s = SnowCastle_UiScale(g_ResolutionWidth, g_ResolutionHeight);
        if (s_Castle.phase != 3)
            Log("End");
        Click(g_ResolutionWidth / 2, g_ResolutionHeight - int(37 * s)); // again until the build ends
        s_Castle.phase = 3;
        return;
    }
    switch (s_Castle.phase) {
    case 0: {
        const auto& slots = event->TrayButtons();
        const auto& slot = slots[size_t(placed) % slots.size()];
        Click(slot.x, slot.y);
        s_Castle.phase = 1;
        break;
    }
    case 1:
        // The held piece follows the pointer once it is in hand and turned as it should be.
        if (!event->HeldPiece()) {
            s_Castle.phase = 0; // the click was not taken: the slot again
        } else if (event->HeldPiece()->IsReady()) {
            Win32_InjectCursorPos(x, y);
            s_Castle.before = placed;
            s_Castle.phase = 2;
        }
        break;
    default:
        Click(x, y); // again until the piece is in
        break;
    }
}
