/*
 * Decides whether the match has a winner and takes a unit through knock-out and revival. The
 * winner check asks for the co-op outcome or compares levels with the goal, and starts the winner
 * sequence on request. A knock-out first lets co-op bosses and a unit with a second form take
 * their own way out; the others get a revival number, voice lines, card losses and co-op
 * bookkeeping. Statuses are cleared last because the earlier steps read them.
 */
#include "match/winner_check.h"

#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "match/coop_boss_turn_calls.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/game_event_stack.h"
#include "match/presentation/match_popup_view.h"
#include "match/presentation/match_stage_lights_view.h"
#include "match/state/player_voices.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/event_dispatch.h"
#include "match/match_voice_lines.h"
#include "match/state/battle_state.h"
#include "match/state/board_setup_utils.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/turn_bookkeeping.h"
#include "match/turn_hooks.h"
#include "match/winner_sequence.h"
#include "rules/status_effects.h"
#include "shell/game_globals.h"
#include "sound/effect_table.h"

SKnockOutTallies g_KnockOutTallies;

namespace {

// With start false nothing is touched, so the check can be asked without side effects. A loss
// starts the sequence too, but only a win writes g_LocalSideWon. If the current player is no valid
// index, the lookup uses 0 instead.
void StartCoopEndSequence(bool localSideWon, bool start)
{
    if (!start)
        return;
    if (localSideWon)
        g_LocalSideWon = 1;
    int slot = g_CurrentPlayer;
    int winner = Game_FindPlayerIndexById(slot);
    if (!Match_IsValidPlayerIndex(slot))
        winner = Game_FindPlayerIndexById(0);
    Match_StartWinnerSequence(winner, false);
}

// A unit missing from the table gives -1, so it can't match a real family number.
int32_t FamilyOf(int32_t unit)
{
    const SUnitDef* def = Db_FindUnit(unit);
    return def ? def->baseUnitId : -1;
}

// The listed cards are lost at any knock-out, while 148 and its co-op variant are lost only in
// battle.
bool IsLostOnKnockOut(int32_t card, bool inBattle)
{
    switch (card) {
    case 136: case 2608: case 1043: case 1100: case 756: case 2567: case 1051: case 1050:
        return true;
    default:
        return inBattle && (card == 148 || card == Db_GetCoopCardVariant(148, false));
    }
}

// A co-op boss record is defeated instead of knocked out. True when p is one.
bool KnockOutCoopBoss(int p)
{
    CInGamePlayer& r = g_Players[size_t(p)];
    if (g_GameMode != GameModeCoopBoss || !Match_IsCoopBoss(r))
        return false;
    // For this boss, stacks of status 2599 work as lives: each knock-out uses one up. With two
    // stacks the first knock-out only drops its pending targets, actions and highlight, and the
    // second defeats it.
    if (r.unitId == 10029) {
        Rule_ConsumeStatusStacks(p, 2599, 1);
        Snd_PlayEffect(72);
        if (r.stepsLeft > 0)
            r.stepsLeft = 0;
        if (Rule_HasStatusEffect(p, 2599)) {
            Match_ClearCoopPendingTargets();
            Match_FlushCoopBossActions(r.coopBossIndex);
            Board_ClearHighlight(6);
        } else {
            Match_DefeatCoopBoss(r.coopBossIndex);
        }
    } else {
        Match_DefeatCoopBoss(r.coopBossIndex);
    }
    // Asked after the defeat, which may have decided the battle. On a win (0) or loss (1) the
    // queued player events are dropped and the match goes to phase 990.
    const int32_t outcome = Match_GetCoopBattleOutcome();
    if (outcome == 0 || outcome == 1) {
        g_PlayerEventQueue.clear();
        g_MatchPhase = 990;
        g_MatchPhaseTimer = 0;
    }
    return true;
}

// Lets unit 20004 speak when unit 100 or 20002 goes down. In battle the speaker must be alive and
// neither of the two fighters, and the shuffle picks one at random if several fit. Without a
// speaker the index stays invalid and nothing plays.
void PlayReaction20004(int p, int opponent, bool inBattle)
{
    const int32_t unit = g_Players[size_t(p)].unitId;
    if (unit != 100 && unit != 20002)
        return;
    int speaker = -1;
    if (inBattle) {
        std::vector<int> candidates;
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (int(i) != p && int(i) != opponent && g_Players[i].hp > 0 && g_Players[i].unitId == 20004)
                candidates.push_back(int(i));
        Evt_ShuffleIntVector(candidates);
        if (!candidates.empty())
            speaker = candidates.front();
    } else {
        speaker = Match_FindPlayerByUnit(20004, true, false);
    }
    if (Match_IsValidPlayerIndex(speaker))
        Snd_PlayPlayerVoice(g_Players[size_t(speaker)], 707, -1, nullptr, -1.0f, false);
}

} // namespace

