/*
 * Runs the phases from a played card to the end of the turn as a state machine: each update looks
 * at g_MatchPhase, then either waits on a prompt, a sequence or g_MatchPhaseTimer, or does the
 * step and moves on. A card passes 500, 510 if it needs a target, 520 for its effect and 550
 * before returning to 200. The end of a turn runs from 900 through discard, scatter, damage,
 * healing and passives to 990, which a co-op win also reaches through 521.
 */
#include "match/card_use_end_turn.h"

#include <algorithm>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/sequences/research_preview.h"
#include "match/state/card_id_mappings.h"
#include "match/presentation/match_message_view.h"
#include "match/presentation/match_popup_view.h"
#include "match/board_prompts.h"
#include "match/match_event_calls.h"
#include "match/meeting_voice_lines.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/game_event_stack.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_hooks.h"
#include "match/winner_check.h"
#include "match/sequences/effect_sequences.h"
#include "match/turn_prompts.h"
#include "rules/card_effects.h"
#include "rules/card_play_rules.h"
#include "rules/cpu_turn_choices.h"
#include "rules/field_effects.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "shell/base/display_state.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// Restarts the timer with the phase, since the waits below count from the phase's start. Code that
// assigns g_MatchPhase directly does so to keep the timer running or to set it itself.
void SetPhase(int32_t phase)
{
    g_MatchPhase = phase;
    g_MatchPhaseTimer = 0;
}

void CameraToPlayer(int player)
{
    View_MoveCameraTo(Match_GetPlayerUnitPos(player, true), 1.0f, 0.05f);
}

// The card's rule narrows the target prompt (or turns it into the portrait choice); a computer's
// target is preset.
void NarrowTargetChoice(int p, int32_t card)
{
    STargetPrompt& t = g_TargetPlayerPrompt;
    SCardTargetChoice choice;
    choice.chooser = p;
    // The rule works on a copy of the prompt's mask, so the prompt must already be open when this
    // runs.
    std::copy(std::begin(t.selectable), std::end(t.selectable), choice.mask);
    Rule_OpenCardTargetChoice(choice, card);
    std::copy(std::begin(choice.mask), std::end(choice.mask), t.selectable);
    if (choice.portrait)
        Match_OpenTargetPlayerPrompt(choice.portraitPlayers, choice.portraitFlag != 0);
    // Comes after the portrait prompt is opened, so that opening it cannot overwrite the preset
    // target.
    const CInGamePlayer* user = Match_GetPlayer(p);
    if (user && Match_IsComputerControlled(*user, true))
        t.target = Rule_ChooseCpuCardTarget(p, card);
}

// Phase 520: the card takes effect.
void ResolveCard(int p)
{
    const SCardUseDisplay& c = g_CardUseDisplay;
    const int u = c.player;
    const int32_t card = c.card;
    const SCardDef* def = Db_FindCard(card);
    // A card without a table entry gets 0 for both kinds: no effect branch runs, but the phase
    // still advances and the match does not stall.
    const int32_t resolve = def ? def->resolveKind : 0;
    const int32_t target = def ? def->targetKind : 0;
    if (resolve == 1 || resolve == 2) {
        Rule_ResolveCardEffect(u, card, Rule_UnpackCardEffectRoll(c.effectParams));
    } else if (resolve >= 3 && resolve <= 6) {
        // def cannot be null here, because a resolve kind of 3 to 6 can only have come from it.
        const SStatusEffect effect = Rule_MakeStatusEffect(card, def->effectTurns, u, -1, 1);
        if (target == 1) {
            Rule_ApplyStatusEffect(effect, u, false, 999);
            const SVector3 at = Match_GetPlayerUnitPos(u, false);
            Match_PopupView().AddPopup(3, -1, u, Board_Vector(at.x, at.y, at.z), 1, 200, false);
            // Card 1004 gives the turn's card play back by clearing the flag that
            // Match_PlayHandCard set.
            if (card == 1004) {
                if (CInGamePlayer* user = Match_GetPlayer(u))
                    user->cardPlayed = 0;
                if (u == g_LocalPlayer)
                    g_SavedStarsCounter = 0;
            }
            if (card == 1001 && u == g_LocalPlayer)
                g_MatchAchievements.turnsHeld1001 = 0;
        } else if (target == 5) {
            Rule_AddFieldEffect(effect);
        }
        if (resolve == 3) {
            const CInGamePlayer* user = Match_GetPlayer(u);
            // The status test runs after the effect was applied above, so it sees the result of
            // this very card.
            if (card == 116 && user && user->unitId == 20004) {
                Snd_PlayEffect(29);
                if (Rule_HasStatusEffect(u, 116)) {
                    if (Board_HasFieldTag(0))
                        Snd_PlayCharacterVoice(user->unitId, 714, user->controllerKind, u, -1, nullptr, -1.0f, false);
                } else {
                    Snd_PlayCharacterVoice(user->unitId, 713, user->controllerKind, u, -1, nullptr, -1.0f, false);
                }
            } else {
                Snd_PlayEffect(26);
            }
            Match_MessageView().ShowGameMessage(328, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, -1, true, p,
                                                0.0f, {});
        }
    }
    // A co-op win drops the events still queued and goes by way of 521 to the end of the turn,
    // instead of back to phase 200.
    if (g_GameMode == GameModeCoopBoss && Match_CheckForWinner(false)) {
        g_PlayerEventQueue.clear();
        SetPhase(521);
    } else {
        SetPhase(550);
    }
}

