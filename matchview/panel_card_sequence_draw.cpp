// The card that springs from a panel: it hops and turns over the middle of the screen, then grows
// to its size-2 face before its effect resolves. Setting a trap shows only the card's back
// hopping: the trap's face stays hidden.
#include <algorithm>

#include "match/panel_card_sequence.h"
#include "match/state/match_state.h"
#include "matchview/card_drawing.h"
#include "matchview/sequence_card_motion.h"
#include "shell/base/display_state.h"

void Match_DrawPanelCardSequence()
{
    const SPanelCardSequence& s = g_PanelCardSequence;
    if (!s.active)
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    if (s.state == 300) {
        View_DrawHoppingCard(s.card.cardId, true, W / 2, s.counter);
    } else if (s.state == 310) {
        const float z = std::min(View_GrownCardBase(H), 0.25f + 0.02f * float(s.counter));
        View_DrawCard(s.card.cardId, 2, W / 2, H / 2 - 150 + int(200.0f * (z - 0.25f)), z, z, 0.0f, 0xFFFFFFFFu,
                      true, true);
    }
}

void Match_DrawTrapPlacementSequence()
{
    const STrapPlacementBlock& t = g_MatchState.trapPlacement;
    if (t.active && t.state == 300)
        View_DrawHoppingCard(kSequenceCardBack, false, g_ResolutionWidth / 2, t.counter);
}
