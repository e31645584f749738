// Where a round's decisions come from: the person here through the area selection and the card
// selection, the computer players run here, and the decision messages of the other machines.
#include <algorithm>

#include "board/highlight_groups.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/aoe_select_event.h"
#include "ingame_events/card_select_event.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_messages.h"
#include "match/presentation/match_message_view.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "rules/card_use_rules.h"
#include "sound/effect_table.h"

namespace {

// Null when the slot is empty or holds an event of another type, so callers test the result before
// using it.
CQZAGameEvent_AoESelect* AreaSelect()
{
    return dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
}

CQZAGameEvent_CardSelect* CardSelect()
{
    return dynamic_cast<CQZAGameEvent_CardSelect*>(g_GameEventSlots[GameEventSlotCardSelect]);
}

// The hand entry to play of a card: the first face-down one, else one drawn among its entries.
int32_t ChooseHandEntry(const CInGamePlayer& r, int32_t card)
{
    std::vector<int> entries;
    for (size_t i = 0; i < r.hand.size(); ++i)
        if (r.hand[i].cardId == card) {
            // A flipped entry wins at once, even over unflipped ones before it: with 1 and 4
            // unflipped and 6 flipped the result is 6. The shuffle decides only when none is
            // flipped, and -1 means the hand has no such card.
            if (r.hand[i].flipped)
                return int32_t(i);
            entries.push_back(int(i));
        }
    if (entries.empty())
        return -1;
    Evt_ShuffleIntVector(entries);
    return entries[0];
}

bool Contains(const std::vector<int32_t>& list, int32_t v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

SnowballAutoPick s_AutoPick = nullptr;

} // namespace

void Evt_SetSnowballAutoPick(SnowballAutoPick pick)
{
    s_AutoPick = pick;
}

// One step of the local person's choice. The area selection runs first and its end closes the
// whole decision, so the card selection and the card button are reached only while panels are
// still to be picked. Nothing happens when the person has no role this round or has already
// decided.
void CQZAGameEvent_SnowballFight::UpdateLocalChoice()
{
    if ((m_LocalRole != 1 && m_LocalRole != 2) || !m_Local || m_Local->decided)
        return;
    SSnowballParticipant& p = *m_Local;
    CQZAGameEvent_AoESelect* select = AreaSelect();
    if (m_CardButton)
        m_CardButton->Update(m_Input);
    // A person playing by itself picks what a test asks, where the selection would take its first
    // candidate.
    const CInGamePlayer* self = Match_GetPlayer(p.player);
    if (s_AutoPick && select && select->IsActive() && self && self->autoPlay && !m_CardSelectOpen) {
        const std::vector<int32_t> candidates = select->Candidates();
        const int32_t pick = s_AutoPick(m_Round, m_LocalRole, candidates);
        // A pick outside the candidates is ignored and the selection ticks as usual. A valid one
        // is written straight into the selection, which is then closed, so the test for an ended
        // selection below sends the decision in this same call.
        if (Contains(candidates, pick)) {
            select->m_Picks = {pick};
            Board_ClearHighlight(select->m_DisplayGroup);
            select->Deactivate();
        }
    }
    if (select && select->IsActive()) {
        // A click on the card button must not also pick the panel behind it.
        const bool locked = m_CardSelectOpen || (m_CardButton && m_CardButton->IsHovered());
        select->SetInputLocked(locked);
        if (!locked)
            select->SetInput(&m_Input);
        select->Tick();
    }
    // A missing selection counts as a finished one, and without a picked panel the person's own
    // panel becomes the target. Targets and card index must be in place before SendDecision, which
    // copies them into the message.
    if (!select || !select->IsActive()) {
        p.targets = select ? select->GetSelectedPanels() : std::vector<int32_t>();
        if (p.targets.empty() && Match_GetPlayer(p.player))
            p.targets.push_back(Match_GetPlayer(p.player)->panel);
        p.SendDecision(m_Token);
        p.decided = 1;
        if (CInGamePlayer* r = Match_GetPlayer(p.player))
            r->idleTimer.SetRunning(false);
        ShowMessage(358);
        Eng_DebugLog("Snowball fight: the person here decides: panel %d%s\n", p.targets[0],
                     p.cardHandIndex >= 0 ? " with a card" : "");
        SetStage(1, false);
        return;
    }
    CQZAGameEvent_CardSelect* cards = CardSelect();
    if (m_CardSelectOpen && cards) {
        cards->SetInput(&m_Input);
        cards->Tick();
        if (!cards->IsActive()) {
            // A negative index means the selection closed without a card: the hand is looked at
            // again and the button stays usable if a fitting card is there.
            p.cardHandIndex = cards->GetSelectedIndex();
            const bool attacker = m_LocalRole == 1;
            if (p.cardHandIndex < 0) {
                if (attacker) {
                    m_LocalCardAvailable = p.HoldsAttackCard() ? 1 : 0;
                    ShowMessage(m_LocalCardAvailable ? 354 : 353);
                } else {
                    m_LocalCardAvailable = p.HoldsReflectCard() ? 1 : 0;
                    ShowMessage(m_LocalCardAvailable ? 357 : 356);
                }
            } else {
                if (attacker) {
                    // Two throws, but no more picks than the opponents have panels: a pick
                    // cannot be taken twice, and a selection asking for more never ends.
                    if (select)
                        select->SetPickCount(std::clamp(int32_t(select->Candidates().size()), 1, 2));
                    p.cardEffect = kSnowballAttackCard;
                    ShowMessage(355);
                } else {
                    ShowMessage(356);
                }
                // Clearing the availability limits the person to one card a round; later clicks on
                // the button open nothing until StartRound looks at the hand again.
                p.cardUsed = 1;
                m_LocalCardAvailable = 0;
            }
            SetStage(1, false);
            m_CardSelectOpen = 0;
            // The button is set to held in both inputs, so that the click which closed the card
            // selection is not taken for a fresh press on a panel.
            m_Input.leftButton = INPUT_HELD;
            g_MatchInput.leftButton = INPUT_HELD;
        }
        return;
    }
    if (m_CardButton && m_CardButton->ConsumeClick()) {
        if (m_LocalCardAvailable && cards) {
            Snd_PlayEffect(1);
            cards->Start(p.player);
            ShowMessage(318);
            m_CardSelectOpen = 1;
        } else {
            Snd_PlayEffect(2);
        }
        g_MatchInput.leftButton = INPUT_HELD;
        g_ClickGuard = 1;
    }
}

// Handles only computers run on this machine; those of other machines come in through
// UpdateRemoteDecisions. The choice is made before it is sent, since the message is filled from
// the participant's targets and card index.
void CQZAGameEvent_SnowballFight::UpdateComputerChoices()
{
    for (SSnowballParticipant& c : m_Participants) {
        const CInGamePlayer* r = Match_GetPlayer(c.player);
        if (c.out || c.decided || !r || r->controllerKind != kControllerLocalCpu)
            continue;
        ComputerDecide(c);
        c.SendDecision(m_Token);
        c.decided = 1;
        Eng_DebugLog("Snowball fight: computer player %d decides: panel %d%s\n", c.player,
                     c.targets.empty() ? -1 : c.targets[0], c.cardHandIndex >= 0 ? " with a card" : "");
    }
}

void CQZAGameEvent_SnowballFight::ComputerDecide(SSnowballParticipant& c)
{
    const CInGamePlayer& r = *Match_GetPlayer(c.player);
    if (!IsAttacker(c)) {
        const std::vector<int32_t> options = GetMoveOptions(c);
        c.targets = {options.empty() ? r.panel : options[size_t(Eng_RandomInt(0, int(options.size()) - 1))]};
        const int n = Match_CountCardInHand(c.player, kSnowballReflectCard);
        if (n >= 1 && Rule_CanUseCard(kSnowballReflectCard, c.player, true, true)) {
            // The chance in percent grows with the cards held and the snow at stake and shrinks as
            // there are more panels to move to. One card, 50 snow and two options give 20 + 10 +
            // 30 = 60; with five options it is 20 + 10 - 40, clamped to 0.
            int chance = 20 * std::max(1, n) + std::max(0, Match_GetSnowCount(c.player)) / 5;
            const int o = int(options.size());
            if (o < 3)
                chance += (3 - o) * 30;
            else if (o > 3)
                chance += (3 - o) * 20;
            chance = std::clamp(chance, 0, 100);
            if (Eng_RandomInt(0, 100) < chance)
                c.cardHandIndex = ChooseHandEntry(r, kSnowballReflectCard);
        }
        return;
    }
    // Holds indices into m_Participants, not player numbers. The opponents' move options are
    // merged without duplicates, so two throws drawn from them go to different panels.
    std::vector<int32_t> opponents;
    std::vector<int32_t> union_;
    for (const SSnowballParticipant& o : m_Participants)
        if (o.side != c.side && !o.out) {
            opponents.push_back(int32_t(&o - m_Participants.data()));
            const std::vector<int32_t> options = GetMoveOptions(o);
            union_.insert(union_.end(), options.begin(), options.end());
        }
    std::sort(union_.begin(), union_.end());
    union_.erase(std::unique(union_.begin(), union_.end()), union_.end());
    const int n = Match_CountCardInHand(c.player, kSnowballAttackCard);
    if (n >= 1 && !opponents.empty() && Rule_CanUseCard(kSnowballAttackCard, c.player, true, true)) {
        int32_t target;
        // A draw of 40 or less takes an opponent at random, a higher one goes by snow. This
        // opponent only sets the chance of playing the card; the panels are drawn further down
        // from the options of all opponents still in.
        if (Eng_RandomInt(0, 100) <= 40) {
            std::vector<int> shuffled(opponents.begin(), opponents.end());
            Evt_ShuffleIntVector(shuffled);
            target = shuffled[0];
        } else {
            // The opponent with the most snow (the first of them in order).
            target = opponents[0];
            for (int32_t i : opponents)
                if (Match_GetSnowCount(m_Participants[size_t(i)].player) >
                    Match_GetSnowCount(m_Participants[size_t(target)].player))
                    target = i;
        }
        const SSnowballParticipant& tp = m_Participants[size_t(target)];
        const int o = int(GetMoveOptions(tp).size());
        // A single option makes the card unlikely: one card and 200 snow give 20 - 100 + 40,
        // clamped to 0. With three options and 50 snow the chance is 20 + 20 + 10 = 50.
        int chance = o == 1 ? 20 * std::max(1, n) - 100 : 20 * std::max(1, n) + (4 - o) * 20;
        chance += std::max(0, Match_GetSnowCount(tp.player)) / 5;
        chance = std::clamp(chance, 0, 100);
        if (Eng_RandomInt(0, 100) < chance) {
            c.cardHandIndex = ChooseHandEntry(r, kSnowballAttackCard);
            if (c.cardHandIndex >= 0)
                c.cardEffect = kSnowballAttackCard;
        }
    }
    std::vector<int> shuffled(union_.begin(), union_.end());
    Evt_ShuffleIntVector(shuffled);
    c.targets.clear();
    if (!shuffled.empty())
        c.targets.push_back(shuffled[0]);
    // The second throw needs both the card and a second panel; with only one panel to aim at, the
    // card is still played but with one target.
    if (c.cardEffect == kSnowballAttackCard && shuffled.size() > 1)
        c.targets.push_back(shuffled[1]);
}

// Checks a decision from another machine against the state held here. One from another fight, or
// for a player who is out, has decided or is not remote, is refused; a card or target that does
// not fit is replaced instead, so the participant still ends up decided. The host also requires
// the message to name the player it was polled for.
bool CQZAGameEvent_SnowballFight::AcceptDecision(const SGamePacket& message, int32_t polledPlayer)
{
    SSnowballDecisionMessage m;
    if (!Evt_DecodeSnowballDecision(message, m) || m.token != m_Token)
        return false;
    SSnowballParticipant* p = FindParticipant(int32_t(m.player));
    const CInGamePlayer* r = p ? Match_GetPlayer(p->player) : nullptr;
    const bool remote = r && (r->controllerKind == kControllerRemoteHuman || r->controllerKind == kControllerRemoteCpu);
    if (!p || p->out || p->decided || !remote || (g_IsMatchHost && p->player != polledPlayer)) {
        Eng_DebugLog("  Snowball decision for player %d dropped\n", int(m.player));
        return false;
    }
    const bool attacker = IsAttacker(*p);
    const int32_t cardOfRole = attacker ? kSnowballAttackCard : kSnowballReflectCard;
    int32_t index = m.cardHandIndex;
    // The index must point at the card of the player's role in the hand as known here. Otherwise
    // the decision goes on without a card, which also leaves an attacker with a single throw.
    if (index < 0 || size_t(index) >= r->hand.size() || r->hand[size_t(index)].cardId != cardOfRole ||
        !Rule_CanUseCard(cardOfRole, p->player, true, true))
        index = -1;
    std::vector<int32_t> targets;
    if (attacker) {
        // Sides are 0 and 1, so 1 - side is the other one. Its options come sorted, which makes
        // the fallback below the lowest panel number.
        const std::vector<int32_t> allowed = GetSideMoveOptions(1 - p->side);
        const int wanted = index >= 0 ? 2 : 1;
        for (int16_t t : m.targets)
            if (t >= 0 && Contains(allowed, t) && int(targets.size()) < wanted)
                targets.push_back(t);
        if (targets.empty() && !allowed.empty())
            targets.push_back(allowed[0]);
    } else {
        const std::vector<int32_t> options = GetMoveOptions(*p);
        // A defender has one target; if it is not among the move options, the player stays on its
        // present panel.
        targets.push_back(m.targets[0] >= 0 && Contains(options, m.targets[0]) ? m.targets[0] : r->panel);
    }
    // The corrected values are encoded again because ApplyDecision takes a packet; it skips
    // targets of -1.
    SSnowballDecisionMessage clean = m;
    clean.targets[0] = targets.empty() ? -1 : int16_t(targets[0]);
    clean.targets[1] = targets.size() > 1 ? int16_t(targets[1]) : -1;
    clean.cardHandIndex = int8_t(index);
    p->ApplyDecision(Evt_EncodeSnowballDecision(clean));
    // The sender marked its attacker's card; so does every machine that takes the decision.
    if (attacker && index >= 0)
        p->cardEffect = kSnowballAttackCard;
    return true;
}

void CQZAGameEvent_SnowballFight::UpdateRemoteDecisions()
{
    for (size_t i = 0; i < m_Participants.size(); ++i) {
        SSnowballParticipant& p = m_Participants[i];
        CInGamePlayer* r = Match_GetPlayer(p.player);
        if (p.out || p.decided || !r ||
            (r->controllerKind != kControllerRemoteHuman && r->controllerKind != kControllerRemoteCpu))
            continue;
        SGamePacket message{};
        if (!Match_ReceiveGameMessage(p.player, message, kSnowballDecisionChannel))
            continue;
        // Kind and token are tested before the idle timer is stopped, so a message left from
        // another fight does not stop it.
        if (Match_GetMessageKind(message) != kSnowballDecisionKind ||
            uint16_t(Match_GetMessageShort(message, 8)) != m_Token)
            continue;
        if (!Match_IsComputerControlled(*r, true))
            r->idleTimer.SetRunning(false);
        AcceptDecision(message, p.player);
    }
}
