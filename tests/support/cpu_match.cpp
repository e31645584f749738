/*
 * Plays matches inside the process by updating the match scene and comparing the match globals
 * before and after each update. Remember stores a snapshot in s_Run, the scene runs once, Observe
 * turns the differences into turns and card plays, and Remember renews the snapshot.
 * StartCpuMatchWith resets s_Run, UpdateCpuMatch makes one step, and FinishCpuMatch steps to the
 * end and adds the winner, chapters and state hash. As s_Run is a single static record, one match
 * can be followed at a time.
 */
#include "tests/support/cpu_match.h"

#include <physfs.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "board/awake_panels.h"
#include "board/field_info.h"
#include "board/field_names.h"
#include "board/official_field_list.h"
#include "database/roster.h"
#include "database/unit_def.h"
#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/math_utils.h"
#include "engine/random.h"
#include "match/state/match_globals.h"
#include "match/match_scene.h"
#include "match/state/player_resources.h"
#include "match/match_state_hash.h"
#include "match/turn_prompts.h"
#include "match/board_prompts.h"
#include "match/presentation/match_view_lifecycle.h"
#include "platform/d3d9/d3d9.h"
#include "platform/win32/headless.h"
#include "rules/card_use_rules.h"
#include "rules/field_effects.h"
#include "rules/status_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/match_run_winner.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "tests/support/match_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"
#include "text/language.h"

namespace testsupport {

namespace {

// What the previous update left: each player's stars, whether its cost is waived, and the cost of
// every card in its hand.
struct SBefore {
    struct SSeat {
        int32_t stars = 0;
        bool waived = false;
        std::vector<std::pair<int32_t, int32_t>> costs; // card, cost
    };
    std::vector<SSeat> seats;
    uint8_t displayActive = 0;
    int32_t phase = 0;
    int32_t currentPlayer = -1;
};

struct SRunning {
    SBefore before;
    SCpuMatchResult result;
} s_Run;

bool s_Observe = true;

// The phase and the current player are stored even with observing off, because the turn count and
// the decision timing use them.
void Remember(SBefore& b)
{
    b.phase = g_MatchPhase;
    b.currentPlayer = g_CurrentPlayer;
    if (!s_Observe)
        return;
    b.seats.resize(g_Players.size());
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        SBefore::SSeat& s = b.seats[i];
        s.stars = p.stars;
        s.waived = Rule_HasStatusEffect(int(i), 1004) || Rule_IsFieldEffectActive(2562);
        // Hand cards are played from the turn's action choice only.
        s.costs.clear();
        if (g_MatchPhase == 200 || g_MatchPhase == 201)
            for (const SHandCard& h : p.hand)
                s.costs.emplace_back(h.cardId, Rule_GetCardStarCost(h.cardId, int(i)));
    }
    b.displayActive = g_CardUseDisplay.active;
}

void Observe(const SBefore& b, SCpuMatchResult& r)
{
    // Counts changes to a valid player: a change to -1 adds nothing, and the player already
    // current at set-up is not counted.
    if (g_CurrentPlayer >= 0 && g_CurrentPlayer != b.currentPlayer)
        ++r.turns;
    if (!s_Observe)
        return;
    const int u = g_CardUseDisplay.player;
    // Only the step from inactive to active makes a record, so a display that stays up for many
    // updates counts as one play.
    if (g_CardUseDisplay.active && !b.displayActive && u >= 0 && size_t(u) < b.seats.size() &&
        size_t(u) < g_Players.size()) {
        SCpuCardPlay play;
        play.card = g_CardUseDisplay.card;
        play.user = u;
        const SBefore::SSeat& s = b.seats[size_t(u)];
        // The cost comes from the snapshot taken before this update. A card that is not in it
        // keeps cost 0.
        for (const auto& [card, cost] : s.costs)
            if (card == play.card)
                play.cost = cost;
        play.starsBefore = s.stars;
        play.starsAfter = g_Players[size_t(u)].stars;
        play.costWaived = s.waived;
        r.plays.push_back(play);
    }
    // The step from phase 510 to 520 is taken as the target's choice, which belongs to the play
    // recorded last.
    if (b.phase == 510 && g_MatchPhase == 520 && !r.plays.empty()) {
        const STargetPrompt& t = g_TargetPlayerPrompt;
        SCpuCardPlay& play = r.plays.back();
        play.target = t.target;
        if (!t.listMode) {
            // `selectable` is read for targets 0 to 3 only; a higher target that is a player of
            // the match counts as offered without it.
            play.targetOffered = t.target >= 0 && size_t(t.target) < g_Players.size() &&
                                 (t.target > 3 || t.selectable[t.target]);
        } else {
            // In list mode the target was offered when one of the buttons carries that player.
            for (const STargetPortraitButton& button : t.buttons)
                play.targetOffered = play.targetOffered || button.player == t.target;
        }
    }
}

} // namespace

