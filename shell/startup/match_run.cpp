#include "shell/startup/match_run.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/field_info.h"
#include "database/roster.h"
#include "engine/app_shell.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/match_globals.h"
#include "match/match_scene.h"
#include "match/match_state_hash.h"
#include "match/state/player_event.h"
#include "match/state/player_queries.h"
#include "match/state/room_match_setup_stub.h"
#include "match/state/game_event_stack.h"
#include "match/turn_bookkeeping.h"
#include "match/winner_sequence.h"
#include "matchview/match_scene_draw.h"
#include "online/steam/steam_services.h"
#include "platform/win32/display_wait.h"
#include "platform/win32/headless.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/program_options.h"
#include "profile/results/results_match.h"
#include "profile/results/results_state.h"
#include "match/state/battle_state.h"
#include "room/match_start_players.h"
#include "rules/starting_decks.h"
#include "seasonal/coop_boss_actions.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/profile_voices.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/scene_switch.h"
#include "shell/startup/main_loop.h"
#include "shell/startup/match_run_winner.h"
#include "text/text_format.h"

SMatchRun g_MatchRun;

namespace {

void EncodeName(const char* text, uint8_t* name)
{
    for (int i = 0; i < kNameCodeLength; ++i) {
        const int code = text[i] ? Text_CharToNameCode(text[i]) : -1;
        name[i] = code > 0 ? uint8_t(code) : kNameCodePad;
        if (!text[i])
            for (int k = i; k < kNameCodeLength; ++k)
                name[k] = kNameCodePad;
        if (!text[i])
            break;
    }
}

std::string JoinPlayers(int (*value)(const CInGamePlayer&))
{
    std::string out;
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        if (i)
            out += ',';
        out += std::to_string(value(g_Players[i]));
    }
    return out;
}

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The frames the run stays in the scene its last match left to, so that it can be seen.
constexpr int kFramesAfterMatch = 180;
// How long a shown chapter's frame stays still on the screen. The match does not move meanwhile,
// so the hold's length (in real time) changes nothing of the run.
constexpr double kHoldMs = 8000.0;
// The updates a frame of a shown chapter up to its held frame: its start's sequences are seen
// (the banner, the board events, the chips or candies handed out), at the game's fast pace.
constexpr int kShownChapterSpeed = 4;

// The current chapter of the match is one to be shown and has not been yet; chapters passed
// meanwhile (a match decided early, a run started later) are dropped.
bool ShowPending()
{
    SMatchRun& r = g_MatchRun;
    if (r.showChapters.empty())
        return false;
    while (r.nextShown < r.showChapters.size() && r.showChapters[r.nextShown] < g_ChapterCounter)
        ++r.nextShown;
    return r.nextShown < r.showChapters.size() && r.showChapters[r.nextShown] == g_ChapterCounter &&
           g_Game.sceneId == SCENE_MATCH && !g_Game.sceneInit;
}

// The first action choice of the chapter with nothing else under way: no sequence, prompt, roll
// or battle, no event waiting.
bool AtQuietActionChoice()
{
    return g_MatchPhase == 200 && !Match_IsAnySequenceActive() && Evt_IsStackEmpty() &&
           g_PlayerEventQueue.empty();
}

// Frames at the pace of a player (a hold, the scene after the last match), or unpaced again.
void PaceFrames(bool paced)
{
    if (g_MatchRun.pacedFrameRate >= 0 && !Win32_IsHeadless())
        g_FrameRate = paced ? g_MatchRun.pacedFrameRate : 0;
}

// One frame of a hold: no update ran; the match is drawn as it stands (drawing changes no state),
// and its units' places are printed once it has been drawn. Without a window there is nothing to
// hold.
void HoldFrame()
{
    SMatchRun& r = g_MatchRun;
    if (g_Game.sceneId == SCENE_MATCH && !Game_SkipsMatchDrawing())
        Match_DrawMatchScene();
    const double now = Game_ReadFrameClock();
    if (r.holdEndMs < 0.0) {
        // The frames before the hold were drawn unpaced: the line tells that the held frame is
        // on the screen, once the display has caught up with them.
        Win32_WaitForDisplay(g_WindowHandle);
        Print(Game_FormatMatchRunShownLine());
        r.holdEndMs = Win32_IsHeadless() ? now : now + kHoldMs;
    }
    if (now >= r.holdEndMs) {
        r.holding = false;
        PaceFrames(false);
    }
}

