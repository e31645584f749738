// What one frame of a screen costs on the main thread, with a window on the OpenGL device (llvmpipe
// under Xvfb in CI): heap allocations, CPU time and draw calls, once the screen has settled.
//
// The game starts in this process as it does in its own (settings, window, engine, the game main's
// start-up on the kit's data); each benchmark switches to its scene, lets it settle, and then
// counts over whole frames (the scene's update and draw, the frame's services, the message pump).
// Allocations are told apart by who asked for them: the first caller outside the C and C++
// run-time libraries is the game's own code (this executable) or a library's (the OpenGL driver,
// SDL, X11). Only the main thread's are counted; the driver's worker threads are not.
//
// The game finds its data beside its executable, so the benchmark first makes a program folder
// under build/scratch/ with a link to itself and starts again from there.
//
// VESK_BENCH_VIDEO=null runs the frames on the null device instead (no window, no driver): the
// game's own part of the frame.
#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "platform/win32/program_options.h"
#include "shell/game_globals.h"
#include "shell/startup/game_startup.h"
#include "shell/scene_switch.h"
#include "tests/benchmarks/in_process_game.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Counting allocations

struct SRange {
    uintptr_t begin = 0, end = 0;
};

std::atomic<bool> s_Counting{false};
pthread_t s_MainThread;
uint64_t s_GameAllocations = 0, s_LibraryAllocations = 0;
// The executable's code, and the code of the run-time libraries whose frames are passed over.
SRange s_Executable;
std::vector<SRange> s_RunTime;
thread_local bool t_InHook = false;
bool s_ListSites = false;
void RecordSite(void* const* frames, int depth);

bool Inside(uintptr_t address, const SRange& r)
{
    return address >= r.begin && address < r.end;
}

// Reads the address ranges of the executable and of the run-time libraries from the process's
// memory map (after start-up, so that every library is loaded).
void ReadCodeRanges()
{
    s_RunTime.clear();
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0)
        self[n] = '\0';
    char line[4608];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long begin = 0, end = 0;
        char perms[8] = {}, path[4096] = {};
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %4095s", &begin, &end, perms, path) < 3 ||
            perms[2] != 'x')
            continue;
        const std::string file = path;
        if (file == self) {
            s_Executable = {begin, end};
        } else if (file.find("/libc.so") != std::string::npos ||
                   file.find("/libstdc++.so") != std::string::npos ||
                   file.find("/libgcc_s.so") != std::string::npos ||
                   file.find("/libm.so") != std::string::npos) {
            s_RunTime.push_back({begin, end});
        }
    }
    std::fclose(maps);
}

void CountAllocation()
{
    if (!s_Counting.load(std::memory_order_relaxed) || t_InHook ||
        !pthread_equal(pthread_self(), s_MainThread))
        return;
    t_InHook = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    bool game = false;
    // Frame 0 is this function, frame 1 the allocator's entry point.
    for (int i = 2; i < depth; ++i) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(frames[i]);
        bool runTime = false;
        for (const SRange& r : s_RunTime)
            runTime = runTime || Inside(at, r);
        if (runTime)
            continue;
        game = Inside(at, s_Executable);
        break;
    }
    ++(game ? s_GameAllocations : s_LibraryAllocations);
    if (s_ListSites)
        RecordSite(frames, depth);
    t_InHook = false;
}

// With VESK_BENCH_ALLOCATION_SITES set, the callers behind the allocations are listed at the end
// (a fixed table: recording allocates nothing).
struct SSite {
    void* frames[8];
    uint64_t count;
};
SSite s_Sites[256];
size_t s_SiteCount = 0;

void RecordSite(void* const* frames, int depth)
{
    void* key[8] = {};
    for (int i = 2; i < depth && i < 10; ++i)
        key[i - 2] = frames[i];
    for (size_t i = 0; i < s_SiteCount; ++i)
        if (std::memcmp(s_Sites[i].frames, key, sizeof key) == 0) {
            ++s_Sites[i].count;
            return;
        }
    if (s_SiteCount < 256) {
        std::memcpy(s_Sites[s_SiteCount].frames, key, sizeof key);
        s_Sites[s_SiteCount++].count = 1;
    }
}

