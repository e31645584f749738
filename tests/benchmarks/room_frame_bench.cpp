// The room's two pages of a local free battle at 1280 x 720: the rules page with the chosen
// field's 3-D preview, the wheel of field names, the arrows and the rules panel; and the deck page
// with its deck row, a collection page, the unit column and a hovered card's large preview. As
// main-thread CPU per frame on the null device (the game's own work; the aim is under 0.5 ms) and
// as wall and main-thread CPU time on the OpenGL device (llvmpipe under Xvfb).
#include <algorithm>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "tests/benchmarks/bench_devices.h"
#include "board/field_names.h"
#include "board/game_object.h"
#include "board/official_field_list.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "profile/profile_texts.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_draw.h"
#include "room/room_deck_page_prep.h"
#include "room/room_field_lists.h"
#include "room/room_settings_page.h"
#include "rules/starting_decks.h"
#include "shell/board_piece_textures.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/texture_registry.h"
#include "shell/unit_availability.h"
#include "tests/matchview/kit_cards.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr int32_t kUnit = 101;

// The device with the kit's archives, the cards, texts and the room's sheets.
struct SRoomBench {
    explicit SRoomBench(bool openGl)
    {
        ok = benchdevice::StartDevice(openGl, kW, kH, window);
        if (!ok)
            return;
        kitcards::MountArchives(files);
        const std::string data = testsupport::GameDir() + "/data/";
        for (const auto& [archive, point] :
             {std::pair{"fields.pak", "officialfieldtextures"}, std::pair{"animation.pak", "animation"}})
            files.Mount(data + archive, point, false);
        kitcards::LoadCardWorld();
        Profile_LoadTexts();
        for (int s : {1, 3, 5, 6, 7})
            g_PrepareSheets[s] = Game_LoadRegistryTexture(kSheets[s]);
        g_UnitDetailPictures.customization = Game_LoadRegistryTexture("qzaadd/CCustomization");
        g_LetterTexture = Game_LoadRegistryTexture("system/letter");
        g_SmallLetterTexture = Game_LoadRegistryTexture("system/letterS");
        g_SaveData = SSaveData();
        Game_ResetSharedSaveData();
        g_SaveData.UnitLookSets = Game_MakeDefaultLookSets();
        g_OnlineSession = false;
        g_GameMode = GameModeStandard;
    }
    ~SRoomBench()
    {
        if (ok)
            kitcards::ReleaseCardWorld();
        for (CTexture** t : {&g_PrepareSheets[1], &g_PrepareSheets[3], &g_PrepareSheets[5], &g_PrepareSheets[6],
                             &g_PrepareSheets[7], &g_UnitDetailPictures.customization, &g_LetterTexture,
                             &g_SmallLetterTexture})
            *t = nullptr;
        g_LocalRoomFlag = 0;
        g_Room.state = 0;
        g_Room.hoverId = -1;
        benchdevice::StopDevice(files, window);
    }
    static constexpr const char* kSheets[8] = {"",
                                               "system/prepar_pic",
                                               "",
                                               "system/prepar_pic3",
                                               "",
                                               "system/prepar_pic5",
                                               "system/prepar_sys",
                                               "qzaadd/prepar_pic6"};
    QZAFileOp files;
    SWindowHandle* window = nullptr;
    bool ok = false;
};

void Frame(void (*drawPage)())
{
    Eng_BeginScene();
    Eng_ClearColor(0xFF3A6EA5u);
    drawPage();
    Eng_EndScene();
    Eng_Present();
}