bool LastMatchDecided()
{
    return g_MatchRun.matches > 0 && g_MatchRun.matchesDone >= g_MatchRun.matches;
}

void Finish()
{
    if (g_MatchRun.finished)
        return;
    g_MatchRun.finished = true;
    Print(Game_FormatMatchRunResultLine());
    Eng_DebugLog("  Match run done: %d chapters, %ld updates\n", g_MatchRun.chaptersDone, g_MatchRun.updatesRun);
    PostQuitMessage(0);
}

} // namespace

SMatchRunDraw Game_DrawMatchRunSetUp(uint32_t seed)
{
    SMersenneTwister rng(seed);
    SMatchRunDraw d;
    d.turns = {0, 1, 2, 3};
    d.homes = {0, 1, 2, 3};
    Eng_ShuffleWith(rng, d.turns);
    Eng_ShuffleWith(rng, d.homes);
    for (int k = 0; k < kRosterSize; ++k) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(k);
        if (unit > 0 && Db_HasUnit(unit))
            d.units.push_back(unit);
    }
    Eng_ShuffleWith(rng, d.units);
    d.units.resize(4, 100);
    d.cardOrder.resize(48);
    for (size_t i = 0; i < d.cardOrder.size(); ++i)
        d.cardOrder[i] = uint8_t(i);
    Eng_ShuffleWith(rng, d.cardOrder);
    return d;
}

bool Game_RequestMatchRunFromOptions()
{
    const SProgramOptions& o = Win32_GetProgramOptions();
    if (!o.matchRun)
        return false;
    g_MatchRun = SMatchRun();
    g_MatchRun.active = true;
    g_MatchRun.seed = o.seed;
    g_MatchRun.field = o.field;
    g_MatchRun.fields = o.fields;
    g_MatchRun.seats = o.seats.size() == 4 ? o.seats : std::vector<std::string>(4, "auto");
    g_MatchRun.chapters = o.chapters;
    g_MatchRun.updates = o.updates;
    g_MatchRun.matches = o.matches;
    g_MatchRun.speed = std::clamp(o.speed, 1, 1000);
    g_MatchRun.gameMode = o.gameMode;
    g_MatchRun.bossType = o.bossType;
    g_MatchRun.bossLevel = o.bossLevel;
    g_MatchRun.randomBoardEvents = o.randomBoardEvents;
    g_MatchRun.showChapters = o.showChapters;
    return true;
}