void PrintSites()
{
    std::vector<SSite> sites(s_Sites, s_Sites + s_SiteCount);
    std::sort(sites.begin(), sites.end(),
              [](const SSite& a, const SSite& b) { return a.count > b.count; });
    for (size_t i = 0; i < sites.size() && i < 25; ++i) {
        std::fprintf(stderr, "%llu allocations:\n", static_cast<unsigned long long>(sites[i].count));
        int n = 0;
        while (n < 8 && sites[i].frames[n])
            ++n;
        char** names = backtrace_symbols(sites[i].frames, n);
        for (int k = 0; names && k < n; ++k)
            std::fprintf(stderr, "    %s\n", names[k]);
        std::free(names);
    }
}

// ---------------------------------------------------------------------------------------------
// The game in this process

bool s_Started = false;

using benchgame::RunFrame;
using benchgame::ThreadCpuMs;

// Frames of the scene: CPU time and draw calls, or (counting, which costs time of its own) the
// allocations.
void SceneFrames(benchmark::State& state, int scene, bool countAllocations)
{
    if (!s_Started) {
        state.SkipWithError("the game did not start");
        return;
    }
    Game_SwitchScene(scene);
    for (int i = 0; i < 90; ++i) // the scene's fade-in and first frames
        RunFrame();
    ReadCodeRanges();
    // The unwinder loads itself on first use; not while counting.
    void* warm[4];
    backtrace(warm, 4);

    const uint64_t drawsBefore = D3D9_GetBackendDrawCount(g_Device);
    const uint64_t deviceDrawsBefore = g_Device->GetCallCounts().drawPrimitive;
    s_GameAllocations = s_LibraryAllocations = 0;
    s_SiteCount = 0;
    double cpu = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double before = ThreadCpuMs();
        s_Counting = countAllocations;
        RunFrame();
        s_Counting = false;
        cpu += ThreadCpuMs() - before;
        ++frames;
    }
    if (frames == 0)
        return;
    const double n = double(frames);
    if (countAllocations) {
        if (s_ListSites)
            PrintSites();
        state.counters["game_allocs/frame"] = double(s_GameAllocations) / n;
        state.counters["library_allocs/frame"] = double(s_LibraryAllocations) / n;
        return;
    }
    state.counters["main_thread_cpu_ms/frame"] = cpu / n;
    state.counters["gl_draws/frame"] = double(D3D9_GetBackendDrawCount(g_Device) - drawsBefore) / n;
    state.counters["device_draws/frame"] =
        double(g_Device->GetCallCounts().drawPrimitive - deviceDrawsBefore) / n;
}

void BM_SettingsScreenFrame(benchmark::State& state)
{
    SceneFrames(state, SCENE_SETTINGS, false);
}
void BM_SettingsScreenAllocations(benchmark::State& state)
{
    SceneFrames(state, SCENE_SETTINGS, true);
}
void BM_TitleFrame(benchmark::State& state)
{
    SceneFrames(state, SCENE_TITLE, false);
}
void BM_TitleAllocations(benchmark::State& state)
{
    SceneFrames(state, SCENE_TITLE, true);
}

// 60 frames pass in a second (the game paces its frames).
BENCHMARK(BM_SettingsScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_SettingsScreenAllocations)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_TitleAllocations)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace

// ---------------------------------------------------------------------------------------------
// The allocator's entry points, counted

extern "C" {
void* malloc(size_t size)
{
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    CountAllocation();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size)
{
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size)
{
    CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    CountAllocation();
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p)
{
    __libc_free(p);
}
}

int main(int argc, char** argv)
{
    if (!RunFromOwnProgramFolder("bench_frame_cost", argv))
        return 1;
    s_MainThread = pthread_self();
    s_ListSites = std::getenv("VESK_BENCH_ALLOCATION_SITES") != nullptr;
    benchmark::Initialize(&argc, argv);
    s_Started = benchgame::Start({"vesk", "--audio=null"});
    return benchgame::RunBenchmarksAndStop(s_Started);
}
