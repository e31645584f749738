// Frames of about 2,000 textured quads on the OpenGL device (llvmpipe under Xvfb in CI), each next
// to a bare OpenGL program drawing the same quads with the same pictures (platform/d3d9's bare
// renderer: one program, one upload, one draw per run of one texture and blend mode). Per frame:
// wall time from the first draw to the end of the present, and the main thread's CPU time; the
// engine's benchmark of a frame also reports both as a ratio to the bare program's (which runs
// first).
//
// Frames:
// - ScreenOrder: the order the menus draw in: far snowflakes, the panel's pieces, option rows of a
//   sign from the sheet and a label of glyphs from the font page (a glow added now and then),
//   near snowflakes.
// - OneTexture: 2,000 quads of 64 x 64 of one picture and blend mode.
// - Alternating: 2,000 quads of 64 x 64 changing picture and blend mode at every quad (no run to
//   gather).
// - Empty: no quad, only the clear and the present.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_bare_quads.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "tests/support/test_paths.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

enum EPicture { PICTURE_SNOW, PICTURE_SHEET, PICTURE_FONT, PICTURE_QUADRANTS, PICTURE_MASK,
                PICTURE_COUNT };

struct SQuad {
    EPicture picture;
    int blend;
    int dl, dt, dr, db; // destination
    int sl, st, sr, sb; // source rectangle in the picture
    uint32_t color;
};

std::vector<SQuad> ScreenOrder()
{
    std::vector<SQuad> q;
    auto flakes = [&q](int count, int seed) {
        for (int i = 0; i < count; ++i) {
            const int x = (i * 97 + seed) % kWidth, y = (i * 61 + seed * 7) % kHeight;
            const int size = 6 + (i * 7) % 10;
            q.push_back({PICTURE_SNOW, BLEND_ALPHA, x, y, x + size, y + size, 0, 0, 16, 16,
                         0xC0FFFFFFu});
        }
    };
    flakes(600, 3);
    for (int i = 0; i < 20; ++i) { // the panel: corners, edges and the middle
        const int x = 240 + (i % 5) * 160, y = 120 + (i / 5) * 120;
        q.push_back({PICTURE_SHEET, BLEND_ALPHA, x, y, x + 160, y + 120, 0, 0, 128, 96,
                     0xFFFFFFFFu});
    }
    for (int row = 0; row < 60; ++row) {
        const int x = 260 + (row % 2) * 400, y = 140 + (row / 2) * 15;
        q.push_back({PICTURE_SHEET, BLEND_ALPHA, x, y, x + 14, y + 14, 200, 0, 214, 14,
                     0xFFFFFFFFu});
        for (int g = 0; g < 12; ++g) {
            const int gx = x + 20 + g * 11, glyph = (row * 13 + g * 7) % 64;
            q.push_back({PICTURE_FONT, BLEND_ALPHA, gx, y, gx + 10, y + 16, (glyph % 16) * 16,
                         (glyph / 16) * 20, (glyph % 16) * 16 + 10, (glyph / 16) * 20 + 16,
                         0xFF303030u});
        }
        if (row % 4 == 0)
            q.push_back({PICTURE_SHEET, BLEND_ADD_ALPHA, x - 4, y - 4, x + 18, y + 18, 220, 0, 242,
                         22, 0x80FFFFFFu});
    }
    flakes(600, 11);
    return q;
}

std::vector<SQuad> Tiles(bool alternate)
{
    std::vector<SQuad> q;
    for (int i = 0; i < 2000; ++i) {
        const int x = (i * 37) % (kWidth - 64), y = (i * 53) % (kHeight - 64);
        const EPicture p = alternate && (i & 1) ? PICTURE_MASK : PICTURE_QUADRANTS;
        const int blend = alternate && (i & 2) ? BLEND_ADD_ALPHA : BLEND_ALPHA;
        q.push_back({p, blend, x, y, x + 64, y + 64, 0, 0, 64, 64, 0xFFFFFFFFu});
    }
    return q;
}

