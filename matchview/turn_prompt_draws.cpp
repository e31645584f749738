#include "matchview/turn_prompt_draws.h"

#include <algorithm>
#include <cmath>

#include "frontend/ui/shared_label_buttons.h"
#include "match/battle_challenge_prompt.h"
#include "match/match_scene.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/prompt_records.h"
#include "match/turn_prompts.h"
#include "matchview/card_drawing.h"
#include "shell/base/display_state.h"

namespace {

// Opaque grey (255 / 2) for what is not picked.
constexpr uint32_t kPromptGrey = 0xFF7F7F7Fu;
constexpr int kHomeStopYesStyle = 46;
constexpr int kHomeStopNoStyle = 47;

} // namespace

void View_DrawHomeStopPrompt()
{
    const SHomeStopPrompt& h = g_HomeStopPrompt;
    if (!h.active)
        return;
    // Every viewer sees the buttons; the one under the chooser's pointer is lit.
    const int y = View_PromptButtonRowY(50);
    for (int i = 0; i < 2; ++i) {
        CQZALabelButton* b = Menu_GetSharedLabelButton(i == 0 ? kHomeStopYesStyle : kHomeStopNoStyle);
        b->SetPositionVector(float(Match_HomeStopButtonX(i)), float(y - 5), 0.0f);
        b->SetScale(0.9f, 0.9f, 0.0f);
        b->SetPulseClock(&g_MatchFrameCounter, 0.25f);
        b->SetPulse(true);
        // The colour of the choice stands: no hover tint of the button's own.
        b->SetHoverHighlight(false);
        b->SetColor(i == h.choice ? 0xFFFFFFFFu : kPromptGrey);
        b->Draw();
    }
}

void View_DrawHandDiscard()
{
    const SHandDiscardPrompt& d = g_HandDiscardPrompt;
    const CInGamePlayer* p = Match_GetPlayer(d.player);
    if (!d.active || !p)
        return;
    const int n = int(p->hand.size());
    const SCardRowPlace row = Match_DiscardRowLayout(n);
    const float s = row.scale;
    const int y = Match_DiscardRowY(row);
    for (int i = 0; i < n; ++i) {
        const int32_t card = Match_IsHandCardVisible(g_LocalPlayer, d.player, i) ? p->hand[size_t(i)].cardId : 0;
        const bool chosen = i == d.chosen;
        const uint32_t colour = chosen && d.state == 100 ? 0xFFFFFFFFu : kPromptGrey;
        int cy = y;
        float scale = s;
        if (chosen && d.state == 300) {
            // The thrown card falls away and shrinks.
            cy += 8 * d.timer;
            scale = (s - 0.1f - float(d.timer) / 200.0f) * s;
        }
        View_DrawCard(card, 2, Match_DiscardCardX(n, i, row), cy, scale, scale, 0.0f, colour, true, true);
    }
}

void View_DrawCardUseDisplay()
{
    const SCardUseDisplay& c = g_CardUseDisplay;
    if (!c.active)
        return;
    constexpr float kPi = 3.14159265f;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    const int t = c.timer;
    if (c.state == 300) {
        // A spinning card that rises and falls; its back shows while it faces away.
        const float k = std::cos(2.0f * kPi * float(t % 20) / 20.0f);
        const int y = h / 2 - 150 - int(200.0f * std::sin(kPi * float(t % 100) / 100.0f));
        View_DrawCard(k < 0.0f ? 2 : c.card, 1, w / 2, y, 0.5f * k, 0.5f, 0.0f, 0xFFFFFFFFu, true, true);
    } else if (c.state == 310) {
        // The card grows into view, less far on a small screen.
        const float m = h <= 600 ? 0.75f : 1.0f;
        const float e = std::min(0.25f + 0.02f * float(t), m);
        View_DrawCard(c.card, 2, w / 2, h / 2 - 150 + int(200.0f * (e - 0.25f)), e, e, 0.0f, 0xFFFFFFFFu, true,
                      true);
    }
}
