/*
 * Runs as a small state machine, advanced once a frame by Game_RunFileRewrites with its whole
 * state in s_Rewrites. Start is tried each frame until it either sets the run up or ends it; after
 * that RunRound repeats until the frame's time is used or the asked number of rounds is reached.
 * Once finished is set, later calls return at once.
 */
#include "shell/startup/file_rewrites.h"

#include <chrono>
#include <string>

#include "engine/debug_log.h"
#include "frontend/splash_scene.h"
#include "online/steam/steam_services.h"
#include "platform/win32/program_options.h"
#include "shell/base/settings_record.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/settings_file.h"

namespace {

// Rounds run for this long in a frame, so that most of a run's time is spent writing while the
// frame loop (and so a polite end of the program) still goes on.
constexpr auto kRoundsPerFrame = std::chrono::milliseconds(30);

// The names below are indexed by these values and compared with the option's words, so both lists
// must keep the same order.
enum EKind { KIND_SETTINGS, KIND_SAVE, KIND_BACKUP, KIND_STATS, KIND_COUNT };
const char* const kKindNames[KIND_COUNT] = {"settings", "save", "backup", "stats"};

struct SRewrites {
    bool splashPassed = false;
    bool started = false;
    bool finished = false;
    bool kinds[KIND_COUNT] = {};
    int round = 0;
    int32_t firstStars = 0;
    int failed[KIND_COUNT] = {};
};
SRewrites s_Rewrites;

// Returns true only in the frame that sets the run up. False means either wait for a later frame
// or, with finished set, give up.
bool Start(SRewrites& r, const SProgramOptions& options)
{
    if (g_Game.sceneId == SCENE_SPLASH) {
        // The splash's own end: the last slot loaded (and its backup written) as always.
        if (!r.splashPassed) {
            // Set so that the splash is left only once, even if the scene is still the splash in
            // the next frames.
            r.splashPassed = true;
            Menu_LeaveSplash();
        }
        return false;
    }
    if (g_Game.sceneId != SCENE_MAIN_MENU) {
        Eng_DebugLog("Rewriting files: no slot was loaded (scene %d)\n", int(g_Game.sceneId));
        r.finished = true;
        return false;
    }
    // Waits for the statistics only where Steam is available; without it the run starts straight
    // away.
    if (Net_IsSteamAvailable() && !g_SteamStatsReceived)
        return false;
    // Words add up and repeats change nothing; a word that matches no kind is ignored.
    for (const std::string& kind : options.rewriteFiles)
        for (int k = 0; k < KIND_COUNT; ++k)
            r.kinds[k] = r.kinds[k] || kind == kKindNames[k];
    r.firstStars = g_SaveData.Stars;
    Eng_DebugLog("Rewriting files from settings %d, save %d, statistic %d\n",
                 int(g_Settings.musicVolume), int(g_SaveData.Stars), int(Net_GetStat(0)));
    r.started = true;
    return true;
}

void RunRound(SRewrites& r)
{
    ++r.round;
    if (r.kinds[KIND_SETTINGS]) {
        // Stays within 0 to 10 and differs from the last value every round: 9 becomes 10, and 10
        // becomes 0.
        g_Settings.musicVolume = uint8_t((g_Settings.musicVolume + 1) % 11);
        r.failed[KIND_SETTINGS] += Game_SaveSettings() ? 0 : 1;
    }
    // Slot and backup of one round carry the same stars, counted from the starting value: with 40
    // at the start, round 3 writes 43, so a file tells which round wrote it.
    if (r.kinds[KIND_SAVE] || r.kinds[KIND_BACKUP])
        g_SaveData.Stars = r.firstStars + r.round;
    if (r.kinds[KIND_SAVE])
        r.failed[KIND_SAVE] += Game_WriteSaveFile(g_SaveData.SlotIndex, false) ? 0 : 1;
    if (r.kinds[KIND_BACKUP])
        r.failed[KIND_BACKUP] += Game_WriteSaveFile(g_SaveData.SlotIndex, true) ? 0 : 1;
    if (r.kinds[KIND_STATS]) {
        Net_AddToStat(0, 1);
        r.failed[KIND_STATS] += Net_StoreStats() ? 0 : 1;
    }
    Eng_DebugLog("Rewrote files, round %d\n", r.round);
}

} // namespace

void Game_RunFileRewrites()
{
    const SProgramOptions& options = Win32_GetProgramOptions();
    SRewrites& r = s_Rewrites;
    if (options.rewriteFiles.empty() || r.finished)
        return;
    if (!r.started && !Start(r, options))
        return;
    // The clock is read only between rounds, so a slow write can run past this limit but is not
    // cut short by it.
    const auto until = std::chrono::steady_clock::now() + kRoundsPerFrame;
    while (std::chrono::steady_clock::now() < until) {
        // A count of 0 or less sets no limit. The test comes before the round, so if time runs out
        // right after the last one, the summary is logged in the next frame.
        if (options.rewriteRounds > 0 && r.round >= options.rewriteRounds) {
            Eng_DebugLog("Rewrites done after %d rounds; failed writes: settings %d, save %d, "
                         "backup %d, stats %d\n",
                         r.round, r.failed[KIND_SETTINGS], r.failed[KIND_SAVE],
                         r.failed[KIND_BACKUP], r.failed[KIND_STATS]);
            r.finished = true;
            return;
        }
        RunRound(r);
    }
}