// Phase 1000: the cards 136 scatter other hand cards to the other players.
void ScatterCard136(int player, CInGamePlayer& p)
{
    const int32_t c = g_GameMode == GameModeCoopBoss ? Db_GetCoopCardVariant(136, true) : 136;
    // Nothing scatters if the player holds no copy, holds nothing but copies, is down, has reached
    // the goal level or is a unit without held-card effects.
    const int n = Match_CountCardInHand(p, c);
    if (n <= 0 || int(p.hand.size()) <= n || p.hp <= 0 || p.level >= g_GoalLevel ||
        !Match_AllowsHeldCardEffects(p.unitId))
        return;
    const int m = std::min(int(g_Players.size()), 4);
    // The choice is computed from stars and hand sizes, with no random draw. Players with 3 stars
    // and 2 cards, then 5 stars and 1 card, give (0 + 3) * 3 = 9, then (9 + 5) * 2 = 28. Unsigned
    // arithmetic lets large values wrap without undefined behaviour.
    uint32_t k = 0;
    for (int i = 0; i < m; ++i)
        k = (k + uint32_t(g_Players[size_t(i)].stars)) * uint32_t(g_Players[size_t(i)].hand.size() + 1);
    const int32_t K = int32_t(k & 0x7FFFFFFF); // 32-bit, kept non-negative
    SPlayerEvent e;
    e.player = player;
    e.kind = 59;
    int16_t receivers[5] = {-1, -1, -1, -1, -1};
    int32_t cards[5] = {0, 0, 0, 0, 0};
    uint8_t flags[5] = {0, 0, 0, 0, 0};
    // Each copy gives away one card, up to the five slots of the event; the loop ends early once
    // only the copies are left.
    for (int i = 0; i < n && i < 5; ++i) {
        if (int(p.hand.size()) == n)
            break;
        // With K = 28 and a hand of 2 the search starts at index 0; if that is the copy of 136, it
        // moves on to index 1.
        int x = K % int(p.hand.size());
        bool taken = false;
        for (int tries = 0; tries < 11; ++tries) {
            const SHandCard& h = p.hand[size_t(x)];
            const SCardDef* def = Db_FindCard(h.cardId);
            const int32_t level = def ? def->minLevel : -1;
            // Copies themselves stay, and so do cards whose minimum level is above the player's. A
            // card missing from the table counts as level -1 and can be taken.
            if (h.cardId != c && p.level >= level) {
                taken = true;
                break;
            }
            x = (x + 1) % int(p.hand.size());
        }
        if (!taken)
            break;
        cards[i] = p.hand[size_t(x)].cardId;
        flags[i] = p.hand[size_t(x)].flipped;
        p.hand.erase(p.hand.begin() + x);
        // Continuing with x = 1, K = 28 and two players, (1 + 28) % 2 gives player 1. A result
        // equal to the giver moves to the next slot, and the guard limits that walk to m steps.
        int receiver = int((int64_t(x) + K) % m);
        for (int guard = 0; receiver == player && guard < m; ++guard)
            receiver = (receiver + 1) % m;
        receivers[i] = int16_t(receiver);
    }
    // Five 16-bit receivers in the first ten bytes of the parameters, then the cards and flags.
    for (int i = 0; i < 5; ++i) {
        // The cast keeps -1 as 0xFFFF, so it cannot spill into the neighbouring half: receivers 2
        // and -1 pack to 0xFFFF0002.
        const uint32_t v = uint16_t(receivers[i]);
        e.param[i / 2] |= int32_t(v << (16 * (i % 2)));
        e.param[3 + i] = cards[i];
        e.flags[i] = flags[i];
    }
    // The cards have already left the hand, so from here on the event is what carries them.
    g_PlayerEventQueue.push_back(e);
}

} // namespace

