/*
 * Applies the rules that hang on particular units, statuses and modes at fixed moments of the
 * match: turn start, turn end, a step onto a panel and the start of a chapter.
 * Match_BeginPlayerTurn calls Match_OnTurnStart only for a player who keeps the turn and has hp,
 * and Match_EndTurn calls Match_StartNextChapter when the round is over. The functions work on the
 * shared player list and match globals, and those that take a player index ignore an invalid one.
 */
#include "match/turn_hooks.h"

#include <algorithm>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "match/coop_boss_turn_calls.h"
#include "match/state/card_id_mappings.h"
#include "database/unit_def.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_bookkeeping.h"
#include "online/steam/steam_services.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"
#include "sound/effect_table.h"

namespace {

bool IsLocalHuman(const CInGamePlayer& p)
{
    return p.controllerKind == kControllerLocalHuman;
}

} // namespace

void Match_TintSpecialStageSquare(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    const CInGamePlayer& p = g_Players[size_t(player)];
    const uint32_t seat = Match_GetPlayerSeatColour(p);
    // Bits 16 to 23, 8 to 15 and 0 to 7 of the seat colour become fractions and its top byte is
    // dropped: 0xFF3366 gives 1.0, 0.2 and 0.4. The fixed first value is 95 / 255, about 0.37.
    const SHighlightColour colour =
        Board_MakeHighlightColour(float(0x5F) / 255.0f, float((seat >> 16) & 0xFF) / 255.0f,
                                  float((seat >> 8) & 0xFF) / 255.0f, float(seat & 0xFF) / 255.0f, false);
    Board_SetHighlightGroup(player + 2, Board_CollectPanelsInArea(AreaSquare, p.panel, 2, -1), true, false, colour);
}

void Match_OnTurnStart(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    if (Match_HasOnlineHumans())
        Match_StartPlayerIdleTimer(*p, 60);
    Match_GetIdleClock(*p).Start(true, true);
    if (p->unitId != 20034)
        return;
    // The line for 1 hp comes first and is spoken in co-op too; the line for leading the ranking
    // is for other modes.
    if (p->hp == 1) {
        Snd_PlayPlayerVoice(*p, Snd_RandomInRange(1151, 1154), -1, nullptr, -1.0f, false);
        return;
    }
    if (Match_IsCoopMode())
        return;
    const int32_t score = Match_GetRankingScore(*p);
    // The player must lead alone, so a tie for the top score also keeps the unit silent.
    for (const CInGamePlayer& other : g_Players)
        if (&other != p && Match_GetRankingScore(other) >= score)
            return;
    Snd_PlayPlayerVoice(*p, Snd_RandomInRange(1155, 1158), -1, nullptr, -1.0f, false);
}

