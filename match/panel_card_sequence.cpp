/*
 * Runs the sequence of a player meeting a card on a panel, and the shorter one of a player placing
 * a trap. Match_OpenPanelCardSequence copies the panel's card and chooses the path: discard it,
 * ignore it, let a status cancel it, or Spring it. Match_UpdatePanelCardSequence then moves
 * through the states by an update counter: 100 waits for the effect's parameters, 300 and 310 time
 * the display, and the end of 310 resolves the effect. The parameters are rolled where the victim
 * is controlled and sent as a message, so the machines resolve the same roll. Both update
 * functions must be called repeatedly until active falls to 0.
 */
#include "match/panel_card_sequence.h"

#include <algorithm>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "match/presentation/match_message_view.h"
#include "engine/debug_log.h"
#include "match/event_dispatch.h"
#include "match/state/game_messages.h"
#include "match/state/match_achievements.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "match/state/unit_motions.h"
#include "online/steam/steam_services.h"
#include "rules/card_play_rules.h"
#include "rules/card_use_rules.h"
#include "rules/panel_card_effects.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SPanelCardSequence g_PanelCardSequence;
int32_t g_TrapOwnerWins = 0;
int32_t g_LastCardEffectPlayer = -1;

namespace {

constexpr int kMessageTrapTrigger = 327;

// Computer players run by this machine count as local too, since their parameters are rolled here.
bool IsLocal(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman || p.controllerKind == kControllerLocalCpu;
}

bool IsBombCard(int32_t card)
{
    return card == 128 || card == 2633;
}

void TakeCardOff(int panel, bool discard)
{
    Match_ClearPanelCards(panel, discard, discard);
}

void ResetBombEffect(SPanelCard& card)
{
    if (IsBombCard(card.cardId)) {
        card.hover.countdown = 1000;
        card.hover.scale = 1.0f;
    }
}

// Counts the hit on both the panel's card and the sequence's copy: the panel keeps it for later
// victims, while state 100 compares the copy with the card's uses.
void Spring(SPanelCardSequence& s, CInGamePlayer& victim)
{
    Snd_PlayCharacterVoice(victim.unitId, 22, victim.controllerKind, s.victim, -1, nullptr, -1.0f, false);
    const int owner = s.card.owner;
    // An owner stepping on their own card earns nothing here. The achievement is requested from
    // the seventh counted win on.
    if (Match_IsValidPlayerIndex(owner) && owner != s.victim && g_Players[size_t(owner)].unitId == 20023) {
        Match_AddPlayerWins(g_Players[size_t(owner)], 1, true);
        if (g_Players[size_t(owner)].controllerKind == kControllerLocalHuman && ++g_TrapOwnerWins > 6)
            Net_UnlockAchievement(120);
    }
    SPanelCard& onPanel = g_Board.panels[size_t(s.panel)].card;
    // The cap at 255 keeps the count from wrapping to 0, so the first-hit block below cannot run
    // again for a card that stays on the panel.
    onPanel.counter = uint16_t(std::min(255, onPanel.counter + 1));
    s.card.counter = uint16_t(std::min(255, s.card.counter + 1));
    if (s.card.counter == 1) {
        ++victim.trapsSteppedOn;
        if (Match_IsValidPlayerIndex(owner))
            ++g_Players[size_t(owner)].trapHits;
        onPanel.extraValue = int16_t(s.victim);
    }
    // A resumed match starts the count at -1, which keeps it from the win achievement.
    if (s.victim == g_LocalPlayer && victim.unitId == 20008 && g_MatchAchievements.panelCardCount >= 0)
        ++g_MatchAchievements.panelCardCount;
    // A bomb card skips the parameter exchange: its effect is left to the queued event 54, and
    // state 320 closes this sequence on the next update. Other cards show the trigger message and
    // wait in state 100.
    if (!IsBombCard(s.card.cardId)) {
        Snd_PlayEffectWithAnnouncerFallback(86);
        // Drops the flag left by an earlier sequence, or its old roll would be used for this card.
        s.exchanged = 0;
        Match_MessageView().ShowGameMessage(kMessageTrapTrigger, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150,
                                            150, false, s.victim, 0.0f, {});
        s.state = 100;
        return;
    }
    SPlayerEvent e;
    e.player = s.victim;
    e.kind = 54;
    e.param[0] = victim.panel;
    e.param[1] = s.card.cardId;
    g_PlayerEventQueue.push_back(e);
    s.state = 320;
}

// Called on each update of state 100 until exchanged is set. The victim's own machine rolls and
// sends once; the others poll, and a message that is absent or refused leaves the flag at 0, so
// the sequence keeps waiting.
void ExchangeParameters(SPanelCardSequence& s, const CInGamePlayer& victim)
{
    if (s.exchanged)
        return;
    if (IsLocal(victim)) {
        SCardEffectRoll roll;
        Rule_RollCardEffectParams(s.card.cardId, roll, s.card.owner, s.victim);
        const SPackedCardEffectRoll packed = Rule_PackCardEffectRoll(roll);
        std::copy(packed.begin(), packed.end(), s.roll.begin());
        s.exchanged = 1;
        SGamePacket message = Match_MakeGameMessage(kPanelCardMessageKind);
        // The card id goes at 8 and the packed roll from byte 12; the receiving branch below reads
        // the same places.
        Match_PutMessageWord(message, 8, s.card.cardId);
        std::copy(s.roll.begin(), s.roll.end(), message.begin() + 12);
        Match_SendGameMessage(s.victim, message, kPanelCardChannel);
        return;
    }
    SGamePacket message{};
    if (!Match_ReceiveGameMessage(s.victim, message, kPanelCardChannel) ||
        Match_GetMessageKind(message) != kPanelCardMessageKind)
        return;
    if (Match_GetMessageWord(message, 8) != s.card.cardId) {
        Eng_DebugLog("Refused the parameters of card %d on panel card %d.\n", Match_GetMessageWord(message, 8),
                     s.card.cardId);
        return;
    }
    // The roll must name this card's owner and this victim besides passing the rule check, so
    // parameters meant for another encounter are not used.
    const SCardEffectRoll roll = Rule_UnpackCardEffectRoll(message.data() + 12);
    if (roll.actingPlayer != s.card.owner || roll.otherPlayer != s.victim ||
        !Rule_ValidateCardEffectRoll(s.card.cardId, roll))
        return;
    std::copy(message.begin() + 12, message.begin() + 12 + kCardEffectRollBytes, s.roll.begin());
    s.exchanged = 1;
}

int32_t LoggedPlayer(const SPanelCardSequence& s)
{
    // Reads the roll's first two bytes as a signed 16-bit number, low byte first: 2, 0 gives
    // player 2, while 255, 255 gives -1 and falls back to the victim.
    const int32_t p = int16_t(uint16_t(s.roll[0] | (s.roll[1] << 8)));
    return Match_IsValidPlayerIndex(p) ? p : s.victim;
}

// Any player's home counts, not just the player's own.
bool IsOnSomeHome(const CInGamePlayer& p)
{
    for (const CInGamePlayer& r : g_Players)
        if (r.homePanel == p.panel)
            return true;
    return false;
}

} // namespace