// The rules page of a local free battle on the first field offered, its first rule's arrow
// hovered; the preview turns with the room's frame counter.
void RulesPage(benchmark::State& state, bool openGl)
{
    SRoomBench bench(openGl);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    Eng_LoadVertexShaders();
    SVector3 down = Board_Vector(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
    Board_LoadFieldNameTable();
    Board_LoadFieldEventTable();
    Board_CreateFieldList();
    Game_LoadPanelAndHomeMarkTextures();
    RoomSetup_StartLocal(false);
    RoomSetup_Enter(false);
    const auto at = std::find_if(g_FieldChoices.begin(), g_FieldChoices.end(), [](int32_t f) { return f >= 0; });
    if (at == g_FieldChoices.end()) {
        state.SkipWithError("no field offered");
    } else {
        g_FieldChoiceIndex = int32_t(at - g_FieldChoices.begin());
        g_Room.chosenField = Room_GetChosenChoice();
        g_Room.state = ROOM_RULES;
        g_Room.hoverId = SETUP_RULE_ARROW + 1;
        int frame = 0;
        for (auto _ : state) {
            g_Room.frameCounter = frame % 10000 + 1;
            Frame([] { RoomSetup_Draw(); });
            ++frame;
        }
    }
    RoomSetup_EndTextInput();
    Room_ReleaseFieldList();
    g_FieldChoices.clear();
    Board_ReleaseFieldList();
    Game_ReleasePanelTextures();
    Game_ReleaseHomeMarks();
    g_Room.fieldFilterWindow.reset();
    g_Room.eventFilterWindow.reset();
    Eng_ReleaseResourceList(&g_VertexShaderList);
}

// The deck page for unit 101: five cards of its starting deck, a collection of every card its
// deck draws from, the hover walking over the collection's page with the large preview shown.
void DeckPage(benchmark::State& state, bool openGl)
{
    SRoomBench bench(openGl);
    if (!bench.ok) {
        state.SkipWithError("no device");
        return;
    }
    g_LocalRoomFlag = 1;
    g_Players.clear();
    g_Players.resize(4);
    g_LocalPlayer = 0;
    int32_t deck[10] = {};
    Rule_BuildStartingDeck(kUnit, deck, 10, -1);
    std::copy(deck, deck + 5, g_Players[0].deck);
    g_Room.state = ROOM_DECK;
    g_Room.units.assign(1, SRoomUnitEntry{kUnit});
    g_Room.unitIndex = 0;
    g_Room.deckSlot = 5;
    g_Room.collection.clear();
    for (int32_t id : Rule_GetDeckPool(kUnit))
        g_Room.collection.push_back({id, 2});
    g_Room.collectionPage = 0;
    g_SharedCharacterFigures[1].SetLooks(Match_MakeUnitLookList(kUnit, SUnitLook(), SUnitLook()), 0);
    const SCollectionGrid grid = Room_GetCollectionGrid(kW, kH);
    const int shown = std::max(1, std::min(int(g_Room.collection.size()), grid.rows * grid.columns));
    int frame = 0;
    for (auto _ : state) {
        const int k = frame % shown;
        int cx = 0, cy = 0;
        Room_GetCollectionCardCentre(grid, k, cx, cy);
        g_Room.hoverId = DECK_COLLECTION + k;
        g_Room.frameCounter = frame % 10000 + 1;
        g_CardPreview.shown = 1;
        g_CardPreview.x = cx;
        g_CardPreview.y = cy;
        g_CardPreview.collectionScale = grid.scale;
        Frame([] {
            Room_DrawDeckPage();
            Room_DrawDeckCardPreview();
        });
        ++frame;
    }
    state.counters["collection_cards"] = double(g_Room.collection.size());
    g_SharedCharacterFigures[1].Clear();
    g_Room.units.clear();
    g_Room.collection.clear();
    g_CardPreview = SCardPreview();
    g_Players.clear();
}

void BM_RoomRulesPageNullDevice(benchmark::State& state)
{
    RulesPage(state, false);
}
BENCHMARK(BM_RoomRulesPageNullDevice)->Unit(benchmark::kMicrosecond);

void BM_RoomRulesPageOpenGl(benchmark::State& state)
{
    RulesPage(state, true);
}
BENCHMARK(BM_RoomRulesPageOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoomDeckPageNullDevice(benchmark::State& state)
{
    DeckPage(state, false);
}
BENCHMARK(BM_RoomDeckPageNullDevice)->Unit(benchmark::kMicrosecond);

void BM_RoomDeckPageOpenGl(benchmark::State& state)
{
    DeckPage(state, true);
}
BENCHMARK(BM_RoomDeckPageOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