bool Game_StartMatchRun()
{
    SMatchRun& r = g_MatchRun;
    if (!r.fields.empty())
        r.field = r.fields[size_t(r.matchesDone) % r.fields.size()];
    if (!Board_IsFieldPlayable(r.field)) {
        std::fprintf(stderr, "vesk: field %d cannot be played (the official fields are 0 to %zu)\n", r.field,
                     g_FieldList.empty() ? size_t(0) : g_FieldList.size() - 1);
        r.active = false;
        return false;
    }
    const uint32_t seed = r.seed + uint32_t(r.matchesDone);
    r.chapterBase = r.chaptersDone;
    r.lastWinner = -1;
    r.battlesThisMatch = 0;
    r.nextShown = 0;
    r.holding = false;
    g_Random.Seed(seed);
    std::srand(seed);
    const SMatchRunDraw draw = Game_DrawMatchRunSetUp(seed);
    // The room's set-up path: the game mode, and in a co-op battle the boss the match set-up creates
    // behind the four players.
    g_GameMode = r.gameMode;
    if (g_GameMode == GameModeCoopBoss)
        Season_SetCoopBossSelection(r.bossType, r.bossLevel);
    Game_ReleasePlayerRecords(g_Players, true);
    g_FieldNpcs.clear();
    Game_CreatePlayerRecords(4);
    g_LocalPlayer = -1;
    r.anyAutoSeat = false;
    for (size_t i = 0; i < 4; ++i) {
        CInGamePlayer& p = g_Players[i];
        const bool cpu = r.seats[i] == "cpu";
        r.autoSeat[i] = r.seats[i] == "auto";
        r.anyAutoSeat = r.anyAutoSeat || r.autoSeat[i];
        p.controllerKind = cpu ? kControllerLocalCpu : kControllerLocalHuman;
        p.unitId = draw.units[i];
        p.teamId = -1;
        EncodeName(cpu ? "CPU" : "AUTO", p.encodedName);
        Rule_BuildStartingDeck(p.unitId, p.deck, 10, -1);
        p.turnSlot = draw.turns[i];
        p.homeSlot = draw.homes[i];
        if (!cpu && g_LocalPlayer < 0)
            g_LocalPlayer = int32_t(i);
    }
    if (g_LocalPlayer < 0)
        g_LocalPlayer = 0;
    g_MatchFieldNumber = r.field;
    g_RoomBoardEvents.on = r.randomBoardEvents ? 1 : 0;
    g_RoomBoardEvents.first = int16_t(r.randomBoardEvents ? 14 : 0);
    g_RoomBoardEvents.second = g_RoomBoardEvents.third = 0;
    g_RoomNpcVariant = 0;
    for (size_t i = 0; i < draw.cardOrder.size(); ++i)
        g_MatchCardOrder[i] = draw.cardOrder[i];
    g_ResumeMatch = 0;
    g_IsMatchHost = 1;
    g_OnlineSession = false;
    // The players' figures, portraits and name plates, as the room makes them at its match start.
    Room_PrepareMatchStartPlayers();
    // Unpaced without a window or at a speed above 1; otherwise the frames are paced as always.
    if ((Win32_IsHeadless() || r.speed > 1) && g_FrameRate != 0) {
        r.pacedFrameRate = g_FrameRate;
        g_FrameRate = 0;
    }
    for (int k = 0; k < 3; ++k)
        r.statsAtStart[k] = Net_GetStat(k);
    // A player's match follows the main menu, whose leaving reloads the voices (every character
    // back to its start-up categories), as leaving each match does again; the run goes from the
    // splash straight into its first match, so a shown run does that reload before it too.
    if (r.matchesDone == 0 && !Game_SkipsMatchDrawing())
        Game_ReloadProfileUnitVoices(true, true);
    // The results of the run's matches go to the save's first slot when there is one.
    if (r.matchesDone == 0 && Game_LoadSaveSlot(0))
        Eng_DebugLog("  Match run: the save's slot 0 loaded (%d points)\n", int(g_SaveData.Stars));
    Game_SwitchScene(SCENE_MATCH);
    Eng_DebugLog("  Match run: seed %u, field %d, seats %s,%s,%s,%s, game mode %d\n", seed, r.field,
                 r.seats[0].c_str(), r.seats[1].c_str(), r.seats[2].c_str(), r.seats[3].c_str(), r.gameMode);
    return true;
}

void Game_PrepareMatchRunFrame()
{
    SMatchRun& r = g_MatchRun;
    if (!r.active)
        return;
    g_ForcedUpdatesActive = 1;
    if (r.holding) {
        // A held frame: no update, and the simulated clock stands still.
        g_ForcedUpdates = 0;
        return;
    }
    ++r.frames;
    g_FrameDeltaMs = 1000.0f / 60.0f;
    g_FrameTickCount = r.frames * 1000 / 60;
    const bool match = g_Game.sceneId == SCENE_MATCH && !g_Game.sceneInit;
    const bool shownAsPlayed = (Rule_IsBattleActive() && r.battlesThisMatch <= 1) || g_WinnerSequence.active;
    g_ForcedUpdates = match && !shownAsPlayed ? r.speed : 1;
    if (match && !shownAsPlayed && ShowPending())
        g_ForcedUpdates = std::min(r.speed, kShownChapterSpeed);
    if (r.anyAutoSeat && g_Game.sceneId == SCENE_MATCH) {
        const size_t seats = std::min<size_t>(g_Players.size(), 4);
        for (size_t i = 0; i < seats; ++i)
            if (r.autoSeat[i])
                g_Players[i].autoPlay = 1;
    }
}