const std::vector<SQuad>& Frame(int which)
{
    static const std::vector<SQuad> frames[4] = {ScreenOrder(), Tiles(false), Tiles(true), {}};
    return frames[which];
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// ---------------------------------------------------------------------------------------------
// The engine's device, and the pictures it loaded as the bare program's textures

struct SEngine {
    SWindowHandle* window = nullptr;
    CTexture* pictures[PICTURE_COUNT] = {};
    bool ok = false;
};
SEngine* s_Engine = nullptr;
CBareQuadRenderer* s_Bare = nullptr;
std::vector<std::vector<uint8_t>> s_Pixels; // RGBA of each picture, for the bare program
std::vector<SBarePicture> s_BarePictures;

void StopEngine()
{
    if (!s_Engine)
        return;
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
    QZAFileOp().Deinit();
    D3D9_DestroyTestWindow(s_Engine->window);
    delete s_Engine;
    s_Engine = nullptr;
}

void StopBare()
{
    D3D9_DestroyBareQuadRenderer(s_Bare);
    s_Bare = nullptr;
}

bool StartEngine()
{
    if (s_Engine)
        return s_Engine->ok;
    StopBare();
    s_Engine = new SEngine;
    s_Engine->window = D3D9_CreateTestWindow(kWidth, kHeight);
    D3D9_SetFallbackWindow(s_Engine->window);
    g_ClientWidth = kWidth;
    g_ClientHeight = kHeight;
    g_Windowed = 1;
    Eng_InitMathTables();
    if (!s_Engine->window || !Eng_InitGraphics())
        return false;
    QZAFileOp files;
    files.Init();
    const std::string data = testsupport::GameDir() + "/data/";
    files.Mount(testsupport::TestDataDir() + "/test_pictures.pak", "testpictures", false);
    files.Mount(data + "system.pak", "system", false);
    files.Mount(data + "font.pak", "fonts", false);
    const char* paths[PICTURE_COUNT] = {"system/snow", "system/config_system",
                                        "fonts/en/system_medium_0", "testpictures/test/quadrants",
                                        "testpictures/test/mask"};
    bool ok = true;
    s_Pixels.assign(PICTURE_COUNT, {});
    s_BarePictures.clear();
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        STextureLoadOptions options(paths[i]);
        if (i == PICTURE_FONT) {
            options.extension = ".png";
            options.descrambleMode = 0;
        }
        CTexture* t = CTexture::LoadFromArchive(options);
        s_Engine->pictures[i] = t;
        ok = ok && t->IsLoaded();
        // The same pixels for the bare program, read back from the device texture.
        D3DLOCKED_RECT locked{};
        const int w = t->GetWidth(), h = t->GetHeight();
        std::vector<uint8_t>& rgba = s_Pixels[size_t(i)];
        rgba.assign(size_t(w) * size_t(h) * 4, 0xFF);
        if (t->IsLoaded() && D3D_SUCCEEDED(t->GetDeviceTexture()->LockRect(0, &locked, nullptr, 0))) {
            for (int y = 0; y < h; ++y) {
                const uint8_t* bgra = static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch;
                uint8_t* out = &rgba[size_t(y) * size_t(w) * 4];
                for (int x = 0; x < w; ++x) {
                    out[x * 4 + 0] = bgra[x * 4 + 2];
                    out[x * 4 + 1] = bgra[x * 4 + 1];
                    out[x * 4 + 2] = bgra[x * 4 + 0];
                    out[x * 4 + 3] = t->GetFormat() == D3DFMT_X8R8G8B8 ? 0xFF : bgra[x * 4 + 3];
                }
            }
            t->GetDeviceTexture()->UnlockRect(0);
        }
        s_BarePictures.push_back({w, h, rgba.data()});
    }
    s_Engine->ok = ok;
    return ok;
}

