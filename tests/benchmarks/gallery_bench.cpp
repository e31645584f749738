// The profile's gallery: opening the viewer on a 2048 x 1530 picture (the picture read from its
// archive, descrambled, decoded and uploaded; the aim is a median under 150 ms), and a frame of
// the pictures page with nine thumbnails at 1280 x 720, on the null device (the game's own
// main-thread work; the aim is under 0.5 ms, the gallery's own drawing alone and the whole
// profile frame) and on the OpenGL device (llvmpipe under Xvfb, wall time).
#include <benchmark/benchmark.h>

#include "profile/gallery_texts.h"
#include "profile/profile_texts.h"
#include "profile/scene/avatar_tab.h"
#include "profile/scene/binder_tab.h"
#include "profile/scene/gallery_state.h"
#include "profile/scene/profile_scene.h"
#include "profile/scene/stats_page.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/seasonal_events.h"
#include "tests/benchmarks/bench_devices.h"
#include "tests/matchview/kit_cards.h"
#include "tests/support/frontend_pictures.h"

namespace {

// The profile entered on the gallery with every picture unlocked.
struct SGalleryDevice {
    // Returns early when the device does not start, leaving ok false, so a caller has to test ok
    // before it touches the gallery. Otherwise the archives are mounted before anything is loaded,
    // and the progress and events are filled in before the profile is entered.
    explicit SGalleryDevice(bool openGl)
    {
        g_WindowActive = 1;
        ok = benchdevice::StartDevice(openGl, 1280, 720, window);
        if (!ok)
            return;
        Eng_InitModels();
        kitcards::MountArchives(files);
        for (const char* pak : {"ending", "gallery"})
            files.Mount(testsupport::GameDir() + "/data/" + pak + ".pak", pak, false);
        // Factors from an 800 x 600 layout to the window: 1280 / 800 = 1.6 across and 720 / 600 =
        // 1.2 down, so the two axes scale differently.
        g_ScaleX = 1280.0f / 800.0f;
        g_ScaleY = 720.0f / 600.0f;
        kitcards::LoadCardWorld();
        testsupport::LoadFrontendPictures();
        Profile_LoadTexts();
        Gallery_LoadTexts();
        Season_ResetAllEvents();
        for (int32_t stage : {106, 206, 306, 406, 1006, 1106, 1210, 1806})
            g_SaveData.StageProgress.push_back({stage, 4});
        // An id without an event gives null and is passed over.
        for (int32_t id = 1; id <= 9; ++id)
            if (CQZAEvent* e = Season_GetEventById(id))
                e->SetCompleted();
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        Profile_EnterScene();
        // Set after Profile_EnterScene, so that these values replace whatever fade, state and tab
        // entering left behind.
        g_ScreenFade = SFadeLayer();
        g_ProfileScene.state = PROFILE_BROWSING;
        g_ProfileScene.tab = PROFILE_TAB_GALLERY;
        g_PointerX = g_PointerY = 3;
    }
    ~SGalleryDevice()
    {
        // After a failed start nothing below the early return was loaded, so these releases are
        // skipped. They come before StopDevice, while the device still exists.
        if (ok) {
            Gallery_Leave();
            Profile_ReleaseStatsPage();
            Profile_ReleaseStatsTab();
            Profile_ReleaseBinderViewButtons();
            testsupport::ReleaseFrontendPictures();
            kitcards::ReleaseCardWorld();
        }
        Eng_DestroyModels();
        benchdevice::StopDevice(files, window);
    }
    // The destructor releases global game state and the window, so a copy would release them a
    // second time.
    SGalleryDevice(const SGalleryDevice&) = delete;
    SGalleryDevice& operator=(const SGalleryDevice&) = delete;

    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void BM_GalleryViewerOpensAWidePicture(benchmark::State& state)
{
    SGalleryDevice device(true);
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    // Stays -1 when no image has the name, which ends the benchmark with an error instead of
    // indexing the list.
    int32_t index = -1;
    for (size_t k = 0; k < g_Gallery.images.size(); ++k)
        if (g_Gallery.images[k].name == "dazuzuzarar")
            index = int32_t(k);
    if (index < 0) {
        state.SkipWithError("no picture");
        return;
    }
    for (auto _ : state) {
        Gallery_ImageEntryInput(g_Gallery.images[size_t(index)], index, true);
        benchmark::DoNotOptimize(g_Gallery.viewerPicture.GetTexture());
        // The release is kept out of the timing, and it leaves each pass to open the viewer
        // without the texture of the pass before.
        state.PauseTiming();
        g_Gallery.viewerPicture.ReleaseTexture();
        state.ResumeTiming();
    }
    g_Gallery.imageViewerOpen = false;
}
// Three repetitions give the library a median to report, the figure the aim is set for.
BENCHMARK(BM_GalleryViewerOpensAWidePicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// Shared body of the three frame benchmarks: wholeFrame chooses between the full profile scene and
// the gallery's drawing alone.
void PicturesFrame(benchmark::State& state, bool openGl, bool wholeFrame)
{
    SGalleryDevice device(openGl);
    if (!device.ok) {
        state.SkipWithError("no device");
        return;
    }
    // Untimed frames first, so that work done only on a first draw stays out of the figures.
    for (int i = 0; i < 3; ++i)
        Profile_DrawScene();
    for (auto _ : state) {
        // The loop only draws, so the frame counter is advanced by hand.
        ++g_ProfileScene.frameCounter;
        if (wholeFrame)
            Profile_DrawScene();
        else
            Gallery_Draw();
    }
    // Worked out from the list, not counted while drawing: 4 images give 4, 20 give 9.
    state.counters["thumbnails"] = double(std::min<size_t>(9, g_Gallery.images.size()));
}

void BM_GalleryPicturesOwnDrawNullDevice(benchmark::State& state)
{
    PicturesFrame(state, false, false);
}
void BM_GalleryPicturesFrameNullDevice(benchmark::State& state)
{
    PicturesFrame(state, false, true);
}
void BM_GalleryPicturesFrameOpenGl(benchmark::State& state)
{
    PicturesFrame(state, true, true);
}
BENCHMARK(BM_GalleryPicturesOwnDrawNullDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryPicturesFrameNullDevice)->Unit(benchmark::kMicrosecond);
// Wall time, because llvmpipe rasterises on worker threads that the main thread's CPU time would
// miss.
BENCHMARK(BM_GalleryPicturesFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