// The result is the same whether or not startSequence is set; the flag only adds the side effects.
// Outside co-op the first player in index order at the goal level wins, so a tie goes to the lower
// index.
bool Match_CheckForWinner(bool startSequence)
{
    if (g_GameMode == GameModeCoopBoss) {
        const int32_t outcome = Match_GetCoopBattleOutcome();
        if (outcome == 0) {
            StartCoopEndSequence(true, startSequence);
            return true;
        }
        if (outcome == 1) {
            StartCoopEndSequence(false, startSequence);
            return true;
        }
        return false;
    }
    if (g_GameMode == GameModeSnowCastle)
        return false;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& r = g_Players[i];
        if (r.level < g_GoalLevel)
            continue;
        if (startSequence) {
            if (r.controllerKind == kControllerLocalHuman)
                g_LocalSideWon = 1;
            Rule_RemoveStatusEffect(int(i), 1008);
            Match_StageLightsView().StopStageLights();
            Match_StartWinnerSequence(int(i), false);
        }
        return true;
    }
    return false;
}

void Match_KnockOutPlayer(int p, int cause)
{
    if (!Match_IsValidPlayerIndex(p))
        return;
    // Must come before any change to the record: a co-op boss gets no revival number, hand loss or
    // knock-out count.
    if (KnockOutCoopBoss(p))
        return;
    CInGamePlayer& r = g_Players[size_t(p)];
    const bool inBattle = cause == kKnockOutInBattle;
    r.koInBattle = inBattle ? 1 : 0;

    if (r.unitId == 20020) {
        // The first knock-out of this unit gives it status 3001 and full hp in place of a
        // knock-out, and returns early. The next one finds the status, removes it and goes on as a
        // normal knock-out.
        if (!Rule_HasStatusEffect(p, 3001)) {
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(3001, 99, p, -1, 1), p, false, 999);
            if (const SUnitDef* form = Db_FindUnit(30000))
                r.maxHp = form->maxHp;
            Match_RecalcMaxHp(p);
            // Comes after the recalculation, so that the refill uses the final maximum.
            r.hp = r.maxHp;
            if (Game_FindPlayerIndexById(g_CurrentPlayer) == p && g_CurrentPlayer >= 0) {
                g_MatchPhase = 900;
                g_MatchPhaseTimer = 0;
            }
            return;
        }
        Rule_RemoveStatusEffect(p, 3001);
        Match_RecalcMaxHp(p);
    }

    // These cases need just 1 to revive, and the status additions further down are skipped for
    // them.
    const bool shortRevival = (r.unitId == 20012 && inBattle) || r.unitId == 10022;
    r.reviveNeed = shortRevival ? 1 : Match_GetReviveNeed(r.unitId);
    if (g_GameMode == GameModeCoopBoss)
        for (int32_t s : {2651, 1107, 2647})
            Rule_RemoveStatusEffect(p, s);
    Snd_PlayEffect(15);

    bool played = false;
    int opponent = -1;
    if (inBattle) {
        const int side = Rule_GetBattleSideOf(p);
        if (side >= 0) {
            const SBattleCombatant& own = g_BattleCombatants[side];
            const SBattleCombatant& other = g_BattleCombatants[1 - side];
            opponent = other.participant;
            int32_t count = 0;
            if (Match_IsValidPlayerIndex(opponent)) {
                // Added before the count, so the count includes this knock-out: earlier entries 2
                // and 1 with opponent 2 give a count of 2.
                r.knockedOutBy.push_back(opponent);
                count = int32_t(std::count(r.knockedOutBy.begin(), r.knockedOutBy.end(), r.knockedOutBy.back()));
            }
            // A unit 20007 with revenge set skips the pair line and falls through to the general
            // voice below.
            if (!(own.unitId == 20007 && own.revenge != 0))
                played = Match_PlayKnockOutLine(p, opponent, 1, count);
        }
    }
    if (!played && r.unitId == 20029) {
        // Looks within range 0 for another player who is down and of family 105. The loop ends at
        // the first match even if the voice fails to play, and the general line is then used.
        for (int32_t other : Match_ListPlayersInRange(r, 0, true, false)) {
            const CInGamePlayer* o = Match_GetPlayer(other);
            if (o && o->hp <= 0 && FamilyOf(o->unitId) == 105) {
                played = Snd_PlayPlayerVoice(r, 777, -1, nullptr, -1.0f, false);
                break;
            }
        }
    }
    if (!played)
        Snd_PlayPlayerVoice(r, 11, -1, nullptr, -1.0f, false);
    PlayReaction20004(p, opponent, inBattle);

    ++r.timesKnockedOut;
    r.koStreak = 0;
    if (p == g_LocalPlayer && inBattle)
        ++g_KnockOutTallies.localBattleKnockOuts;
    g_SnatchedStars = 0;

    if (r.unitId != 20030) {
        int lost = 0;
        // The index moves on only past a kept card, because erasing shifts the next card into the
        // same place. Advancing after an erase would skip that card.
        for (size_t i = 0; i < r.hand.size();) {
            const SHandCard card = r.hand[i];
            if (!IsLostOnKnockOut(card.cardId, inBattle)) {
                ++i;
                continue;
            }
            r.hand.erase(r.hand.begin() + std::ptrdiff_t(i));
            Match_DiscardCard(card.cardId, p, 3, card.toDiscard != 0);
            ++lost;
        }
        if (lost > 0) {
            SVector3 pos = Board_Vector(0.0f, 0.0f, 0.0f);
            Match_ComputePlayerUnitPos(p, pos);
            Match_PopupView().AddPopup(4, lost, p, Board_Vector(pos.x, pos.y, pos.z), 1, 200, false);
            Snd_PlayEffect(25);
        }
    }
    // Here the whole hand goes, and the revival number is replaced by that of unit 30001. This
    // must stay ahead of the status sums, which add to it.
    if (r.unitId == 20024 && Rule_HasStatusEffect(p, 3005)) {
        const std::vector<SHandCard> hand = r.hand;
        r.hand.clear();
        for (const SHandCard& card : hand)
            Match_DiscardCard(card.cardId, p, 3, card.toDiscard != 0);
        r.reviveNeed = Match_GetReviveNeed(30001);
    }
    if (inBattle && p == g_LocalPlayer)
        g_MatchAchievements.unit20022CleanBattles = -1;
    if (!shortRevival) {
        // Negative sums count as 0, and the result is at least 1. From 4, one stack of 2542, two
        // of 2588 and one of 3505 give 4 + 1 + 4 - 1 = 8; status 2615 would make it 6.
        r.reviveNeed += std::max(0, Rule_SumStatusStacks(p, 2542)) + std::max(0, Rule_SumStatusStacks(p, 2576)) +
                        2 * std::max(0, Rule_SumStatusStacks(p, 2588)) - std::max(0, Rule_SumStatusStacks(p, 3505)) -
                        (Rule_HasStatusEffect(p, 2615) ? 2 : 0);
        r.reviveNeed = std::max(1, r.reviveNeed);
    }

    if (g_GameMode == GameModeCoopBoss) {
        const std::vector<int32_t> bosses = Match_ListCoopBossPlayers();
        // With boss type 3, a fallen player below index 4 gives boss 10029 a stack of 2600, and a
        // fallen teammate of the boss takes one away. With type 0 fallen teammates are counted
        // instead. Each loop stops at the first fitting boss.
        if (p < 4 && g_CoopBossController.bossType == 3) {
            for (int32_t b : bosses)
                if (Match_IsValidPlayerIndex(b) && g_Players[size_t(b)].unitId == 10029) {
                    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2600, 99, b, -1, 1), b, true, 999);
                    break;
                }
        } else if (p >= 4 && !Match_IsCoopBoss(r)) {
            for (int32_t b : bosses) {
                if (!Match_IsValidPlayerIndex(b) || !Match_IsSameTeam(r, b))
                    continue;
                if (g_CoopBossController.bossType == 0)
                    ++g_CoopBossController.knockedOutTeamMembers;
                else if (g_CoopBossController.bossType == 3)
                    Rule_ConsumeStatusStacks(b, 2600, 1);
                break;
            }
            Board_ClearHighlight(p + 2);
        }
    }
    // Has to follow the reads of the statuses above; the maximum hp is then worked out without the
    // cleared ones.
    Rule_ClearKnockOutStatuses(p);
    Match_RecalcMaxHp(p);
}

void Match_OnPlayerRevived(int p)
{
    CInGamePlayer* r = Match_GetPlayer(p);
    if (!r)
        return;
    if (r->unitId == 20018 || r->unitId == 20017) {
        // Read before unitId is overwritten, since it also chooses the look. The two units change
        // places at each revival.
        const bool toFirst = r->unitId == 20018;
        r->unitId = toFirst ? 20017 : 20018;
        r->activeLook = toFirst ? 1 : 0;
        if (g_IsCampaignStage && r->controllerKind == kControllerLocalCpu) {
            // The encoded name is set first because both name texts are made from it.
            Game_SetCpuPlayerName(r->unitId, r->encodedName);
            Game_MakePlayerNameText(r->nameText, r->encodedName, 1.0f);
            Game_MakeSmallPlayerNameText(r->nameTextSmall, r->encodedName, 1.0f);
        }
    }
    if (r->unitId == 30003)
        r->stars = (g_CoopBossController.bossLevel + 1) * 50;
    if (g_GameMode == GameModeChocolate && r->panel >= 0 && size_t(r->panel) < g_Board.panels.size())
        g_Board.panels[size_t(r->panel)].CollectChipsTo(p);
}
