/*
 * Runs the end of a match as a timed state machine over g_WinnerSequence.
 * Match_StartWinnerSequence resets the shared state, ranks the seats, writes their placings and
 * hands the result over; after that Match_UpdateWinnerSequence, called per frame, moves from state
 * 100 through 800 to 900 and answers true when the fade is over. The statistics wait until state
 * 800, so code that runs at the start still reads the counts from before this match.
 * g_LocalSideWon is only read here and has to be settled before the start. In an online match the
 * room is told first, which also changes the session id on the host.
 */
#include "match/winner_sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_states.h"
#include "engine/random.h"
#include "match/coop_boss_turn_calls.h"
#include "match/match_result_handover.h"
#include "match/norma_check.h"
#include "match/online_match_calls.h"
#include "match/pet_inventory_calls.h"
#include "match/results_title.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/game_event_stack.h"
#include "match/presentation/match_confetti_view.h"
#include "match/state/match_achievements.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/unit_motions.h"
#include "match/turn_bookkeeping.h"
#include "match/winner_check.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "rules/card_effect_helpers.h"
#include "rules/field_effects.h"
#include "shell/community_flags.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/screen_fade.h"
#include "sound/character_voices.h"
#include "match/state/player_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"

SWinnerSequence g_WinnerSequence;
std::vector<SWinnerBannerLetter> g_WinnerBannerLetters;
std::vector<SWinnerRankingRow> g_WinnerRanking;
// Frames left before each ranking row; counted down in state 800 only, and not in the co-op mode.
int32_t g_WinnerRowDelays[4] = {};

namespace {

constexpr float kPi = 3.14159265358979f;

struct SUnitStatRow {
    int32_t unit;
    int32_t stat;
};

// The unit statistics of units that have none of their own.
constexpr SUnitStatRow kUnitStats[] = {
    {20000, 174}, {20001, 171}, {20003, 179}, {20004, 182}, {20005, 185}, {20006, 188}, {20007, 191},
    {20008, 194}, {20010, 199}, {20011, 202}, {20013, 224}, {20014, 227}, {20016, 234}, {20017, 237},
    {20018, 237}, {20019, 241}, {20020, 244}, {20021, 249}, {20022, 252}, {20023, 255}, {20024, 258},
    {20026, 263}, {20027, 266}, {20028, 269}, {20029, 272}, {20030, 288}, {20031, 291}, {20032, 295},
    {20033, 298}, {20034, 312},
};

// Fills the gaps of kUnitStats: 20002, 20009, 20012, 20015 and 20025 are missing there because
// they are answered here. A unit in neither place, such as 108, ends with -1 in UnitStatFor and no
// unit statistic is reported.
bool UsesOwnUnitStat(int32_t unit)
{
    return (unit >= 100 && unit <= 107) || (unit >= 109 && unit <= 112) || (unit >= 10000 && unit <= 10002) ||
           (unit >= 10015 && unit <= 10017) || unit == 20002 || unit == 20009 || unit == 20012 ||
           unit == 20015 || unit == 20025;
}

int32_t UnitStatFor(int32_t unit)
{
    if (UsesOwnUnitStat(unit)) {
        const int32_t id = Game_GetUnitStatId(unit);
        // An id of 338 counts as no statistic. The search below then finds nothing either, since
        // kUnitStats holds none of these units, and the result is -1.
        if (id != 338)
            return id;
    }
    for (const SUnitStatRow& row : kUnitStats)
        if (row.unit == unit)
            return row.stat;
    return -1;
}

// Each of the first four seats speaks: category 19 for a loser, 28 for a winner unless the unit
// has a special line. The choice goes by Match_IsMatchWinner and not by winnerSlot, so outside the
// co-op mode every seat at the goal level gets a winner's line.
void PlayEndLines(const SWinnerSequence& w)
{
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const CInGamePlayer& r = g_Players[i];
        int32_t category = 19;
        if (Match_IsMatchWinner(int(i))) {
            category = 28;
            if (r.unitId == 20027 && r.stars >= 350)
                category = 571;
            else if (r.unitId == 20011 && r.wins >= 20)
                category = 1134;
            else if (r.unitId == 20034) {
                const int32_t s = Net_GetStat(312);
                const int32_t lines[5][2] = {{9, 1159}, {24, 1160}, {49, 1161}, {74, 1162}, {99, 1163}};
                for (const auto& line : lines)
                    if (s == line[0])
                        category = line[1];
            }
        }
        Snd_PlayCharacterVoice(r.unitId, category, r.controllerKind, int(i), -1, nullptr, -1.0f, false);
    }
    if (g_GameMode != GameModeCoopBoss && Match_IsValidPlayerIndex(w.winnerSlot) &&
        g_Players[size_t(w.winnerSlot)].unitId == 20034) {
        const int other = Match_FindPlayerByUnit(20010, true, false);
        if (Match_IsValidPlayerIndex(other))
            Snd_PlayPlayerVoice(g_Players[size_t(other)], 1099, -1, nullptr, -1.0f, false);
    }
}

