/*
 * Runs the start of a chapter over many updates, from the exchange between host and clients to the
 * first player's turn. Flags in g_MatchState.tallies mark the steps already done, so the update
 * can be called repeatedly and resumes where it waited. Events need the synchronised pile and the
 * seed, the bonus needs the events, and the hand-over needs both. Board events are not played
 * here: they go into g_PlayerEventQueue, and the logged ones also into g_BoardEventLog.
 */
#include "match/chapter_start.h"

#include <algorithm>
#include <climits>
#include <map>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "match/sequences/board_event_queries.h"
#include "match/coop_boss_turn_calls.h"
#include "match/match_event_calls.h"
#include "match/match_state_hash.h"
#include "match/state/coop_boss_controller.h"
#include "match/presentation/match_message_view.h"
#include "match/state/timed_board_effect.h"
#include "database/card_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/game_messages.h"
#include "match/match_voice_lines.h"
#include "match/online_upkeep.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/unit_motions.h"
#include "match/turn_bookkeeping.h"
#include "match/chapter_board_event_draw.h"
#include "match/state/room_match_setup_stub.h"
#include "rules/status_effects.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

void Queue(int32_t kind, int32_t logged)
{
    SPlayerEvent e;
    e.player = -1;
    e.kind = kind;
    if (kind == 14) {
        e.param[0] = -1;
        e.param[1] = 0;
        e.param[2] = 1;
    }
    g_PlayerEventQueue.push_back(e);
    // A logged value of 0 queues the event without a log entry.
    if (logged > 0)
        g_BoardEventLog.push_back(logged);
}

bool Enabled(int id)
{
    return Match_IsBoardEventEnabled(id);
}

// A row fires when its chapter rule holds and its event is enabled, or when it is the chapter's
// forced event.
void Row(bool rule, int id, int32_t kind, bool logged)
{
    // The forced event skips both tests, so it fires even if it is disabled for the match.
    if ((rule && Enabled(id)) || g_ChapterBoardEvent == id)
        Queue(kind, logged ? id : 0);
}

// Decides the special event, which fires at most once a match, from the players' summed state and
// without a random draw. With several humans online it can come from chapter 5, when the sum
// divides by 8, and is certain from chapter 30; otherwise it needs chapter 10 and a multiple of
// 30. A sum of 24 in chapter 12 therefore fires online but not locally.
bool SpecialEventFires(int c)
{
    SMatchTallies& t = g_MatchState.tallies;
    if (t.specialEventDone || !Game_HasStatFlag(8, false))
        return false;
    const bool remote = g_OnlineSession && Match_CountHumanPlayers() > 1;
    if (!((remote && c >= 5) || c >= 10))
        return false;
    int32_t s = 0;
    for (const CInGamePlayer& p : g_Players)
        s += p.normaType + p.stars + p.wins;
    const bool fires = remote ? (s % 8 == 0 || c >= 30) : s % 30 == 0;
    if (fires)
        t.specialEventDone = 1;
    return fires;
}

// Where entry i of the discard pile lies in the chapter-start message: the first 48 at payload 0,
// the rest after the forced event (payload 114 on).
int PileEntryOffset(size_t i)
{
    // Entry 47 lies at offset 102, the count at 104, the forced event at 120 and entry 48 at 122,
    // so the two blocks leave room for both fields.
    return i < 48 ? 8 + int(2 * i) : 8 + 114 + int(2 * (i - 48));
}

