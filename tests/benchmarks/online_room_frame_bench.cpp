// The host's online room page at 1280 x 720 with four seats taken (the host, two remote humans, a
// computer) and two spectators: as main-thread CPU per frame on the null device (the game's own
// work; the aim is under 0.5 ms and no heap allocation a frame) and as wall time on the OpenGL
// device (llvmpipe under Xvfb). The C++ allocations made while a frame is drawn are counted.
// The counting new and delete below hand out malloc's blocks and give them back with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_records.h"
#include "online/room_messages.h"
#include "room/online_room_pages.h"
#include "room/room_figures.h"
#include "room/room_field_lists.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/texture_registry.h"
#include "tests/matchview/kit_cards.h"
#include "text/lobby_texts.h"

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

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int kW = 1280, kH = 720;

struct SOnlineRoomBench {
    explicit SOnlineRoomBench(bool openGl)
    {
        ok = benchdevice::StartDevice(openGl, kW, kH, window);
        if (!ok)
            return;
        kitcards::MountArchives(files);
        const char* sheets[8] = {"", "system/prepar_pic", "", "system/prepar_pic3", "system/prepar_pic4",
                                 "system/prepar_pic5", "system/prepar_sys", "qzaadd/prepar_pic6"};
        for (int s : {1, 3, 4, 5, 6, 7})
            g_PrepareSheets[s] = Game_LoadRegistryTexture(sheets[s]);
        g_OptionsSheet = Game_LoadRegistryTexture("system/config_system");
        g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info");
        g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
        LobbyTexts_Load();
        g_OnlineSession = true;
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_HostMemberIndex = 0;
        g_Players.clear();
        g_Players.resize(4);
        g_LobbyMembers.assign(8, SLobbyMember());
        const int kinds[4] = {1, 2, 2, 2}; // four members, four figures
        for (int i = 0; i < 4; ++i) {
            CInGamePlayer& p = g_Players[size_t(i)];
            p.controllerKind = kinds[i];
            p.seatState = i % 2;
            Game_SetSlotDefaultName(i, p.encodedName);
            Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
            if (kinds[i] != 3) {
                g_LobbyMembers[size_t(i)].state = 1;
                g_LobbyMembers[size_t(i)].level = 120 + i;
                g_LobbyMembers[size_t(i)].onlineWins = 37 * i;
                g_LobbyMembers[size_t(i)].unitId = 100 + i;
            }
        }
        // Each human seat shows its member's own figure.
        Net_RefreshMemberFigures();
        g_LobbyMembers[4].state = g_LobbyMembers[5].state = 2;
        g_FieldChoices = {0, 1, -1};
        g_MatchFieldNumber = 0;
        g_Room.gameSpeed = 2;
        g_Room.eventsOn = 1;
        g_Room.state = kHostPage;
    }
    ~SOnlineRoomBench()
    {
        Room_ClearMemberFigures();
        g_Players.clear();
        g_LobbyMembers.clear();
        g_FieldChoices.clear();
        for (int s : {1, 3, 4, 5, 6, 7})
            g_PrepareSheets[s] = nullptr;
        g_OptionsSheet = g_HudInfoSheet = g_SmallLetterTexture = nullptr;
        g_OnlineSession = false;
        g_Room.state = 0;
        g_Room.hoverId = -1;
        benchdevice::StopDevice(files, window);
    }
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void HostPage(benchmark::State& state, bool openGl)
{
    SOnlineRoomBench bench(openGl);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    uint64_t frames = 0;
    s_Allocations = 0;
    for (auto _ : state) {
        g_Room.frameCounter = int32_t(frames % 10000 + 1);
        g_Room.hoverId = frames % 2 ? ROOMPAGE_KICK + 1 : ROOMPAGE_SPEED;
        Eng_BeginScene();
        Eng_ClearColor(0xFF3A6EA5u);
        // The first frames lay out the texts; count from the third on.
        s_Counting = frames >= 2;
        OnlineRoom_DrawHost();
        s_Counting = false;
        Eng_EndScene();
        Eng_Present();
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames > 2 ? double(s_Allocations.load()) / double(frames - 2) : 0.0;
}

void BM_OnlineRoomHostNullDevice(benchmark::State& state)
{
    HostPage(state, false);
}
BENCHMARK(BM_OnlineRoomHostNullDevice)->Unit(benchmark::kMicrosecond);

void BM_OnlineRoomHostOpenGl(benchmark::State& state)
{
    HostPage(state, true);
}
BENCHMARK(BM_OnlineRoomHostOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