// Gate for some of the achievements below; those tested without it unlock even while locked is
// set.
bool IsClean()
{
    return g_MatchAchievements.locked == 0;
}

void UnlockWinAchievements()
{
    // The achievements are judged on the first seat held by a local human, not on g_LocalPlayer.
    // Further local humans are passed over, and without one nothing is unlocked.
    int r = -1;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        if (g_Players[i].controllerKind == kControllerLocalHuman) {
            r = int(i);
            break;
        }
    if (r < 0)
        return;
    const CInGamePlayer& p = g_Players[size_t(r)];
    if (p.neverAtOwnHome == 1 && IsClean())
        Net_UnlockAchievement(20);
    if (p.timesKnockedOut == 0 && Match_IsBoardEventEnabled(4) && IsClean())
        Net_UnlockAchievement(19);
    if (p.normaTally == 4 && IsClean())
        Net_UnlockAchievement(32);
    if (p.normaTally == 8 && IsClean())
        Net_UnlockAchievement(33);
    if (p.unitId == 20008 && g_KnockOutTallies.localBattleKnockOuts == 0)
        Net_UnlockAchievement(67);
    if (p.unitId == 20008 && g_MatchAchievements.panelCardCount == 0)
        Net_UnlockAchievement(68);
    if (p.unitId == 20013 && g_KnockOutTallies.localBattleKnockOuts == 0)
        Net_UnlockAchievement(76);
    if (Match_IsBoardEventEnabled(13) && !g_BombBlastHitLocal && IsClean())
        Net_UnlockAchievement(83);
    if (p.unitId == 20019 && p.maxHp <= 2)
        Net_UnlockAchievement(99);
    if (g_NormaUnit20020Flag)
        Net_UnlockAchievement(102);
    if (p.unitId == 20024 && g_CardEffectTallies.untransformed20024)
        Net_UnlockAchievement(124);
    if (p.unitId == 20026 && !g_CardEffectTallies.targetedLocalHuman)
        Net_UnlockAchievement(126);
}

// Net_AddToStat adds to a running count, so a second call would count the match twice;
// statisticsDone in the update prevents that.
void ReportStatistics()
{
    Net_AddToStat(0, 1);
    const bool localValid = Match_IsValidPlayerIndex(g_LocalPlayer) && g_LocalPlayer < 4;
    if (g_GameMode == GameModeCoopBoss && localValid)
        Net_AddToStat(309, 1);
    if (localValid) {
        const int32_t stat = UnitStatFor(g_Players[size_t(g_LocalPlayer)].unitId);
        if (stat >= 0)
            Net_AddToStat(stat, 1);
        if (g_MatchAchievements.unit20011WinGoalReached && g_LocalSideWon)
            Net_AddToStat(203, 1);
    }
    if (g_GameMode == GameModeCoopBoss)
        Match_ReportCoopResultAchievements();
    // Wins and losses are counted in the standard mode only, but a win opens the achievements in
    // every mode.
    if (g_LocalSideWon) {
        if (g_GameMode == GameModeStandard)
            Net_AddToStat(1, 1);
        UnlockWinAchievements();
    } else if (g_GameMode == GameModeStandard) {
        Net_AddToStat(2, 1);
    }
}

// Needs the placings already written to g_Players. It passes on the winner as the caller gave it,
// so a value outside 0..3 survives here although winnerSlot turns it into 0.
void HandOverResult(int winner)
{
    SMatchResult result;
    result.winner = winner;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        result.placings[i] = g_Players[i].placing;
        result.scores[i] = Match_GetRankingScore(g_Players[i]);
    }
    result.localSideWon = g_LocalSideWon;
    Match_HandOverMatchResult(result);
}

} // namespace