void Game_FinishMatchRunFrame()
{
    SMatchRun& r = g_MatchRun;
    if (!r.active || r.finished || g_Game.sceneInit)
        return;
    if (r.holding) {
        HoldFrame();
        return;
    }
    const auto limitReached = [&] {
        return (r.chapters > 0 && r.chaptersDone >= r.chapters) || (r.updates > 0 && r.updatesRun >= r.updates);
    };
    if (g_Game.sceneId != SCENE_MATCH) {
        // The run's last match has left: the run stays a while in the scene it left to. Results
        // that move on by themselves (no person seated) are played out first, and the run stays
        // in the scene they leave to.
        if (r.sceneAfterMatch >= 0) {
            if (g_Game.sceneId == SCENE_RESULTS && g_ResultsAutoAdvance)
                return;
            if (g_Game.sceneId != r.sceneAfterMatch) {
                r.sceneAfterMatch = g_Game.sceneId;
                Print("scene=" + std::to_string(r.sceneAfterMatch));
            }
            if (++r.framesAfterMatch >= kFramesAfterMatch)
                Finish();
            return;
        }
        // The winner sequence has played and the match has left for its results.
        if (r.lastWinner < 0) {
            Finish();
            return;
        }
        Print(Game_FormatMatchRunDecidedLine(r.lastWinner));
        ++r.matchesDone;
        if (LastMatchDecided()) {
            r.sceneAfterMatch = g_Game.sceneId;
            Print("scene=" + std::to_string(r.sceneAfterMatch));
            // Seen at the pace of a player from here on.
            PaceFrames(true);
            return;
        }
        // Without a limit the run is one whole match.
        if (r.chapters > 0 || r.updates > 0 || r.matches > 0) {
            if (!limitReached()) {
                // A later field of the run's list that cannot be played ends it as a first one does.
                if (!Game_StartMatchRun())
                    PostQuitMessage(2);
                return;
            }
        }
        Finish();
        return;
    }
    r.updatesRun += g_UpdatesPerFrame;
    while (r.chaptersDone - r.chapterBase + 1 < g_ChapterCounter && !limitReached()) {
        ++r.chaptersDone;
        Print(Game_FormatMatchRunChapterLine(r.chaptersDone - r.chapterBase));
    }
    const bool battle = Rule_IsBattleActive();
    if (battle && !r.battleShown) {
        ++r.battlesThisMatch;
        Print(Game_FormatMatchRunBattleLine());
    }
    r.battleShown = battle;
    // A chapter to be shown: its frame held still at its first quiet action choice.
    if (ShowPending() && AtQuietActionChoice()) {
        ++r.nextShown;
        r.holding = true;
        r.holdEndMs = -1.0;
        PaceFrames(true);
    }
    // A decided match plays its winner sequence on until it leaves the match scene.
    if (r.lastWinner < 0) {
        r.lastWinner = Game_GetMatchRunWinner();
        if (r.lastWinner >= 0)
            Print("decided winner=" + std::to_string(r.lastWinner) + " chapter=" + std::to_string(g_ChapterCounter));
    }
    if (limitReached())
        Finish();
}

bool Game_MatchRunEndsFrameEarly()
{
    if (!g_MatchRun.active || g_UpdatesPerFrame <= 1 || !ShowPending())
        return false;
    return g_UpdatesPerFrame > kShownChapterSpeed || AtQuietActionChoice();
}

std::string Game_FormatMatchRunShownLine()
{
    std::string line = "shown chapter=" + std::to_string(g_ChapterCounter) + " match=" +
                       std::to_string(g_MatchRun.matchesDone + 1) + " updates=" + std::to_string(g_MatchRun.updatesRun);
    const auto point = [](const SVector3& at) {
        float s[2] = {-1.0f, -1.0f};
        const bool seen = Match_ProjectToScreen(at, s) && s[0] >= 0.0f && s[1] >= 0.0f &&
                          s[0] < float(g_ResolutionWidth) && s[1] < float(g_ResolutionHeight);
        return seen ? std::to_string(int(s[0])) + "," + std::to_string(int(s[1])) : std::string("-1,-1");
    };
    for (size_t i = 0; i < g_Players.size() && i < 4; ++i) {
        const CInGamePlayer& p = g_Players[i];
        // The figure stands on its board point; its middle lies 20 below it.
        SVector3 figure = p.boardPos;
        figure.z -= 20.0f;
        line += " unit" + std::to_string(i) + "=" + point(figure) + " panel" + std::to_string(i) + "=" +
                point(Board_CellPosition(p.panel, g_Board.width, g_Board.height));
    }
    return line;
}

