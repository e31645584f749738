/*
 * Runs the pick of a hand card in two stages: a row of cards to click, then a YES/NO question for
 * a visible card with an area. Evt_StartCardSelect fills the slot's event and pushes it on the
 * event stack; Update then tests the mouse, and a decision ends in Deactivate with the result left
 * in m_Selected. The candidates are hand indices fixed at Start, while card ids and usability are
 * looked up again when needed. Callers must wait until Evt_IsCardSelectActive is false before
 * reading the index, because a card still awaiting confirmation is already in m_Selected.
 */
#include "ingame_events/card_select_event.h"

#include <string>

#include "board/highlight_colour.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "engine/debug_log.h"
#include "match/battle_challenge_prompt.h"
#include "match/presentation/match_message_view.h"
#include "match/state/battle_state.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/player_queries.h"
#include "rules/card_use_rules.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

constexpr int32_t kChooseCardMessage = 318;
constexpr int32_t kConfirmCardMessage = 320;
// The YES and NO buttons stand this far left of the middle and 280 apart.
constexpr int kYesNoOffset = 140;

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

void ShowMessage(int32_t id)
{
    Match_MessageView().ShowGameMessage(id, float(g_ResolutionWidth / 2), float(g_ResolutionHeight / 2 - 150), -1, true,
                                        -1, 0.0f, std::string());
}

// A radius of 0 still counts as an area; a negative radius or an unknown card does not.
bool HasAreaRange(int32_t cardId)
{
    const SCardDef* def = Db_FindCard(cardId);
    return def && def->areaRadius >= 0;
}

// The cast is unchecked, so the slot must hold a card selection or null.
CQZAGameEvent_CardSelect* SlotEvent()
{
    return static_cast<CQZAGameEvent_CardSelect*>(g_GameEventSlots[GameEventSlotCardSelect]);
}

} // namespace

SCardSelectRow Evt_LayOutCardSelectRow(int n)
{
    const SCardRowLayout fit = Match_FitCardRowLayout(n, 2, -1, -1);
    SCardSelectRow row;
    row.scale = fit.scale;
    row.spacing = fit.spacing;
    // In double: a centre that lands on a whole pixel stays on it when cut.
    const double d = fit.spacing, half = double(g_ResolutionWidth) / 2.0;
    // Integer n / 2 and n % 2 keep odd and even rows symmetric. With a width of 1920 and a spacing
    // of 200, three cards centre on 760, 960 and 1160, and four on 660, 860, 1060 and 1260.
    for (int i = 0; i < n; ++i)
        row.x.push_back(int32_t(half - double(n / 2) * d + d / 2.0 - double(n % 2) * d / 2.0 + double(i) * d));
    row.y = int32_t(double(g_ResolutionHeight) / 2.0 + 75.0 * double(fit.scale));
    return row;
}

int32_t CQZAGameEvent_CardSelect::CardAt(int32_t handIndex) const
{
    const CInGamePlayer* p = Match_GetPlayer(m_Player);
    // The hand may have shrunk since the candidates were listed; a stale index then gives 0, which
    // CanUse refuses.
    if (!p || handIndex < 0 || size_t(handIndex) >= p->hand.size())
        return 0;
    return p->hand[size_t(handIndex)].cardId;
}

bool CQZAGameEvent_CardSelect::CanUse(int32_t handIndex) const
{
    const int32_t card = CardAt(handIndex);
    return card != 0 && Rule_CanUseCard(card, m_Player, true, true);
}

void CQZAGameEvent_CardSelect::Start(int32_t player)
{
    m_Player = player;
    m_Hovered = -1;
    m_Candidates.clear();
    std::string listed;
    if (const CInGamePlayer* p = Match_GetPlayer(player)) {
        const bool battle = Rule_IsBattleActive();
        for (size_t i = 0; i < p->hand.size(); ++i) {
            const int32_t card = p->hand[i].cardId;
            const bool usable = Rule_CanUseCard(card, player, true, true);
            // Outside a battle unusable cards stay in the row, so the click has to check usability
            // again.
            if (battle && !usable)
                continue;
            m_Candidates.push_back(int32_t(i));
            listed += " " + std::to_string(card) + (!usable ? "/unusable" : HasAreaRange(card) ? "/area" : "/usable");
        }
    }
    m_Selected = -1;
    m_Stage = 0; // the timers run on
    m_Active = 1;
    Eng_DebugLog("Card selection opens for player %d: cards%s\n", player, listed.c_str());
}

void CQZAGameEvent_CardSelect::Update()
{
    if (m_Stage == 0)
        UpdateChoice();
    else if (m_Stage == 1)
        UpdateConfirm();
}