// Step 2: the host sends the discard pile and the forced event; a client takes them.
bool Synchronise(int c)
{
    SMatchTallies& t = g_MatchState.tallies;
    // Later updates of the same chapter return here, so the pile is sent or taken only once.
    if (t.chapterSynchronised)
        return true;
    if (g_IsMatchHost) {
        SGamePacket message = Match_MakeGameMessage(kChapterStartMessageKind);
        const size_t count = std::min(g_DiscardPile.size(), size_t(kChapterStartPileCapacity));
        if (count < g_DiscardPile.size())
            Eng_DebugLog("  Chapter start: %zu cards of the discard pile beyond %d not sent\n",
                         g_DiscardPile.size() - count, kChapterStartPileCapacity);
        for (size_t i = 0; i < count; ++i)
            Match_PutMessageShort(message, PileEntryOffset(i), int16_t(g_DiscardPile[i]));
        Match_PutMessageShort(message, 8 + 96, int16_t(count));
        int16_t forced = -1;
        // Only the host draws, since each machine drawing for itself could get a different event.
        // The result travels in the message, with -1 for none.
        if (c % 5 == 0 && Enabled(14)) {
            g_ChapterBoardEvent = Match_DrawChapterBoardEvent();
            if (g_ChapterBoardEvent > 0) // 0: the pool was empty, no event this chapter
                forced = int16_t(g_ChapterBoardEvent);
        }
        Match_PutMessageShort(message, 8 + 112, forced);
        Match_SendGameMessage(-1, message, kChapterStartChannel);
        t.chapterSynchronised = 1;
        return true;
    }
    SGamePacket message{};
    // Without a matching message the client reports failure and tries again on the next update;
    // the chapter's events wait until then.
    if (!Match_ReceiveGameMessage(-1, message, kChapterStartChannel) ||
        Match_GetMessageWord(message, 0) != kChapterStartMessageKind)
        return false;
    const int16_t forced = Match_GetMessageShort(message, 8 + 112);
    // Checked before anything is changed, so a refused message leaves the pile and the forced
    // event as they were.
    if (forced != -1 && (forced < 1 || forced > 20)) {
        Eng_DebugLog("  Chapter start refused: forced board event %d\n", forced);
        return false;
    }
    // The count says how many cards follow beyond the first 48 (0 from a sender without it).
    const int sent = std::clamp(int(Match_GetMessageShort(message, 8 + 96)), 0, kChapterStartPileCapacity);
    // At least the first 48 slots are read, because a sender without a count yields 0; slots
    // holding 0 are skipped. A count of 60 reads 12 more from the second block.
    const int entries = std::max(48, sent);
    g_DiscardPile.clear();
    for (int i = 0; i < entries; ++i) {
        // The unsigned cast restores ids above 32767: 40000 travels as -25536 and is read as 40000
        // again.
        const int32_t card = uint16_t(Match_GetMessageShort(message, PileEntryOffset(size_t(i))));
        if (card == 0)
            continue;
        if (!Db_FindCard(card)) {
            Eng_DebugLog("  Chapter start: unknown card %d of the discard pile left out\n", card);
            continue;
        }
        Match_DiscardCard(card, -1, 4, true);
    }
    // A forced value of -1 matches no event id, so no row fires because of it.
    g_ChapterBoardEvent = forced;
    t.chapterSynchronised = 1;
    return true;
}

// Step 3: the host draws the chapter's seed; a client waits for it.
bool ExchangeSeed()
{
    // Called on every update, so a client keeps looking for the seed until it is known.
    Match_ExchangeMatchSeed();
    return g_MatchSeedKnown != 0;
}

// Lowers the bomb counters in panel order and stops at the first one that runs out, so a chapter
// queues at most one event of kind 27. The event carries the panel's index.
void CountDownPanels()
{
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& p = g_Board.panels[i];
        if (!p.bomb.present)
            continue;
        p.bomb.countdown = int16_t(p.bomb.countdown - 1);
        if (p.bomb.countdown < 1) {
            SPlayerEvent e;
            e.player = -1;
            e.kind = 27;
            e.param[0] = int32_t(i);
            g_PlayerEventQueue.push_back(e);
            return;
        }
    }
}