std::string Game_FormatMatchRunDecidedLine(int winner)
{
    std::string placings, stats;
    for (int i = 0; i < 4; ++i)
        placings += (i ? "," : "") + std::to_string(g_MatchResult.placings[i]);
    for (int k = 0; k < 3; ++k) {
        const int32_t now = Net_GetStat(k);
        stats += (k ? "," : "") + std::to_string(now >= 0 && g_MatchRun.statsAtStart[k] >= 0 ? now - g_MatchRun.statsAtStart[k] : 0);
    }
    char line[256];
    std::snprintf(line, sizeof line, "match=%d winner=%d chapters=%d placings=%s stats=%s hash=%016" PRIx64,
                  g_MatchRun.matchesDone + 1, winner, g_MatchRun.chaptersDone - g_MatchRun.chapterBase,
                  placings.c_str(), stats.c_str(), Match_ComputeStateHash());
    return line + Game_FormatMatchRunBattles(g_ChapterCounter);
}

std::string Game_FormatMatchRunBattles(int chapter)
{
    std::string text;
    int n = 0;
    for (const SBattleLogEntry& e : g_BattleLog)
        if (e.chapter == chapter)
            text += " battle" + std::to_string(++n) + "=\"" + Rule_DescribeBattle(e) + "\"";
    return text;
}

std::string Game_FormatMatchRunBattleLine()
{
    char line[96];
    std::snprintf(line, sizeof line, "battle chapter=%d match=%d updates=%ld", g_ChapterCounter,
                  g_MatchRun.matchesDone + 1, g_MatchRun.updatesRun);
    return line;
}

std::string Game_FormatMatchRunChapterLine(int chapter)
{
    int battles = 0;
    for (const SBattleLogEntry& e : g_BattleLog)
        battles += e.chapter == chapter ? 1 : 0;
    char line[256];
    std::snprintf(line, sizeof line, "chapter=%d match=%d updates=%ld stars=%s levels=%s battles=%d hash=%016" PRIx64,
                  g_MatchRun.chaptersDone, g_MatchRun.matchesDone + 1, g_MatchRun.updatesRun, JoinPlayers([](const CInGamePlayer& p) { return int(p.stars); }).c_str(),
                  JoinPlayers([](const CInGamePlayer& p) { return int(p.level); }).c_str(), battles,
                  Match_ComputeStateHash());
    std::string boss;
    // The castle mode's snow and castle counts (the last castle round's scores).
    if (g_GameMode == GameModeSnowCastle)
        boss += " snow=" + JoinPlayers([](const CInGamePlayer& p) { return int(p.snow); }) +
                " castles=" + JoinPlayers([](const CInGamePlayer& p) { return int(p.castles); });
    if (g_GameMode == GameModeCoopBoss)
        for (int32_t b : Season_ListCoopBossPlayers())
            if (const CInGamePlayer* p = Match_GetPlayer(b))
                boss += " boss=" + std::to_string(p->hp) + "hp," + std::to_string(p->stars) + "stars";
    return line + boss + Game_FormatMatchRunBattles(chapter);
}

std::string Game_FormatMatchRunResultLine()
{
    char line[128];
    std::snprintf(line, sizeof line, "hash=%016" PRIx64 " chapters=%d winner=%d", Match_ComputeStateHash(),
                  g_MatchRun.chaptersDone, g_MatchRun.lastWinner);
    std::string actions;
    if (g_GameMode == GameModeCoopBoss)
        for (const auto& [code, n] : Season_GetCoopActionTally())
            actions += (actions.empty() ? " actions=" : ",") + std::to_string(code) + "x" + std::to_string(n);
    return line + actions;
}