// The hover is worked out afresh on each update and stays -1 while the network sync is busy, so a
// left click then picks nothing. A right click or auto-play can still close the row once the click
// guard is down.
void CQZAGameEvent_CardSelect::UpdateChoice()
{
    const int n = int(m_Candidates.size());
    const SCardSelectRow row = Evt_LayOutCardSelectRow(n);
    const float mx = float(m_Input.mouseX), my = float(m_Input.mouseY);
    const bool idle = Match_IsNetworkSyncIdle();
    m_Hovered = -1;
    if (idle) {
        const float halfW = 180.0f * row.scale, halfH = 250.0f * row.scale;
        // The loop does not stop at a hit: where cards overlap under the mouse, the later one in
        // the row wins.
        for (int i = 0; i < n; ++i) {
            const float x = float(row.x[size_t(i)]), y = float(row.y);
            if (x - halfW < mx && mx < x + halfW && y - halfH < my && my < y + halfH)
                m_Hovered = i;
        }
        const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
        // A card under the mouse takes precedence over the cancel button. At 1920 x 1080 the
        // button reacts strictly between 860 and 1060 across and between 770 and 830 down.
        if (m_Hovered < 0 && cx - 100 < m_Input.mouseX && m_Input.mouseX < cx + 100 && cy + 230 < m_Input.mouseY &&
            m_Input.mouseY < cy + 290)
            m_Hovered = kCardSelectCancel;
    }
    if (g_ClickGuard)
        return;
    const CInGamePlayer* p = Match_GetPlayer(m_Player);
    // The upper bound keeps kCardSelectCancel (99) from being used as a position in a shorter row.
    if (Pressed(m_Input.leftButton) && m_Hovered >= 0 && m_Hovered < n) {
        m_Selected = m_Candidates[size_t(m_Hovered)];
        const int32_t card = CardAt(m_Selected);
        if (!CanUse(m_Selected)) {
            Snd_PlayEffect(2);
        } else {
            Snd_PlayEffect(1);
            // A card with an area that is not visible to its player skips the question and is
            // chosen at once, without a highlight.
            if (HasAreaRange(card) && Match_IsHandCardVisible(m_Player, m_Player, m_Selected)) {
                ShowMessage(kConfirmCardMessage);
                View_ResetCameraPan();
                Evt_InitCardRangeHighlight(m_Player, card);
                SetStage(1, false);
                m_Hovered = -1; // a row position is no button of the question
                Eng_DebugLog("Card selection of player %d asks to confirm card %d: YES at %d,%d\n", m_Player, card,
                             g_ResolutionWidth / 2 - kYesNoOffset, View_PromptButtonRowY(50));
            } else {
                Deactivate();
                Eng_DebugLog("Card selection of player %d: hand index %d, card %d\n", m_Player, m_Selected, card);
            }
        }
        // A refused click is taken as well; the row stays open, with m_Selected holding the
        // refused index for now.
        Evt_TakeClick();
        return;
    }
    if ((Pressed(m_Input.leftButton) && m_Hovered == kCardSelectCancel) || Pressed(m_Input.rightButton) ||
        (p && p->autoPlay)) {
        // Marking the button as held stops the same press from counting as a new one, since
        // Pressed accepts INPUT_PRESSED alone.
        m_Input.leftButton = INPUT_HELD;
        Snd_PlayEffect(2);
        View_ResetCameraPan();
        // This must overwrite an index left by a refused or declined card, or the caller would
        // read it as the choice.
        m_Selected = -1;
        Deactivate();
        Eng_DebugLog("Card selection of player %d: none\n", m_Player);
    }
}

// m_Hovered changes meaning here: 0 is YES, but in the row it is the first card. Both stage
// changes therefore set it to -1.
void CQZAGameEvent_CardSelect::UpdateConfirm()
{
    View_HitTestPromptButtons(m_Input, m_Hovered, kYesNoOffset);
    if (g_ClickGuard)
        return;
    const CInGamePlayer* p = Match_GetPlayer(m_Player);
    const bool left = Pressed(m_Input.leftButton);
    if (left && m_Hovered == 0) {
        Snd_PlayEffect(1);
        // Either way out of the question has to clear highlight group 0, which
        // Evt_InitCardRangeHighlight set.
        Board_ClearHighlight(0);
        Evt_TakeClick();
        Deactivate();
        Eng_DebugLog("Card selection of player %d: hand index %d, card %d, confirmed\n", m_Player, m_Selected,
                     CardAt(m_Selected));
        return;
    }
    // Auto-play leaves in two steps: this update goes back to the row, and a later one closes the
    // row with -1. Until then m_Selected keeps the declined index.
    if (Pressed(m_Input.rightButton) || (left && m_Hovered == 1) || (p && p->autoPlay)) {
        if (left)
            Evt_TakeClick();
        m_Hovered = -1;
        SetStage(0, true);
        Snd_PlayEffect(2);
        m_Input.leftButton = INPUT_HELD;
        Board_ClearHighlight(0);
        ShowMessage(kChooseCardMessage);
    }
}

void Evt_InitCardRangeHighlight(int player, int32_t cardId)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    const SCardDef* def = Db_FindCard(cardId);
    // An unknown player or card leaves highlight group 0 as it was.
    if (!p || !def)
        return;
    Board_SetHighlightGroup(0, Board_CollectPanelsInArea(AreaSquare, p->panel, def->areaRadius, def->areaInner), true,
                            true, Board_MakeHighlightColour(0.5f, 1.0f, 0.22f, 0.16f, true));
}

std::unique_ptr<CQZAGameEvent_CardSelect> Evt_MakeCardSelect()
{
    return std::make_unique<CQZAGameEvent_CardSelect>();
}

void Evt_StartCardSelect(int player)
{
    CQZAGameEvent_CardSelect* event = SlotEvent();
    if (!event)
        return;
    // The slot's one object serves each selection, so a start while one is still open would
    // discard its state and push the same object again.
    event->Start(player);
    g_GameEventStack.push_back(event);
}

bool Evt_IsCardSelectActive()
{
    const CQZAGameEvent_CardSelect* event = SlotEvent();
    return event && event->IsActive();
}

int32_t Evt_GetCardSelectIndex()
{
    const CQZAGameEvent_CardSelect* event = SlotEvent();
    return event ? event->GetSelectedIndex() : -1;
}