bool LoadOfficialFieldsOnce()
{
    // -1: not tried yet, 0: failed, 1: loaded. A failure is remembered, so later calls return
    // false without trying again.
    static int loaded = -1;
    if (loaded >= 0) {
        // The graphics and archives stay; the field list and the Steam services are what the
        // match tests' clearing takes between tests, so they come back for each caller.
        if (loaded == 1 && g_FieldList.empty()) {
            Board_CreateFieldList();
            StartTestSteam();
        }
        return loaded == 1 && !g_FieldList.empty();
    }
    // Set before the work starts, so that each early return below leaves the failure recorded.
    loaded = 0;
    BuildDatabaseOnce();
    // Played without a window, as a headless match run is: the match scene draws no frames.
    Win32_SetHeadless(true);
    D3D9_UseNullDevice(true);
    g_ClientWidth = 640;
    g_ClientHeight = 480;
    g_Windowed = 1;
    Eng_InitMathTables();
    if (!Eng_InitGraphics() || PHYSFS_init(nullptr) == 0)
        return false;
    const std::string data = GameDir() + "/data/";
    // The last argument appends the archive to the end of the search path. Either one missing
    // fails the whole load.
    if (PHYSFS_mount((data + "define.pak").c_str(), "define", 1) == 0 ||
        PHYSFS_mount((data + "fields.pak").c_str(), "officialfieldtextures", 1) == 0)
        return false;
    g_CurrentLanguage = 0;
    Eng_InitModels();
    Board_LoadFieldNameTable();
    Board_CreateFieldList();
    StartTestSteam();
    loaded = g_FieldList.empty() ? 0 : 1;
    return loaded == 1;
}

void ObserveCpuMatches(bool on)
{
    s_Observe = on;
}

void StartCpuMatch(int field, uint32_t seed, int gameMode)
{
    // Four different units of the roster, drawn by the seed.
    std::vector<int32_t> roster;
    for (int k = 0; k < kRosterSize; ++k) {
        const int32_t unit = Text_GetUnitIdForRosterIndex(k);
        if (unit > 0 && Db_HasUnit(unit))
            roster.push_back(unit);
    }
    // The unsigned product wraps for large seeds. Seed 0 starts the generator at 1 and seed 1 at
    // 7920, so the same seed draws the same units.
    SMersenneTwister rng(seed * 7919u + 1u);
    Eng_ShuffleWith(rng, roster);
    SMatchDescription d;
    // Unit 100 fills the seats that a roster of fewer than four leaves empty.
    for (size_t i = 0; i < 4; ++i)
        d.seats[i].unitId = i < roster.size() ? roster[i] : 100;
    d.fieldNumber = field;
    d.seed = seed;
    d.gameMode = gameMode;
    StartCpuMatchWith(d);
}

void StartCpuMatchWith(const SMatchDescription& d)
{
    SetUpMatch(d);
    if (d.gameMode == GameModeCandy) {
        for (int i = 0; i < 4; ++i)
            Match_SetFavouriteCandy(i, i);
        // The slots in the kinds dealt, where a view is installed (the room deals them before the
        // match's setup builds them).
        Match_ViewLifecycle().SetUpCandySlots();
    }
    g_IsMatchHost = 1; // offline: this machine decides the chapters
    g_UpdatesPerFrame = 1;
    g_UpdateCounter = 0;
    g_FrameDeltaMs = 1000.0f / 60.0f;
    g_FrameTickCount = 0;
    // A fresh record drops the last match's counts. The snapshot follows the set-up, so the first
    // update is compared with the match's starting state.
    s_Run = SRunning();
    Remember(s_Run.before);
}

bool UpdateCpuMatch()
{
    const auto start = std::chrono::steady_clock::now();
    // The clock is read right around the scene's update, which keeps the observing below out of
    // the measured time.
    Match_UpdateMatchScene();
    const auto end = std::chrono::steady_clock::now();
    g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
    g_FrameTickCount += 17;
    ++s_Run.result.updates;
    const int32_t before = s_Run.before.phase;
    // Leaving 200, going from 500 to 510 and entering 310 count as decisions. Going from 200 to
    // 310 in one update meets two of these conditions but counts once, with that update's whole
    // time.
    if ((before == 200 && g_MatchPhase != 200) || (before == 500 && g_MatchPhase == 510) ||
        (before != 310 && g_MatchPhase == 310)) {
        ++s_Run.result.decisionUpdates;
        s_Run.result.decisionSeconds += std::chrono::duration<double>(end - start).count();
    }
    // Observe needs the old snapshot, so it must run before Remember overwrites it.
    Observe(s_Run.before, s_Run.result);
    Remember(s_Run.before);
    if (s_Observe) {
        SCpuMatchResult& r = s_Run.result;
        // Keeps the first such update and ignores later ones. `updates` has already been raised,
        // so the first update is number 1.
        if (r.unlistedBusyPanelAt < 0 && Board_FindUnlistedBusyPanel() >= 0)
            r.unlistedBusyPanelAt = r.updates;
        r.updatesWithAwakePanels += Board_CountAwakePanels() > 0 ? 1 : 0;
    }
    return Game_GetMatchRunWinner() < 0;
}

const SCpuMatchResult& CurrentCpuMatch()
{
    return s_Run.result;
}

SCpuMatchResult FinishCpuMatch(long maxUpdates)
{
    // The limit counts from the match's set-up: after 100 single updates, a limit of 1000 leaves
    // at most 900 here.
    while (s_Run.result.updates < maxUpdates && UpdateCpuMatch()) {
    }
    // A copy: the winner, chapters and hash are filled in here and do not appear in
    // CurrentCpuMatch.
    SCpuMatchResult r = s_Run.result;
    r.winner = Game_GetMatchRunWinner();
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    return r;
}

SCpuMatchResult RunCpuMatch(int field, uint32_t seed, long maxUpdates)
{
    StartCpuMatch(field, seed);
    return FinishCpuMatch(maxUpdates);
}

} // namespace testsupport
