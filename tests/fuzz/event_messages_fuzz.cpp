// The in-match messages a client takes from the host for the board events, the warp and the
// next norma goal: whatever the bytes, a message is either refused whole or yields only real
// panels of the board, a mine card of 200..202 on a free panel (or none) and a goal the level
// offers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "board/field_info.h"
#include "match/board_event_sequences.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/norma_check.h"
#include "match/panel_event_sequences.h"
#include "match/state/match_state.h"

namespace {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    g_Board.width = 6;
    g_Board.height = 5;
    g_Board.panels.assign(30, CPanel());
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        g_Board.panels[i].SetBaseKind(int32_t(i % 8 == 0 ? 0 : i % 8 == 1 ? 7 : 1));
    g_Players.resize(4);
    for (int i = 0; i < 5; ++i)
        g_NormaChoices[i] = {1 + i, i == 0 ? 11 : 5 + i};
    done = true;
}

bool IsRealPanel(int32_t p)
{
    return p >= 0 && size_t(p) < g_Board.panels.size() && g_Board.panels[size_t(p)].IsPanel();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    SGamePacket message{};
    for (size_t i = 0; i < message.size() && i < size; ++i)
        message[i] = data[i];
    const uint8_t level = size > 600 ? data[600] % 6 : 0;
    for (CInGamePlayer& p : g_Players)
        p.level = level;

    std::vector<int32_t> destinations;
    if (Match_ReadRandomWarpMessage(message, destinations)) {
        if (destinations.size() != g_Players.size())
            std::abort();
        for (int32_t d : destinations)
            if (!IsRealPanel(d))
                std::abort();
    }
    int32_t card = -7, panel = -7;
    if (Match_ReadMineLayerMessage(message, card, panel)) {
        if ((card < 200 || card > 202) || (panel != -1 && (!IsRealPanel(panel) || g_Board.panels[size_t(panel)].card.cardId != 0)))
            std::abort();
    } else if (card != -7 || panel != -7) {
        std::abort(); // a refused message leaves the values alone
    }
    const int32_t warp = Match_GetMessageWord(message, 8);
    if (Match_IsValidWarpDestination(warp, 3) && warp != 3 && !IsRealPanel(warp))
        std::abort();
    const int32_t goal = Match_GetMessageByte(message, 8);
    if (Match_IsValidNextNorma(1, goal) && (level > 4 || (goal != g_NormaChoices[level][0] && goal != g_NormaChoices[level][1])))
        std::abort();
    return 0;
}