// In the co-op mode all valid players share one answer. Otherwise it depends on the player's level
// alone, so it can be true for several players at once.
bool Match_IsMatchWinner(int player)
{
    if (!Match_IsValidPlayerIndex(player))
        return false;
    if (g_GameMode == GameModeCoopBoss)
        return g_LocalSideWon != 0;
    return g_Players[size_t(player)].level >= g_GoalLevel;
}

void Match_StartWinnerSequence(int winner, bool quiet)
{
    if (g_OnlineSession) {
        Match_BroadcastMatchResult();
        Game_AreSteamStatsReady(true);
    }
    Match_RefreshPetInventory();

    SWinnerSequence& w = g_WinnerSequence;
    // The whole record is replaced so that the timers start at 0 and a statisticsDone left from
    // the last match cannot suppress the report.
    w = SWinnerSequence();
    w.active = 1;
    w.state = 100;
    // The update uses winnerSlot for the camera and the cheering unit, so a winner such as -1 is
    // replaced by seat 0.
    w.winnerSlot = winner >= 0 && winner <= 3 ? winner : 0;
    g_FastForwardAllowed = 0;
    Snd_PlayMusic(0, true);

    g_WinnerBannerLetters.clear();
    const float cx = float(g_ResolutionWidth) / 2.0f;
    const int32_t letters[6] = {0, 1, 2, 2, 3, 4};
    // The timers start 10 frames apart: letter 3 begins at -30 and reaches 0 after 30 updates. At
    // a width of 1280 the letters stand at x 390 to 890 in steps of 100, centred on 640.
    for (int i = 0; i < 6; ++i)
        g_WinnerBannerLetters.push_back(
            {-10 * i, cx - 250.0f + 100.0f * float(i), 420.0f, letters[i], 200.0f, 2.0f * kPi, 50.0f});

    g_WinnerRanking.clear();
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        g_WinnerRanking.push_back({Match_GetRankingScore(g_Players[i]), int32_t(i)});
    // The stable sort keeps equal scores in seat order, and ties get separate placings. Scores 5,
    // 9, 9, 2 rank the seats 1, 2, 0, 3, so seats 0 to 3 receive placings 2, 0, 1, 3, with 0 the
    // best.
    std::stable_sort(g_WinnerRanking.begin(), g_WinnerRanking.end(),
                     [](const SWinnerRankingRow& a, const SWinnerRankingRow& b) { return a.score > b.score; });
    for (size_t place = 0; place < g_WinnerRanking.size(); ++place)
        g_Players[size_t(g_WinnerRanking[place].player)].placing = int32_t(place);
    const int32_t delays[4] = {50, 70, 90, 110};
    std::copy(delays, delays + 4, g_WinnerRowDelays);

    if (g_SolenneHyperUsed && g_LocalSideWon)
        Net_UnlockAchievement(151);
    if (g_IsMatchHost && g_GameMode == GameModeCoopBoss) {
        const int32_t s = Match_GetCoopBossScore();
        // A score outside 1..100 is not added at all, rather than being clamped.
        if (s >= 1 && s <= 100) {
            switch (g_CoopBossController.bossType) {
            case 0:
                if (Game_HasStatFlag(23, false))
                    Net_AddToStat(306, s);
                break;
            case 1:
                // The product is cut to a whole number: a score of 7 adds 8, a score of 50 adds
                // 60.
                if (Game_HasStatFlag(23, false))
                    Net_AddToStat(307, int32_t(float(s) * 1.2f));
                break;
            case 2:
                if (Game_HasStatFlag(23, false))
                    Net_AddToStat(308, s);
                break;
            case 3:
                if (Game_HasStatFlag(24, false))
                    Net_AddToStat(314, s);
                break;
            default:
                break;
            }
        }
    }
    if (!quiet)
        PlayEndLines(w);
    HandOverResult(winner);
    g_MatchPhase = kMatchDecidedPhase;
}