void Match_OpenPanelCardSequence(int player, int panel)
{
    SPanelCardSequence& s = g_PanelCardSequence;
    CInGamePlayer* victim = Match_GetPlayer(player);
    if (!victim || panel < 0 || size_t(panel) >= g_Board.panels.size())
        return;
    s.active = 1;
    s.counter = 0;
    s.state = 100;
    s.victim = player;
    s.panel = panel;
    // Later states work on this copy, so the effect can still be resolved after the card has left
    // the panel.
    s.card = g_Board.panels[size_t(panel)].card;
    // The order of the tests matters: a player's own self-safe trap is discarded before the
    // harmless test, which would leave the card in place.
    if (Rule_IsOwnSelfSafeTrap(player, s.card)) {
        TakeCardOff(panel, true);
        Snd_PlayEffect(25);
        s.state = 320;
        return;
    }
    if (Rule_IsTrapHarmlessFor(player, s.card)) {
        s.active = 0;
        return;
    }
    // Either status cancels the trap before Spring, so no hit is counted. Status 122 goes first
    // when both are present, and exchanged is set because no roll is needed.
    if (Rule_CanTrapTrigger(player, s.card) &&
        (Rule_HasStatusEffect(player, 122) || Rule_HasStatusEffect(player, 158))) {
        ResetBombEffect(g_Board.panels[size_t(panel)].card);
        s.state = Rule_HasStatusEffect(player, 122) ? 200 : 220;
        s.exchanged = 1;
        return;
    }
    Spring(s, *victim);
}