bool StartBare()
{
    if (s_Bare)
        return true;
    if (s_BarePictures.empty() && !StartEngine()) // the pictures come from the engine's loads
        return false;
    StopEngine();
    s_Bare = D3D9_CreateBareQuadRenderer(kWidth, kHeight, s_BarePictures.data(),
                                         s_BarePictures.size());
    return s_Bare != nullptr;
}

struct SResult {
    double wallMs, cpuMs;
};
std::map<int, SResult> s_BareResults;

// Times the frames of the benchmark's loop and sets the counters every frame reports: quads, draw
// calls (counted by `draws`) and main-thread CPU per frame. The per-frame means, or none when no
// frame ran.
template <typename DrawFrame, typename CountDraws>
bool TimeFrames(benchmark::State& state, size_t quads, DrawFrame drawFrame, CountDraws draws,
                SResult& mean)
{
    double cpu = 0.0, wall = 0.0;
    int64_t frames = 0;
    const uint64_t drawsBefore = draws();
    for (auto _ : state) {
        const double cpuBefore = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        cpu += ThreadCpuMs() - cpuBefore;
        ++frames;
    }
    if (frames == 0)
        return false;
    mean = {wall / double(frames), cpu / double(frames)};
    state.counters["quads/frame"] = double(quads);
    state.counters["gl_draws/frame"] = double(draws() - drawsBefore) / double(frames);
    state.counters["cpu_ms/frame"] = mean.cpuMs;
    return true;
}

void EngineFrames(benchmark::State& state)
{
    const int which = int(state.range(0));
    if (!StartEngine()) {
        state.SkipWithError("no OpenGL device or pictures");
        return;
    }
    const std::vector<SQuad>& quads = Frame(which);
    auto draw = [&quads] {
        Eng_BeginScene();
        Eng_ClearColor(0xFF202020u);
        for (const SQuad& q : quads)
            s_Engine->pictures[q.picture]->DrawRect(q.dl, q.dt, q.dr, q.db, 0.0f, q.sl, q.st, q.sr,
                                                    q.sb, q.color, q.blend);
        Eng_EndScene();
        Eng_Present();
    };
    SResult mean{};
    if (!TimeFrames(state, quads.size(), draw, [] { return D3D9_GetBackendDrawCount(g_Device); },
                    mean))
        return;
    auto bare = s_BareResults.find(which);
    if (bare != s_BareResults.end()) {
        state.counters["time_vs_bare"] = mean.wallMs / bare->second.wallMs;
        state.counters["cpu_vs_bare"] = mean.cpuMs / bare->second.cpuMs;
    }
}

void BareFrames(benchmark::State& state)
{
    const int which = int(state.range(0));
    if (!StartBare()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<SBareQuad> quads;
    for (const SQuad& q : Frame(which)) {
        const SBarePicture& p = s_BarePictures[size_t(q.picture)];
        const float iw = 1.0f / float(p.width), ih = 1.0f / float(p.height);
        quads.push_back({q.picture, q.blend, float(q.dl) - 0.5f, float(q.dt) - 0.5f,
                         float(q.dr) - 0.5f, float(q.db) - 0.5f, (float(q.sl) + 0.5f) * iw,
                         (float(q.st) + 0.5f) * ih, (float(q.sr) - 0.5f) * iw,
                         (float(q.sb) - 0.5f) * ih, q.color});
    }
    SResult mean{};
    if (TimeFrames(
            state, quads.size(), [&quads] { D3D9_DrawBareQuadFrame(s_Bare, quads.data(), quads.size()); },
            [] { return D3D9_BareQuadDrawCount(s_Bare); }, mean))
        s_BareResults[which] = mean;
}

void ArgumentNames(benchmark::internal::Benchmark* b)
{
    b->ArgName("frame")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
}

// The bare program first, so that the engine's figures can be given as ratios.
BENCHMARK(BareFrames)->Apply(ArgumentNames);
BENCHMARK(EngineFrames)->Apply(ArgumentNames);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopBare();
    StopEngine();
    return 0;
}