// The timers advance at the end of the call, also in the frame that changes the state, so states
// 800 and 900 first see a stateTimer of 1. Once the fade is over, active stays set and later calls
// return true again.
bool Match_UpdateWinnerSequence()
{
    SWinnerSequence& w = g_WinnerSequence;
    if (!w.active)
        return false;
    if (w.state == 100) {
        // The timer passes 100 once, which makes this block a one-time event 100 frames into the
        // celebration.
        if (w.stateTimer == 100) {
            for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
                const bool cheer = g_GameMode == GameModeCoopBoss ? g_LocalSideWon != 0 : int(i) == w.winnerSlot;
                Match_SetPlayerMotion(int(i), cheer ? 6 : 7, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            }
            if (g_GameMode != GameModeCoopBoss)
                View_MoveCameraTo(Match_GetPlayerUnitPos(w.winnerSlot, false), 20.0f, 0.75f);
            Match_SpawnStarConfetti(750);
            Snd_PlayEffect(g_GameMode == GameModeCoopBoss && !g_LocalSideWon ? 19 : 27);
        }
        if (w.stateTimer >= 600) {
            w.state = 800;
            w.stateTimer = 0;
            Match_SetResultsTitle(-1);
            Match_SetResultsTitle(17);
        }
    } else if (w.state == 800) {
        // Runs at 130, before the earliest way out at 151, so the sequence cannot leave this state
        // with the statistics unreported.
        if (!w.statisticsDone && w.stateTimer >= 130) {
            ReportStatistics();
            w.statisticsDone = 1;
        }
        if (g_GameMode != GameModeCoopBoss) {
            for (int32_t& d : g_WinnerRowDelays)
                if (d > 0)
                    --d;
            // Each sound comes when its row has 10 frames left: at 40 the first delay has dropped
            // from 50 to 10, at 60 the second from 70 to 10.
            if (w.stateTimer == 40 || w.stateTimer == 60 || w.stateTimer == 80 || w.stateTimer == 100)
                Snd_PlayEffect(4);
        }
        const bool confirm = g_MatchInput.leftButton == 3 || g_MatchInput.keyEnter == 3;
        // An online match moves on by itself after 300 frames so that the room does not wait for a
        // confirmation; offline the screen may stand for 2000.
        if (w.stateTimer >= 2000 || (w.stateTimer > 150 && confirm) || (w.stateTimer > 300 && g_OnlineSession)) {
            w.state = 900;
            w.stateTimer = 0;
            Game_StartScreenFade(0);
        }
    } else if (w.state == 900) {
        // While the fade runs, control goes on to the timers below, so the banner keeps its clock
        // until the scene leaves.
        if (!g_ScreenFade.active)
            return true;
    }
    ++w.bannerTimer;
    ++w.stateTimer;
    for (SWinnerBannerLetter& letter : g_WinnerBannerLetters)
        ++letter.timer;
    return false;
}

void Match_BroadcastMatchResult()
{
    if (g_IsMatchHost) {
        g_PrevSessionId = g_SessionId;
        uint16_t renewed = g_SessionId;
        // A new id that equals the old one would let late packets of the finished match through.
        while (renewed == g_SessionId)
            renewed = uint16_t(Eng_RandomInt(1, 65535));
        g_SessionId = renewed;
        // Four 16-bit words, low byte first whatever the machine's own order: an id of 0x1234 goes
        // out as 0x34, 0x12. The old id travels with the new one.
        uint8_t notice[8] = {};
        const uint16_t words[4] = {6, uint16_t(g_LocalPlayer), g_PrevSessionId, g_SessionId};
        for (int i = 0; i < 4; ++i) {
            notice[2 * i] = uint8_t(words[i] & 0xFF);
            notice[2 * i + 1] = uint8_t(words[i] >> 8);
        }
        const uint64_t now = g_FrameTickCount;
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            SLobbyMember& m = g_LobbyMembers[i];
            if (int(i) == g_LocalPlayer || (m.state != 1 && m.state != 2) || m.steamId == 0)
                continue;
            m.lastHeardTime = now;
            Net_SendGamePacket(m.steamId, notice, sizeof notice, 32);
        }
    }
    // From here on the host and the other machines do the same: the seats and the room return to
    // their state outside a match.
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i)
        g_Players[i].seatState = 3;
    g_RoomInMatch = 0;
    if (ISteamServices* mm = Net_GetSteamMatchmaking(); mm && mm->IsRunning() && Net_GetCurrentLobbyId() != 0)
        mm->SetLobbyData(Net_GetCurrentLobbyId(), "lobbystatus", "lobby");
    Match_WatchRoomMembers();
}