void Match_UpdatePanelCardSequence()
{
    SPanelCardSequence& s = g_PanelCardSequence;
    if (!s.active)
        return;
    CInGamePlayer* victim = Match_GetPlayer(s.victim);
    if (!victim) {
        s.active = 0;
        return;
    }
    switch (s.state) {
    case 100:
        ExchangeParameters(s, *victim);
        if (s.counter > 50 && s.exchanged) {
            const int owner = s.card.owner;
            // Notes a goal already reached on a home panel before state 310 resolves the card, for
            // a victim that is not a local human and a card owned by a local human in seats 0 to
            // 3.
            if (victim->controllerKind != kControllerLocalHuman && IsOnSomeHome(*victim) &&
                Match_IsNormaReached(victim->normaType, s.victim, true) && owner >= 0 && owner < 4 &&
                Match_IsValidPlayerIndex(owner) && g_Players[size_t(owner)].controllerKind == kControllerLocalHuman)
                victim->pendingNorma = victim->normaType;
            s.counter = 0;
            s.state = 300;
            Match_SetPlayerMotion(s.victim, 5, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(11);
            const SCardDef* def = Db_FindCard(s.card.cardId);
            // The copy's counter already includes this hit: with trapUses 3 the card stays after
            // hits 1 and 2 and leaves at hit 3. A value of 0 sets no limit here, and card 1026 is
            // cleared without the discard flags.
            if (def && def->trapUses > 0 && s.card.counter >= def->trapUses)
                TakeCardOff(s.panel, s.card.cardId != 1026);
        }
        break;
    case 200:
        if (s.counter > 50) {
            Rule_ConsumeStatusWithHpCost(122, s.victim);
            TakeCardOff(s.panel, true);
            s.state = 210;
            s.counter = 0;
        }
        break;
    case 220:
        if (s.counter > 50) {
            Rule_ApplyCardStarRefundStatus(s.victim, s.card.cardId, true);
            TakeCardOff(s.panel, true);
            s.state = 230;
            s.counter = 0;
        }
        break;
    case 210:
    case 230:
        if (s.counter > 150)
            s.active = 0;
        break;
    case 300:
        if (s.counter > 100) {
            s.counter = 0;
            s.state = 310;
            Match_LogUsedCard(s.card.cardId, LoggedPlayer(s));
            // Players beyond the first four are stored as -1.
            g_LastCardEffectPlayer = LoggedPlayer(s) < 4 ? LoggedPlayer(s) : -1;
        }
        break;
    case 310:
        if (s.counter > 200) {
            const SCardEffectRoll roll = Rule_UnpackCardEffectRoll(s.roll.data());
            uint8_t remove = 0;
            // Cleared before the effect is resolved, since clearing it afterwards would cut off a
            // sequence that the effect had opened.
            s.active = 0;
            Rule_ResolvePanelCardEffect(s.card.cardId, &roll, int16_t(s.card.age), &s.card, &remove);
            if (remove)
                TakeCardOff(s.panel, true);
        }
        break;
    case 320:
    default:
        s.active = 0;
        break;
    }
    // Runs after the switch, so a state entered with counter 0 first sees 1: state 300 leaves on
    // its 101st update. The opening state 100 first sees 0 and leaves on its 52nd update at the
    // earliest.
    ++s.counter;
}

void Match_OpenTrapPlacementSequence(int player, int32_t cardId, uint8_t flag)
{
    STrapPlacementBlock& t = g_MatchState.trapPlacement;
    t.active = 1;
    t.counter = 0;
    t.state = 100;
    t.player = player;
    t.cardId = cardId;
    t.flag = flag;
    CInGamePlayer* p = Match_GetPlayer(player);
    // The increment stands last in the condition, so only unit 20031 placing the matching card is
    // counted; the tenth such placement requests the achievement.
    if (p && p->controllerKind == kControllerLocalHuman) {
        ++p->challengeCounters[2];
        // Card 760 in this match's form: the co-op counterpart only in a co-op match.
        if (p->unitId == 20031 && cardId == Db_GetCoopCardVariant(760, true) &&
            ++g_MatchAchievements.unit20031Card760 > 9)
            Net_UnlockAchievement(141);
    }
    if (p)
        View_MoveCameraTo(Match_GetPlayerUnitPos(player, false), 1.0f, 1.0f);
}

void Match_UpdateTrapPlacementSequence()
{
    STrapPlacementBlock& t = g_MatchState.trapPlacement;
    if (!t.active)
        return;
    // The three stages take 52, 101 and 51 updates, so active falls to 0 on the 204th; state 310
    // is handled by the last branch.
    if (t.state == 100) {
        if (t.counter > 50) {
            t.counter = 0;
            t.state = 300;
            Match_SetPlayerMotion(t.player, 4, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(12);
        }
    } else if (t.state == 300) {
        if (t.counter > 100) {
            t.state = 310;
            t.counter = 0;
        }
    } else if (t.counter > 50) {
        t.active = 0;
    }
    ++t.counter;
}