void Match_UpdateCardUsePhase()
{
    const int p = Game_FindPlayerIndexById(g_CurrentPlayer);
    const SCardUseDisplay& c = g_CardUseDisplay;
    switch (g_MatchPhase) {
    case 500: {
        // Waits until the display of the used card has finished.
        if (c.active)
            return;
        const SCardDef* def = Db_FindCard(c.card);
        if (def && def->targetKind == 3) {
            // The prompt opens first, because NarrowTargetChoice edits the mask and target of the
            // open prompt.
            Match_OpenTargetPrompt(p);
            g_MatchPhase = 510;
            g_MatchPhaseTimer = 0;
            g_TargetPromptCard = c.card;
            NarrowTargetChoice(p, c.card);
        } else {
            SetPhase(520);
        }
        return;
    }
    case 510:
        if (g_TargetPlayerPrompt.active)
            return;
        View_SetCardUseTarget(g_TargetPlayerPrompt.target);
        SetPhase(520);
        return;
    case 520:
        ResolveCard(p);
        return;
    case 521:
        if (g_MatchPhaseTimer > 200)
            SetPhase(990);
        return;
    case 550:
        if (g_MatchPhaseTimer > 50 && Rule_IsFieldEffectActive(1003)) {
            // The timer is not reset: 551 begins just above 50 and runs on to the preview's
            // dealing at 100.
            g_MatchPhase = 551;
            // The loop does not stop at the first match, so the last 1003 effect in the list
            // supplies the source.
            int q = -1;
            for (const SStatusEffect& e : g_FieldEffects)
                if (e.cardId == 1003)
                    q = e.source;
            // One stack per card the pile can supply, up to three: a draw pile of 2 gives 2
            // stacks.
            const int stacks = std::min(int(g_DrawPile.size()), 3);
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(1003, 99, q, -1, stacks), q, false, 999);
        } else if (g_MatchPhaseTimer > 200) {
            SetPhase(200);
            CameraToPlayer(p);
        }
        return;
    case 551:
        // The preview's cards are dealt here (timer 100 .. 149), not in its draw.
        View_ResolveResearchPreview();
        if (g_MatchPhaseTimer > 250) {
            // While the field effect stayed active, the next played card would enter 551 again.
            Rule_RemoveFieldEffect(1003);
            CameraToPlayer(p);
            SetPhase(200);
        }
        return;
    default:
        return;
    }
}

void Match_UpdateTurnStartPhase()
{
    // Set before the turn begins, so a phase chosen by that call is not overwritten.
    SetPhase(200);
    Match_BeginPlayerTurn();
}

void Match_UpdateEndTurnPhase()
{
    const int player = Game_FindPlayerIndexById(g_CurrentPlayer);
    CInGamePlayer* pp = Match_GetPlayer(player);
    if (!pp)
        return;
    CInGamePlayer& p = *pp;
    const int limit = Match_GetHandLimit(p);
    switch (g_MatchPhase) {
    case 900:
        if (g_MatchPhaseTimer < 50)
            return;
        // The meeting line needs a living player who ended the turn on another panel than the one
        // it started on.
        if (p.hp > 0 && p.panel != p.voiceState.turnStartPanel)
            Match_PlayMeetingVoiceLine(player);
        if (int(p.hand.size()) > limit && p.hp > 0 && p.level < g_GoalLevel) {
            SetPhase(910);
            View_StartHandDiscard(player);
        } else {
            SetPhase(1000);
        }
        return;
    case 910:
        if (g_HandDiscardPrompt.active)
            return;
        // The hand is counted again after each closed prompt, and the prompt reopens until the
        // limit is met. Unit 10021 at 0 hp is let through with a full hand.
        if (int(p.hand.size()) > limit && !(p.unitId == 10021 && p.hp == 0))
            View_StartHandDiscard(player);
        else
            SetPhase(1000);
        return;
    case 1000:
        // The phase changes in the same update, so the scatter happens once; 1001 only waits for
        // its sequence.
        ScatterCard136(player, p);
        g_MatchPhase = 1001;
        return;
    case 1001:
        // TODO(presentation): wait while the scatter sequence (kind 59) runs.
        if (View_IsEffectSequenceActive(59))
            return;
        SetPhase(1002);
        return;
    case 1002:
        SetPhase(Rule_ApplyEndTurnDamage(player) ? 1003 : 1004);
        return;
    case 1003:
        if (g_MatchPhaseTimer >= 150)
            SetPhase(1004);
        return;
    case 1004:
    case 1005:
        // The phase test keeps the heal from being applied again during 1005. Without a heal, 1004
        // goes straight on to the passives in the same update.
        if (g_MatchPhase == 1004 && Rule_ApplyEndTurnHealCards(player)) {
            SetPhase(1005);
            return;
        }
        if (g_MatchPhase == 1005 && g_MatchPhaseTimer < 150)
            return;
        g_MatchPhase = 1006;
        // Starting at 150 makes 1006 end at once when no passive did anything; 0 gives the full
        // wait.
        g_MatchPhaseTimer = Match_ApplyTurnEndPassives(player) ? 0 : 150;
        return;
    case 1006:
        if (g_MatchPhaseTimer >= 150)
            SetPhase(990);
        return;
    case 990:
        if (g_MatchPhaseTimer > 50)
            Match_EndTurn();
        return;
    default:
        return;
    }
}

void Match_UpdateNextChapterPhase()
{
    if (g_MatchPhase == 1200) {
        // Runs once; 1201 then waits until the event stack is empty before the next chapter
        // starts.
        Match_CheckSnowCastleRound();
        g_MatchPhase = 1201;
    } else if (g_MatchPhase == 1201) {
        if (Evt_IsStackEmpty())
            Match_StartNextChapter();
    }
}
