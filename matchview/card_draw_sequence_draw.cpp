// The cards a card draw brings: a row of small cards hopping and turning over the middle of the
// screen, then the row grown to size 2 while the message says what was drawn. A card the local
// player may not see (another player's hand) shows its back.
#include <algorithm>
#include <cmath>

#include "match/panel_event_sequences.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "matchview/card_drawing.h"
#include "matchview/sequence_card_motion.h"
#include "shell/base/display_state.h"

namespace {

bool CardsVisible(int player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && !p->hand.empty() && Match_IsHandCardVisible(g_LocalPlayer, player, int(p->hand.size()) - 1);
}

} // namespace

void Match_DrawCardDrawSequence()
{
    const SCardDrawSequence& s = g_CardDrawSequence;
    if (!s.active || s.shown.empty() || (s.state != 200 && s.state != 300))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    const int n = int(s.shown.size());
    const bool visible = CardsVisible(s.player);
    if (s.state == 200) {
        for (int i = 0; i < n; ++i)
            View_DrawHoppingCard(s.shown[size_t(i)], visible, W / 2 + (2 * i - n + 1) * 140, s.counter);
        return;
    }
    const float b = View_GrownCardBase(H);
    const float rowScale = n >= 3 ? b - 0.05f * float(n) : b;
    const float step = (rowScale > 0.75f ? 360.0f : 280.0f) * rowScale / b;
    const float grown = std::min(rowScale, 0.25f + 0.02f * float(s.counter));
    for (int i = 0; i < n; ++i) {
        const int32_t card = visible ? s.shown[size_t(i)] : kSequenceCardBack;
        const float z = card == kSequenceCardBack ? std::min(grown, 0.75f) : grown;
        const int x = W / 2 + int(std::lround((float(i) - float(n - 1) / 2.0f) * step));
        const int y = H / 2 + int(200.0f * (z - 0.25f) - 150.0f * rowScale);
        View_DrawCard(card, 2, x, y, z, z, 0.0f, 0xFFFFFFFFu, true, true);
    }
}
