// One frame of the results screen at 1280 x 720 with the kit's pictures: a won match's five rows,
// the total over its separator, the experience line and bar, the vorns beside the window, the
// header, help line and pointer. On the OpenGL device (llvmpipe under Xvfb) the time is wall time;
// on the null device the CPU column is the game's own main-thread work. Both count the heap
// allocations a frame makes once the screen has settled (the first frame lays its numbers out).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/benchmarks/bench_devices.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "profile/results/results_draw.h"
#include "profile/results/results_state.h"
#include "profile/results/results_texts.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/screen_fade.h"
#include "tests/support/frontend_pictures.h"

namespace {

std::atomic<bool> s_Counting{false};
std::atomic<uint64_t> s_Allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    if (s_Counting.load(std::memory_order_relaxed))
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The pair of the counting operator new: GCC sees the library's inlined allocations beside them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

// The device with the system, font, define, shader and add-on archives, the fonts, the menus'
// pictures and the results' texts.
struct SResultsDevice {
    explicit SResultsDevice(bool openGl)
    {
        g_WindowActive = 1;
        ok = benchdevice::StartDevice(openGl, 1280, 720, window);
        if (!ok)
            return;
        Eng_InitModels();
        files.Init();
        const std::string data = testsupport::GameDir() + "/data/";
        for (const auto& [archive, point] : {std::pair{"system.pak", "system"}, std::pair{"qzaadd.pak", "qzaadd"},
                                             std::pair{"font.pak", "fonts"}, std::pair{"define.pak", "define"},
                                             std::pair{"shader.pak", "shaders"}})
            files.Mount(data + archive, point, false);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ScaleX = 1280.0f / 800.0f;
        g_ScaleY = 720.0f / 600.0f;
        g_Fonts.clear();
        Text_LoadFonts();
        Results_LoadTexts();
        testsupport::LoadFrontendPictures();
        g_VornPicture = Game_LoadRegistryTexture("qzaadd/vorn");
        Menu_SetMenuTitle(13);
        Menu_SetHelpLine(60, -1, 0);
        g_ScreenFade = SFadeLayer();

        Results_ResetState();
        SResultsState& r = g_Results;
        const int32_t rows[kResultScoreRows] = {120, 200, 40, 300, 0, 0, 0, 0, 0, 200, 0, 0};
        for (int k = 0; k < kResultScoreRows; ++k)
            r.rows[k] = rows[k];
        r.shownRows = 5;
        r.total = 860;
        r.expGranted = 1;
        r.levelSpan = 1000;
        r.expToNextLevel = 650;
        r.totalShown = 1;
        r.vornsEarned = 9;
        r.subState = RESULTS_FINAL;
        g_PointerX = 640;
        g_PointerY = 500;
    }
    ~SResultsDevice()
    {
        Results_ResetState();
        g_ResultTexts.clear();
        if (ok) {
            Game_ReleaseRegistrySlot(g_VornPicture);
            g_VornPicture = nullptr;
            testsupport::ReleaseFrontendPictures();
        }
        Eng_DestroyModels();
        benchdevice::StopDevice(files, window);
        g_Fonts.clear();
    }
    SResultsDevice(const SResultsDevice&) = delete;
    SResultsDevice& operator=(const SResultsDevice&) = delete;

    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void ResultsFrame(benchmark::State& state, bool openGl)
{
    SResultsDevice device(openGl);
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    for (int i = 0; i < 5; ++i) // the numbers laid out, the header swung in
        Results_Draw();
    s_Allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        g_Results.sceneTimer = (g_Results.sceneTimer + 1) % 10000;
        s_Counting = true;
        Results_Draw();
        s_Counting = false;
        ++frames;
    }
    if (frames > 0)
        state.counters["allocs/frame"] = double(s_Allocations.load()) / double(frames);
}

void BM_ResultsFrameOpenGl(benchmark::State& state)
{
    ResultsFrame(state, true);
}
void BM_ResultsFrameNullDevice(benchmark::State& state)
{
    ResultsFrame(state, false);
}

BENCHMARK(BM_ResultsFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultsFrameNullDevice)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
