// The room's frame before a match at 1280 x 720: the backdrop, the deck panel with its ten deck
// cards and a full pool page (two rows of seven), the tabs and page buttons, the character column
// with the local figure and the preset row. As main-thread CPU per frame on the null device (the
// game's own work) and as wall and main-thread CPU time on the OpenGL device (llvmpipe under
// Xvfb), with the look editor open over it as a third frame.
#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "database/card_def.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "room/room_deck_panel.h"
#include "profile/profile_texts_stub.h"
#include "rules/starting_decks.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "frontend/room_flags_stub.h"
#include "frontend/screen_records.h"
#include "shell/texture_registry.h"
#include "tests/matchview/kit_cards.h"

namespace {

struct SRoomBench {
    explicit SRoomBench(bool openGl)
    {
        ok = benchdevice::StartDevice(openGl, 1280, 720, window);
        if (!ok)
            return;
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        Profile_LoadTexts();
        g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
        g_PrepareSheets[6] = Game_LoadRegistryTexture("system/prepar_sys");
        g_PrepareSheets[7] = Game_LoadRegistryTexture("qzaadd/prepar_pic6");
        g_UnitDetailPictures.customization = Game_LoadRegistryTexture("qzaadd/CCustomization");
        g_SaveData = SSaveData();
        g_SaveData.UnitLookSets = Game_MakeDefaultLookSets();
        g_RoomSeats.assign(1, SRoomPlayer());
        g_RoomSeats[0].unitId = 101;
        g_RoomLocalSeat = 0;
        Rule_BuildStartingDeck(101, g_RoomSeats[0].deck, 10, -1);
        // A full page: the first fourteen cards of the table that have a face.
        g_RoomPanel = SRoomPanelState();
        for (const auto& [id, card] : g_CardDefs)
            if (card.kind != CARD_KIND_NONE && g_RoomPanel.pool.size() < 14)
                g_RoomPanel.pool.push_back({id, 1});
        g_SharedCharacterFigures[1].SetLooks(
            Match_MakeUnitLookList(101, g_RoomSeats[0].looks[0], g_RoomSeats[0].looks[1]), 0);
    }
    ~SRoomBench()
    {
        g_LookEditor = SLookEditor();
        g_SharedCharacterFigures[0].Clear();
        g_SharedCharacterFigures[1].Clear();
        g_RoomSeats.clear();
        g_RoomPanel = SRoomPanelState();
        if (ok)
            kitcards::ReleaseCardWorld();
        for (CTexture** t : {&g_PrepareSheets[5], &g_PrepareSheets[6], &g_PrepareSheets[7],
                             &g_UnitDetailPictures.customization})
            *t = nullptr;
        benchdevice::StopDevice(files, window);
    }
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void RoomFrame(benchmark::State& state, bool openGl, bool editor)
{
    SRoomBench bench(openGl);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    if (editor) {
        Menu_OpenLookEditor(LOOK_EDITOR_ROOM);
        Menu_SetLookEditorUnit(101, true);
        g_LookEditor.open = 1;
    }
    int frame = 0;
    for (auto _ : state) {
        Eng_BeginScene();
        Eng_ClearColor(0xFF3A6EA5u);
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_DrawGradientRect(0, 0, 1280, 720, 0xFF9CC8F0u, 0xFF9CC8F0u, 0xFF3A6EA5u, 0xFF3A6EA5u);
        Eng_End2DDraw();
        g_RoomPanel.hover = ROOM_HOVER_POOL_CARD + frame % 14;
        ++g_RoomPanel.frameCounter;
        Room_DrawDeckPanel();
        if (editor)
            Menu_DrawLookEditor(101, frame);
        Eng_EndScene();
        Eng_Present();
        ++frame;
    }
    state.counters["pool_cards"] = double(g_RoomPanel.pool.size());
}

void BM_RoomFrameNullDevice(benchmark::State& state)
{
    RoomFrame(state, false, false);
}
BENCHMARK(BM_RoomFrameNullDevice)->Unit(benchmark::kMicrosecond);

void BM_RoomFrameOpenGl(benchmark::State& state)
{
    RoomFrame(state, true, false);
}
BENCHMARK(BM_RoomFrameOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoomFrameWithLookEditorOpenGl(benchmark::State& state)
{
    RoomFrame(state, true, true);
}
BENCHMARK(BM_RoomFrameWithLookEditorOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
