/*
 * Plays a script of input steps against the scene updates and records what happens. For each step
 * RunScene injects the input change, then calls a local function once per update, which runs the
 * current scene, adds to the trace and closes the frame after every perFrame updates. Sound
 * requests arrive through a global hook and are stored by way of s_Sounds and s_Update, so only
 * one run can be under way at a time.
 */
#include "tests/support/scene_driver.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/random.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "platform/win32/input_injection.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "tests/support/scene_updates.h"
#include "shell/base/user_folder.h"
#include "sound/effect_table.h"

namespace testsupport {

namespace {

// Points into the trace of the run under way and is null between runs, when NoteSound drops what
// it is told.
std::vector<SSoundAsked>* s_Sounds = nullptr;
int s_Update = 0;

void NoteSound(ESoundRequest kind, int value, int restart)
{
    if (s_Sounds)
        s_Sounds->push_back({s_Update, kind, value, restart});
}

std::string FileBytes(const std::string& name)
{
    // An empty g_SaveFolder means the working folder. A missing file reads as an empty string, so
    // both creating a file with content and deleting it show up as a change.
    const std::string path = g_SaveFolder.empty() ? name : g_SaveFolder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

SSceneStep Move(int x, int y, int updates)
{
    SSceneStep s;
    s.kind = SSceneStep::MOVE;
    s.x = x;
    s.y = y;
    s.updates = updates;
    return s;
}

SSceneStep Press(int key)
{
    SSceneStep s;
    s.kind = SSceneStep::DOWN;
    s.key = key;
    return s;
}

SSceneStep Release(int key, int updates)
{
    SSceneStep s;
    s.kind = SSceneStep::UP;
    s.key = key;
    s.updates = updates;
    return s;
}

SSceneStep Wait(int updates)
{
    SSceneStep s;
    s.updates = updates;
    return s;
}

std::vector<SSceneStep> Click(int x, int y, int key)
{
    // Each of the three steps runs one update, so a click takes three updates in all.
    return {Move(x, y), Press(key), Release(key)};
}

std::vector<SSceneStep> Script(std::initializer_list<std::vector<SSceneStep>> parts)
{
    std::vector<SSceneStep> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

int SSceneRun::FirstAsked(ESoundRequest kind, int value) const
{
    for (const SSoundAsked& s : sounds)
        if (s.kind == kind && s.value == value)
            return s.update;
    return -1;
}

int SSceneRun::FirstState(int state) const
{
    // Exactly one state is added per update, so the index in the list is the update's number.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == state)
            return int(i);
    return -1;
}

SSceneRun RunScene(int sceneId, const std::vector<SSceneStep>& script,
                   const SSceneRunOptions& options)
{
    SSceneRun run;
    g_Random.Seed(options.seed);
    std::srand(options.seed);
    // Without enter, the sceneId argument is not used and the run carries on from the scene g_Game
    // already holds.
    if (options.enter) {
        g_Game.sceneId = sceneId;
        g_Game.sceneInit = 1;
    }
    // A count below 1 would never equal inFrame after its increment, and no frame would ever end.
    const int perFrame = options.updatesPerFrame < 1 ? 1 : options.updatesPerFrame;
    g_UpdatesPerFrame = perFrame;
    g_FrameDeltaMs = options.frameMs;
    g_FrameTickCount = options.tickStart;
    // The counter is not reset for a run, so the presents are taken as a difference.
    const int presentsBefore = g_PresentCounter;
    if (options.drawLog && g_Device)
        D3D9_StartDrawLog(g_Device);
    s_Sounds = &run.sounds;
    g_SoundRequestHook = NoteSound;
    // The contents at the start are the baseline, so files left by an earlier run are not reported
    // as written.
    std::map<std::string, std::string> files = {{"user.dat", FileBytes("user.dat")},
                                                {"user.bak", FileBytes("user.bak")}};
    int inFrame = 0;
    s_Update = 0;
    auto runUpdate = [&]() {
        g_UpdateIndex = inFrame;
        // The id is read anew each time, so when a scene switches to another, the next update
        // already runs the new one.
        RunSceneUpdate(g_Game.sceneId);
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        run.states.push_back(options.probe ? options.probe() : 0);
        run.scenes.push_back(g_Game.sceneId);
        for (auto& [name, bytes] : files) {
            std::string now = FileBytes(name);
            // Writes are noticed by comparing contents: two writes within one update count once,
            // and rewriting the same bytes counts as none.
            if (now != bytes) {
                run.saves.push_back({s_Update, name});
                bytes = std::move(now);
            }
        }
        if (options.afterUpdate)
            options.afterUpdate(s_Update);
        ++s_Update;
        // With two updates per frame, g_UpdateIndex runs 0, 1, 0, 1 and the frame's services
        // follow each 1. A script of three updates closes one frame and leaves the second open.
        if (++inFrame == perFrame) {
            inFrame = 0;
            g_FrameCounter = (g_FrameCounter + 1) % 10000;
            // The cast drops the fraction: a frameMs of 16.6 moves the tick count by 16, while
            // g_FrameDeltaMs keeps the full value.
            g_FrameTickCount += uint64_t(options.frameMs);
            Snd_UpdateEffects();
            Menu_RevealHelpLine();
            Menu_UpdateTitleHeader();
        }
    };
    for (const SSceneStep& step : script) {
        switch (step.kind) {
        case SSceneStep::MOVE: Win32_InjectCursorPos(step.x, step.y); break;
        case SSceneStep::DOWN: Win32_InjectKeyState(step.key, true); break;
        case SSceneStep::UP: Win32_InjectKeyState(step.key, false); break;
        default: break;
        }
        // A step with 0 updates only changes the input, so the scene first sees it together with
        // the next step's change.
        for (int i = 0; i < step.updates; ++i)
            runUpdate();
    }
    // The hook and pointer are cleared before returning because s_Sounds points into the local
    // run.
    g_SoundRequestHook = nullptr;
    s_Sounds = nullptr;
    if (options.drawLog && g_Device)
        D3D9_GetDrawLog(g_Device, run.draws);
    run.framesPresented = g_PresentCounter - presentsBefore;
    run.nextScene = g_Game.sceneId;
    return run;
}

} // namespace testsupport