// The result says whether a passive found something to act on, not whether stars or hp changed.
// The three passives are independent, so one call can apply several of them.
bool Match_ApplyTurnEndPassives(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return false;
    if (Match_IsCoopMode()) {
        // Nothing is applied once the match is decided: in co-op by outcome 0 or 1, in other modes
        // by a player at the goal level. Snow-castle mode has no such test.
        const int32_t outcome = Match_GetCoopBattleOutcome();
        if (outcome == 0 || outcome == 1)
            return false;
    } else if (g_GameMode != GameModeSnowCastle) {
        for (const CInGamePlayer& r : g_Players)
            if (r.level >= g_GoalLevel)
                return false;
    }
    bool applied = false;
    if (p->unitId == 20028 && p->hand.empty() && p->hp > 0) {
        Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        SHandCard card;
        card.cardId = 756;
        card.flipped = 0;
        card.toDiscard = 0;
        Db_GiveCardToPlayer(player, card, -1);
        Match_AddPopupAtUnit(player, 5, -1);
        Snd_PlayEffect(10);
        Snd_PlayPlayerVoice(*p, 750, -1, nullptr, -1.0f, false);
        applied = true;
    }
    if (p->unitId == 20029 && p->hp > 0) {
        int gained = 0;
        bool anyone = false;
        for (int32_t j : Match_ListPlayersInRange(*p, 0, true, true)) {
            if (Match_IsCoopMode() && !Match_IsSameTeam(*p, j))
                continue;
            // Having somebody in range is enough for the passive to count as applied, even if the
            // heals return 0.
            anyone = true;
            gained += Match_HealPlayer(j, 1, false, true, true);
        }
        // The unit's own heal is left out of gained, so it earns no stars and does not count
        // towards the achievement.
        Match_HealPlayer(player, 1, false, true, true);
        Snd_PlayEffect(14);
        if (IsLocalHuman(*p)) {
            g_MatchAchievements.unit20029Heals += gained;
            if (g_MatchAchievements.unit20029Heals > 9)
                Net_UnlockAchievement(136);
        }
        if (gained > 0) {
            // A gained total of 3 pays 15 stars.
            Match_AddStars(player, 5 * gained, 1, -1, true, true);
            Match_SetPlayerMotion(player, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayPlayerVoice(*p, 785, -1, nullptr, -1.0f, false);
        }
        applied = applied || anyone;
    }
    if (p->hp > 0) {
        for (int32_t q : Match_ListPlayersInRange(*p, 2, true, true)) {
            CInGamePlayer& holder = g_Players[size_t(q)];
            // Only holders of status 764 on another team take stars from the player whose turn is
            // ending.
            if (!Rule_RecordHasStatus(holder, 764) || Match_IsSameTeam(*p, q))
                continue;
            applied = true;
            // A holder at level 2 asks for 15 stars. The return value is what was really removed,
            // and the holder receives that amount further down, so no stars are created.
            const int taken = Match_RemoveStars(player, 5 * holder.level + 5, true);
            if (taken < 1)
                continue;
            // The counter is the last operand, so it rises only for a local human playing unit
            // 20034; the third successful drain is the first to unlock.
            if (holder.unitId == 20034 && IsLocalHuman(holder) && ++holder.starDrainCount > 2)
                Net_UnlockAchievement(167);
            Match_SetPlayerMotion(player, 14, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Match_SetPlayerMotion(q, 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Match_AddStars(q, taken, 1, -1, true, true);
        }
    }
    return applied;
}

void Match_StartNextChapter()
{
    // Raises the chapter number and clears the per-chapter state, going back to phase 100 with no
    // current player. The counter goes up before the countdown rules run and before the chapter 7
    // test below.
    ++g_ChapterCounter;
    g_BoardEventLog.clear();
    g_MatchPhase = 100;
    g_MatchPhaseTimer = 0;
    g_CurrentPlayer = -1;
    SMatchTallies& t = g_MatchState.tallies;
    t.membersPolled = t.chapterSynchronised = t.chapterEventsDone = t.chapterBonusDone = t.chapterStateNoted = 0;
    g_MatchState.turnOrder.clear();
    g_ChapterBoardEvent = 0;
    g_RansomNoteCount = 0;
    g_MatchSeed = 0;
    g_MatchSeedKnown = 0;
    if (Match_IsCoopMode())
        Match_ClearCoopBossRoundFlag();
    Rule_ClearChapterStatuses();
    Rule_CountDownFieldEffects();
    Rule_CountDownBoardEvents();
    if (g_ChapterCounter != 7)
        return;
    // The local player is preferred as speaker; failing that, the first qualifying player in list
    // order speaks, so at most one line is played.
    auto qualifies = [](const CInGamePlayer& p) { return p.unitId == 20001 && p.hp > 0 && !p.turnLost; };
    int speaker = -1;
    if (Match_IsValidPlayerIndex(g_LocalPlayer) && qualifies(g_Players[size_t(g_LocalPlayer)]))
        speaker = g_LocalPlayer;
    for (size_t i = 0; speaker < 0 && i < g_Players.size(); ++i)
        if (qualifies(g_Players[i]))
            speaker = int(i);
    if (speaker >= 0)
        Snd_PlayPlayerVoice(g_Players[size_t(speaker)], 641, -1, nullptr, -1.0f, false);
}

void Match_OnPlayerStepOnPanel(int player)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p)
        return;
    ++p->chainCount;
    if (p->unitId == 20009) {
        // Levels 0, 2 and 4 pay 3, 9 and 15 stars, capped afterwards; other levels draw a card if
        // the hand has room.
        if (p->level == 0 || p->level == 2 || p->level == 4) {
            Match_AddStars(player, 3 * (p->level + 1), 0, -1, true, true);
            Match_CapStars(player);
            Snd_PlayEffect(14);
        } else {
            // One card, never the co-op extra card of a draw into the hand.
            if (p->hand.size() < size_t(kHandCardLimit))
                Db_GiveCardToPlayer(player, Match_DrawFromPile(player, false), -1);
            Snd_PlayEffect(10);
            Match_AddPopupAtUnit(player, 5, -1);
        }
    }
    // The tinted square is centred on the player's panel, so it has to be set again after a step.
    if (player < 4 && Rule_RecordHasStatus(*p, 764))
        Match_TintSpecialStageSquare(player);
    if (p->panel >= 0 && size_t(p->panel) < g_Board.panels.size())
        g_Board.panels[size_t(p->panel)].OnPlayerEnter(player);
}

void Match_StopPanelHop(int panel)
{
    if (panel >= 0 && size_t(panel) < g_Board.panels.size())
        g_Board.panels[size_t(panel)].StopHop();
}

// The line belongs to the partner, unit 20004, and not to the player whose turn it is; without
// that unit in the match nothing is played.
void Match_PlayPairTurnLine()
{
    const int current = Game_FindPlayerIndexById(g_CurrentPlayer);
    if (g_CurrentPlayer < 0 || !Match_IsValidPlayerIndex(current))
        return;
    const int32_t unit = g_Players[size_t(current)].unitId;
    if (unit != 100 && unit != 20002)
        return;
    const int partner = Match_FindPlayerByUnit(20004, false, false);
    if (partner >= 0)
        Snd_PlayPlayerVoice(g_Players[size_t(partner)], Snd_RandomInRange(703, 706), -1, nullptr, -1.0f, false);
}

// The tests run from special to general, and the profile scene comes first, so there even unit
// 30003 gets its plain recovery value. Apart from that unit's fixed 11, results are held to at
// least 1, which is also what an unknown unit gets.
int32_t Match_GetReviveNeed(int32_t unitId)
{
    const SUnitDef* def = Db_FindUnit(unitId);
    const int32_t r = def ? def->recovery : 0;
    if (g_Game.sceneId == SCENE_PROFILE)
        return std::max(1, r);
    if (unitId == 30003)
        return 11;
    if (Match_IsCoopMode()) {
        int32_t need = r;
        const int32_t attack = def ? def->attack : 0;
        // Recovery 5 with attack 2 needs 7; a recovery of 1 or a negative attack leaves the value
        // unchanged.
        if (attack > 0 && r > 1)
            need += attack;
        return std::max(1, need);
    }
    if (g_GameMode == GameModeSnowCastle)
        return std::max(1, r / 2 + 1);
    return std::max(1, r);
}
