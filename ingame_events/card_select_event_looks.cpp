/*
 * Draws the card selection through the function pointers in g_Looks, which are replaced together
 * as one set; a null pointer skips its part of the picture. Stage 0 shows the row and stage 1 the
 * YES/NO pair. The row takes its positions from the same layout function as the mouse test, so a
 * card is drawn where it can be clicked.
 */
#include "ingame_events/card_select_event_looks.h"

#include "ingame_events/card_select_event.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"

namespace {

SCardSelectLooks g_Looks;

constexpr uint32_t kLit = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF7F7F7Fu;
// The YES/NO pair stands 140 left and right of the middle, 50 below the prompts' row.
constexpr int kYesNoOffset = 140;
constexpr int kYesNoLift = 50;

} // namespace

void Evt_SetCardSelectLooks(const SCardSelectLooks& looks)
{
    g_Looks = looks;
}

const SCardSelectLooks& Evt_GetCardSelectLooks()
{
    return g_Looks;
}

void CQZAGameEvent_CardSelect::Draw()
{
    if (m_Stage == 0)
        DrawRow();
    else if (m_Stage == 1 && g_Looks.drawYesNoButtons)
        g_Looks.drawYesNoButtons(m_Player, m_Hovered, kYesNoOffset, kYesNoLift);
}

void CQZAGameEvent_CardSelect::DrawRow()
{
    const SCardSelectRow row = Evt_LayOutCardSelectRow(int(m_Candidates.size()));
    for (size_t i = 0; i < m_Candidates.size(); ++i) {
        const int32_t index = m_Candidates[i];
        const int x = row.x[i];
        // A card the local player may not see is passed as 0, which shows its back.
        const int32_t card = Match_IsHandCardVisible(g_LocalPlayer, m_Player, index) ? CardAt(index) : 0;
        if (g_Looks.drawCard)
            g_Looks.drawCard(card, x, row.y, row.scale, m_Hovered == int32_t(i) ? kLit : kGrey);
        // Usability is judged for the choosing player, not the viewer, so the mark can also lie on
        // a card's back.
        if (!CanUse(index) && g_Looks.drawNoSelectMark)
            g_Looks.drawNoSelectMark(x, row.y);
    }
    // The clock reads 0 for the stage's first 50 seconds, then rises by 1 every 50.
    m_PulseClock = int(m_StageTime / 50.0f);
    if (g_Looks.drawCancelButton)
        g_Looks.drawCancelButton(g_ResolutionWidth / 2, g_ResolutionHeight / 2 + 257,
                                 m_Hovered == kCardSelectCancel ? kLit : kGrey, &m_PulseClock, 0.25f);
}