// Applies everything that happens once per chapter before the bonus. The order shapes the queue:
// scheduled board events come first, then the candy handout, the bomb and event 15.
void RunChapterEvents(int c)
{
    SMatchTallies& t = g_MatchState.tallies;
    Board_CountDownAllPanels();
    // Happens once a match, outside the co-op mode, as soon as one player has reached level 3.
    // Both flags are set together, so later chapters skip the block.
    if (!t.bossAppeared[0] && !t.bossAppeared[1] && g_GameMode != GameModeCoopBoss &&
        std::any_of(g_Players.begin(), g_Players.end(), [](const CInGamePlayer& p) { return p.level >= 3; })) {
        t.bossAppeared[0] = t.bossAppeared[1] = 1;
        // The special NPC is brought back only if its index is valid and it is down at that
        // moment.
        if (g_SpecialNpcIndex >= 0 && size_t(g_SpecialNpcIndex) < g_FieldNpcs.size() &&
            g_FieldNpcs[size_t(g_SpecialNpcIndex)].hp <= 0)
            Match_RespawnFieldNpc(g_FieldNpcs[size_t(g_SpecialNpcIndex)]);
        Match_MessageView().ShowGameMessage(321, g_ResolutionWidth / 2, g_ResolutionHeight / 2 - 150, 150, true, -1,
                                            0.0f, {});
        Snd_PlayEffect(28);
        Board_StartFieldEffect(1);
    }
    for (size_t i = 0; i < g_Players.size(); ++i) {
        std::vector<SStatusEffect>& list = g_Players[i].statusEffects;
        for (size_t k = 0; k < list.size();) {
            const int32_t id = list[k].cardId;
            if (id == 3002 || id == 3003 || id == 3004) {
                // Only these three statuses count down by chapters here. After a removal k stays
                // put, because the next effect has moved into its place.
                if (--list[k].turns < 1) {
                    Match_RemoveStatusEffectAt(g_Players[i], int(k));
                    continue;
                }
            }
            ++k;
        }
    }
    Match_QueueChapterBoardEvents(c);
    Match_QueueCandyHandout(c);
    // In chapters 3, 6, 9 and so on, each living but hurt unit 10022 recovers 1 hp.
    if (c > 1 && c % 3 == 0)
        for (size_t i = 0; i < g_Players.size(); ++i) {
            CInGamePlayer& p = g_Players[i];
            if (p.unitId == 10022 && p.hp > 0 && p.hp < p.maxHp) {
                Match_HealPlayer(int(i), 1, false, true, true);
                Match_SetPlayerMotion(int(i), 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            }
        }
    CountDownPanels();
    // Tested apart from the other rows, so it queues behind the bomb; chapter 0 needs it to be
    // forced.
    if ((c > 0 && c % 5 == 0 && Enabled(15)) || g_ChapterBoardEvent == 15)
        Queue(28, 15);
    t.chapterEventsDone = 1;
    // Cleared only after the last test that reads it; left set, it could force the same event
    // again in a later chapter.
    g_ChapterBoardEvent = 0;
}

void GiveChapterBonus(int c)
{
    SMatchTallies& t = g_MatchState.tallies;
    // Chapter 12 gives 12 / 5 + 1 = 3 before the extra stars.
    const int base = c / 5 + 1 + t.extraChapterBonusStars;
    const size_t count = g_Players.size();
    std::vector<int> bonus(count, 0);
    for (size_t i = 0; i < count && i < 4; ++i)
        bonus[i] = Match_StarBonusForUnit(int(i), base);
    if (g_GameMode == GameModeCoopBoss) {
        // In co-op, each team member among the first four slots receives the team's highest bonus:
        // 3, 4, 3 and 3 within one team become 4 each. Players without a team keep their own.
        std::map<int32_t, int> best;
        for (size_t i = 0; i < count && i < 4; ++i) {
            const int32_t team = Match_GetPlayerTeam(g_Players[i]);
            if (team < 0)
                continue;
            auto it = best.find(team);
            if (it == best.end() || bonus[i] > it->second)
                best[team] = bonus[i];
        }
        for (size_t i = 0; i < count && i < 4; ++i) {
            const int32_t team = Match_GetPlayerTeam(g_Players[i]);
            if (team >= 0)
                bonus[i] = best[team];
        }
        // Against boss type 2 the first four slots get double, so 4 becomes 8. A boss in a later
        // slot earns only while it has status 2551: level 2 with 3 stacks gives 2 + 3 + 1 = 6.
        if (g_CoopBossController.bossType == 2) {
            for (size_t i = 0; i < count; ++i) {
                if (i < 4) {
                    bonus[i] *= 2;
                } else if (Match_IsCoopBoss(g_Players[i])) {
                    const int32_t stacks = Rule_SumStatusStacks(int(i), 2551);
                    bonus[i] = Rule_HasStatusEffect(int(i), 2551) ? g_CoopBossController.bossLevel + stacks + 1 : 0;
                }
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (bonus[i] > 0) {
            Match_AddStars(int(i), bonus[i], 1, -1, false, false);
            Match_SetPlayerMotion(int(i), 1, -1, 1.0f, 1.0f, 1.0f, 1.0f);
        }
        if (g_GameMode == GameModeCandy)
            Match_DropLeavingCandies(int(i));
    }
    Snd_PlayEffect(20);
    t.chapterBonusDone = 1;
    if (g_OnlineSession)
        Match_CountRemoteHumansForChapter();
}

} // namespace

// Adds this chapter's remote players and their lobby levels to the running totals. Negative counts
// and levels are taken as 0, and the sums are made in 64 bits so that they cannot overflow before
// being capped.
void Match_CountRemoteHumansForChapter()
{
    SMatchTallies& t = g_MatchState.tallies;
    int64_t humans = t.remoteChapterStats[0] + int64_t(std::max(t.remotePlayerCounters[0], 0));
    int64_t levels = t.remoteChapterStats[1];
    // A player's slot is also the index into the lobby list, so slots beyond that list add no
    // level.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].controllerKind == kControllerRemoteHuman && i < g_LobbyMembers.size())
            levels += std::max(g_LobbyMembers[i].level, 0);
    // A peer's levels are its own word: the sums stop at the counter's largest value.
    t.remoteChapterStats[0] = int32_t(std::min<int64_t>(humans, int64_t(INT32_MAX)));
    t.remoteChapterStats[1] = int32_t(std::min<int64_t>(levels, int64_t(INT32_MAX)));
}

// Queues the board events due in chapter c, each through its own chapter rule or as the forced
// event. Chapter 0 is handled apart, because 0 is a multiple of every period and would otherwise
// satisfy all the modulo rules.
void Match_QueueChapterBoardEvents(int c)
{
    if (c <= 0) {
        // Only forced events fire before the first chapter.
        Row(false, 1, 14, true);
        return;
    }
    Row(c % 5 == 0, 1, 14, true);
    Row(c % 5 == 0, 6, 15, true);
    Row(c % 5 == 0, 2, 16, true);
    Row(c % 6 == 0, 7, 17, true);
    Row(c % 5 == 0, 3, 18, true);
    Row(c % 5 == 0, 4, 19, true);
    Row(c % 3 == 0, 5, 21, true);
    Row(c % 7 == 0, 9, 22, true);
    Row(c % 8 == 0, 10, 23, true);
    Row(c % 6 == 0 && g_GameMode != GameModeSnowCastle, 11, 24, true);
    Row(c % 9 == 0, 12, 25, true);
    Row(c % 2 == 0, 13, 26, true);
    const int panels = int(g_Board.panels.size());
    // Event 16 has no chapter rule: while enabled it fires in each chapter that starts below the
    // chest limit.
    Row(View_CountTreasureChests() < Match_ChestLimit(panels), 16, 29, true);
    if (SpecialEventFires(c))
        Queue(31, 0);
    Row(c % 6 == 0, 17, 32, true);
    // In the chocolate mode this comes in chapters 1 to 50, without asking whether event 18 is
    // enabled.
    if ((c < 51 && g_GameMode == GameModeChocolate) || g_ChapterBoardEvent == 18)
        Queue(33, 0);
    Row(c % 5 == 0, 19, 35, true);
}

// Called on each update of the phase; the timer spaces the steps at 100, 200 and 300. A step that
// waits for the network delays the later ones but does not lose them.
void Match_UpdateChapterStartPhase()
{
    SMatchTallies& t = g_MatchState.tallies;
    const int c = g_ChapterCounter;
    // The state the chapter began with, before this update changes it.
    if (!t.chapterStateNoted) {
        t.chapterStateNoted = 1;
        Match_NoteChapterStartState();
    }
    // 1. The member poll of an online match, once per chapter; a member counted holds this update.
    if (!t.membersPolled) {
        // Set before the poll, so an update held back by it does not poll again.
        t.membersPolled = 1;
        if (Match_PollMembersAtChapterStart())
            return;
    }
    // 2, 3. Synchronise and the seed.
    const bool synced = Synchronise(c);
    // Runs even while the pile is still awaited, so both exchanges can progress in the same
    // update.
    const bool seedKnown = ExchangeSeed();
    // 4. The chapter's events.
    if (!t.chapterEventsDone && g_MatchPhaseTimer >= 100 && synced && seedKnown)
        RunChapterEvents(c);
    // 5. The match-start lines.
    if (g_MatchPhaseTimer >= 100 && !t.matchStartLinesPlayed) {
        // A resumed match stays silent here, but the flag is set all the same.
        if (!g_ResumeMatch)
            Match_PlayMatchStartLines();
        t.matchStartLinesPlayed = 1;
    }
    // 6. The co-op bosses plan the chapter.
    if (g_GameMode == GameModeCoopBoss && g_MatchPhaseTimer >= 100 && t.chapterEventsDone && seedKnown &&
        !g_CoopBossController.roundFlag) {
        // The bosses announce what they will do this round; the round flag (cleared by every new
        // chapter) says it is done.
        Match_StartCoopBossRound(c);
        if (c % 2 == 0 || c >= 40)
            Queue(37, 20);
        // The bonus waits for a later update, when planned is true because the round flag is set.
        return;
    }
    const bool planned = g_GameMode != GameModeCoopBoss || g_CoopBossController.roundFlag;
    // 7. The chapter bonus.
    if (!t.chapterBonusDone && g_MatchPhaseTimer >= 200 && t.chapterEventsDone && planned)
        GiveChapterBonus(c);
    // 8. The hand-over to slot 0.
    if (g_MatchPhaseTimer > 300 && synced && t.chapterEventsDone && t.chapterBonusDone && planned) {
        g_MatchPhase = 200;
        g_MatchPhaseTimer = 0;
        g_CurrentPlayer = 0;
        Match_BeginPlayerTurn();
    }
}
