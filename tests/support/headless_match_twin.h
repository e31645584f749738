// The match a headless match run plays (vesk --video=null --audio=null --seats=cpu,cpu,cpu,cpu
// --seed=S --field=F), played again inside a test program: set up as the match run sets it up for
// its seed, wired as a run without a window wires the match, with the voices the game loads, and
// compared with the run's chapter lines. For programs that link every library (the whole-program
// runs, the benchmarks of the whole game).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "matchview/match_view_lifecycle.h"
#include "platform/dsound/dsound.h"
#include "shell/startup/layer_hooks.h"
#include "shell/startup/match_run.h"
#include "shell/startup/match_services.h"
#include "sound/character_voices.h"
#include "sound/sound_bank.h"
#include "tests/support/match_fixture.h"
#include "tests/support/test_paths.h"

namespace testsupport {

// The match the game's match run sets up for a seed, from the run's own draw (the turn order, the
// home order, four units of the roster, the card order); every seat a computer player named "CPU"
// with its unit's starting deck.
inline SMatchDescription MatchOfTheRun(int field, uint32_t seed)
{
    const SMatchRunDraw draw = Game_DrawMatchRunSetUp(seed);
    SMatchDescription d;
    d.turnSlots = draw.turns;
    d.homeSlots = draw.homes;
    for (size_t i = 0; i < 4; ++i)
        d.seats[i].unitId = draw.units[i];
    d.cardOrder = draw.cardOrder;
    d.fieldNumber = field;
    d.seed = seed;
    return d;
}

// The match wired as a run without a window wires it: the layers' hooks (the board's view hooks
// among them), the view's upkeep without the presentation, and the match's services, installed
// again with every match set up. The effect sequences' table is among the services: without it a
// sequence the match queues (a flower bloom turning the board's panels, a camera sweep the turn
// waits for) is dropped here and played in the game, and the two matches part.
inline void WireMatchAsTheHeadlessGame()
{
    static bool wired = false;
    if (wired)
        return;
    wired = true;
    Game_InstallLayerHooks();
    View_InstallMatchViewLifecycle();
    Game_InstallMatchServices();
    SetMatchServicesInstaller(&Game_InstallMatchServices);
}

// The voices as the game loads them on its null sound device: its start-up's, and at each match's
// set-up its units' own. The rules and the voice picks draw from the one C library generator, so
// without the voices the match would take another course.
inline void LoadVoicesAsTheHeadlessGame()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    g_SoundBaseFolder = GameDir();
    g_SoundDeviceOpener = [](SDsDevice** device) { return Ds_CreateOfflineDevice(44100, device); };
    if (Snd_CreateSoundDevice())
        Snd_LoadStartupVoices();
}

// The state hash each chapter line of a run's standard output printed for its match `match`
// ("chapter=K match=M updates=U ... hash=H ..."), by chapter.
inline std::map<int, uint64_t> ChapterHashesOfTheRun(const std::string& out, int match = 1)
{
    std::map<int, uint64_t> hashes;
    const std::string ofMatch = " match=" + std::to_string(match) + " ";
    for (size_t from = 0; (from = out.find("chapter=", from)) != std::string::npos; ++from) {
        if (from > 0 && out[from - 1] != '\n')
            continue;
        const std::string chapter = out.substr(from, out.find('\n', from) - from);
        const size_t hashAt = chapter.find(" hash=");
        if (chapter.find(ofMatch) != std::string::npos && hashAt != std::string::npos)
            hashes[std::atoi(chapter.c_str() + 8)] = std::strtoull(chapter.c_str() + hashAt + 6, nullptr, 16);
    }
    return hashes;
}

} // namespace testsupport
