// A snapshot's board block, a player block and a panel-state message, whatever their bytes: the
// lists stay inside their room, the player stands on a real panel of the board in seat slots
// 0..3, and panel parts land only on real panels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "board/field_info.h"
#include "board/panel.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/snapshot_board_block.h"
#include "online/snapshot_panel_state.h"
#include "online/snapshot_player_block.h"
#include "rules/field_effects.h"
#include "match/state/match_state.h"

namespace {

void SetUpOnce()
{
    // The globals are filled on the first input only, so each later input runs on the board,
    // players and lists that earlier ones left.
    static bool done = false;
    if (done)
        return;
    g_Board.width = 6;
    g_Board.height = 5;
    g_Board.panels.assign(30, CPanel());
    // Cells 0, 7, 14, 21 and 28 get base kind 0 and the other 25 get kind 1; the players start on
    // cell 1, one of the latter.
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        g_Board.panels[i].SetBaseKind(int32_t(i % 7 == 0 ? 0 : 1));
    g_Players.resize(4);
    for (CInGamePlayer& p : g_Players)
        p.panel = 1;
    g_FieldNpcs.resize(3);
    g_LobbyMembers.resize(4);
    done = true;
}

bool IsRealPanel(int32_t p)
{
    // The sign test comes first because -1 cast to size_t would be a huge index.
    return p >= 0 && size_t(p) < g_Board.panels.size() && g_Board.panels[size_t(p)].IsPanel();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    uint8_t board[kBoardBlockBytes] = {};
    uint8_t player[kPlayerBlockBytes] = {};
    // Input is cut in order: board block, player block, then panel state. A short input leaves the
    // tail of its block zero.
    std::memcpy(board, data, std::min(size, sizeof board));
    if (size > sizeof board)
        std::memcpy(player, data + sizeof board, std::min(size - sizeof board, sizeof player));
    Net_ApplyBoardBlock(board);
    // Checked whether or not the block was accepted; the three neutral units from the setup must
    // still be three.
    if (g_FieldEffects.size() > 20 || g_ActiveBoardEvents.size() > 10 || g_DrawPile.size() > 200 ||
        g_FieldNpcs.size() != 3)
        std::abort();
    const bool applied = Net_ApplyPlayerBlock(player, 1);
    const CInGamePlayer& p = g_Players[1];
    // These bounds hold after a refused block too, whereas the takeover range below is tested only
    // after an accepted one.
    if (!IsRealPanel(p.panel) || p.hand.size() > 20 || p.statusEffects.size() > 20 || p.usedKind5Cards.size() > 35 ||
        p.turnSlot < 0 || p.turnSlot > 3 || p.homeSlot < 0 || p.homeSlot > 3 || p.level > 5 || p.hp > p.maxHp ||
        (p.markedPanel != -1 && !IsRealPanel(p.markedPanel)))
        std::abort();
    const int32_t t = p.takeoverMember;
    // Accepted values are -1, 0..3 and 50..53, so 4 or 49 aborts.
    if (applied && !(t == -1 || (t >= 0 && t < 4) || (t >= 50 && t < 54)))
        std::abort();

    const size_t at = sizeof board + sizeof player;
    // Without this test, size - at would wrap around for shorter inputs.
    if (size > at) {
        SPanelStateLists lists;
        if (Net_ParsePanelState(data + at, size - at, lists))
            Net_ApplyPanelState(lists);
        // The scan also runs when parsing fails, over whatever the panels hold by then.
        for (size_t i = 0; i < g_Board.panels.size(); ++i) {
            const CPanel& panel = g_Board.panels[i];
            if (!IsRealPanel(int32_t(i)) && (!panel.cardObjects.empty() || !panel.kindChanges.empty() ||
                                             panel.card.cardId != 0 || panel.bomb.present || !panel.chips.empty()))
                std::abort();
        }
    }
    return 0;
}
