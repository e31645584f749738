// Drives a scene of the main loop from a script of input steps, headless: the pointer moves, the
// buttons and keys go down and up (so the scene's input record sees the states 3, 2, 1 and 0 as it
// would), and the scene's update runs one or several times per frame with the main loop's
// per-frame services after each frame. Clocks are injected (frame time, tick count, update and
// frame counters) and the generators seeded. The run returns the trace: a probed state after
// every update, the scene after every update, the sounds and music asked for, the save files
// written, the frames presented and the null device's draw log.
//
// The caller sets up the environment (a headless window, the null graphics device, fonts and
// texts, a scratch working folder): see tests/frontend/scene_fixture.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/d3d9/d3d9_test_hooks.h"
#include "sound/sound_requests.h"

namespace testsupport {

struct SSceneStep {
    enum EKind { WAIT, MOVE, DOWN, UP };
    EKind kind = WAIT;
    int x = 0, y = 0; // MOVE: the pointer in client pixels
    int key = 0;      // DOWN, UP: a virtual key (VK_LBUTTON, VK_RBUTTON, VK_RETURN, ...)
    int updates = 1;  // updates run after the step
};

// The steps: the pointer to (x, y); a button or key pressed (down for one update); held for n
// more updates; released; n updates with nothing changing.
SSceneStep Move(int x, int y, int updates = 1);
SSceneStep Press(int key);
SSceneStep Release(int key, int updates = 1);
SSceneStep Wait(int updates);
// A press, one held update and the release, at (x, y): Move, Press, Release.
std::vector<SSceneStep> Click(int x, int y, int key);
// Several scripts one after the other.
std::vector<SSceneStep> Script(std::initializer_list<std::vector<SSceneStep>> parts);

struct SSoundAsked {
    int update;
    ESoundRequest kind;
    int value;
    int restart;
};

struct SSaveWritten {
    int update;
    std::string file; // "user.dat" or "user.bak"
};

struct SSceneRun {
    std::vector<int> states;     // the probe after each update
    std::vector<int> scenes;     // g_Game.sceneId after each update
    std::vector<SSoundAsked> sounds;
    std::vector<SSaveWritten> saves;
    std::vector<SDrawRecord> draws;
    int framesPresented = 0;
    int nextScene = -1;          // the scene after the last update
    // Whether an effect slot (or track) was asked for, and the first update that asked.
    bool Asked(ESoundRequest kind, int value) const { return FirstAsked(kind, value) >= 0; }
    int FirstAsked(ESoundRequest kind, int value) const;
    // The first update whose probed state is `state`, -1 when never.
    int FirstState(int state) const;
};

struct SSceneRunOptions {
    bool enter = true;           // set the scene with its init flag before the first update
    int updatesPerFrame = 1;
    float frameMs = 16.0f;       // g_FrameDeltaMs of every frame
    uint64_t tickStart = 100000; // g_FrameTickCount at the first frame, + frameMs per frame
    uint32_t seed = 1;           // g_Random and the C library's generator
    bool drawLog = false;        // collect the null device's draw log
    std::function<int()> probe;  // the state traced after each update (none: 0)
    // Called after every update with its index, for checks or changes in the middle of a run.
    std::function<void(int update)> afterUpdate;
};

SSceneRun RunScene(int sceneId, const std::vector<SSceneStep>& script,
                   const SSceneRunOptions& options = {});

} // namespace testsupport
