// The room's widgets on the OpenGL device with the kit's pictures: the random-pick filter window
// with 13 characters in columns of 7 and 6 and a hovered entry's unit card beside it, and the
// game-mode button at rest and 100 ms into its flip. Frames under build/frames/, checked at
// points inside and outside what was drawn.
#include <cmath>

#include "database/roster.h"
#include "frontend/game_mode_button.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_state.h"
#include "frontend/unit_picker.h"
#include "match/state/match_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/matchview/kit_cards.h"
#include "tools/datakit/generators/unit_design.h"
#include "tools/datakit/generators/unit_figure_art.h"

namespace {

double Luminance(uint8_t r, uint8_t g, uint8_t b)
{
    const auto channel = [](uint8_t c) {
        const double v = double(c) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

class RoomWidgetsDisplay : public FrontendDisplay {
protected:
    static constexpr uint32_t kBackground = 0x304858;
    void Clear() { BeginClearFrame(kBackground); }
};

TEST_F(RoomWidgetsDisplay, FilterWindow)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(W, H);
        QZAFileOp files;
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        std::vector<SRandomFilterEntry> entries;
        const char* names[] = {"Alder", "Brisk", "Cobalt", "Dune", "Ember", "Fable", "Gale",
                               "Harbor", "Iris", "Juniper", "Kestrel", "Lumen", "Moss"};
        for (int i = 0; i < 13; ++i) {
            SRandomFilterEntry e;
            e.id = i;
            e.unitId = Text_GetUnitIdForRosterIndex(i);
            e.label = names[i];
            e.checked = i % 3 != 1;
            entries.push_back(e);
        }
        RandomFilterWindow w(entries, RANDOM_FILTER_CHARACTERS, 12);
        ASSERT_EQ((std::vector<int32_t>{7, 6}), w.GetColumns());
        w.Show();
        // Hover entry 1 ("Brisk", unchecked): its preview tick and its unit card.
        int hx = 0, hy = 0;
        w.GetEntryPosition(1, hx, hy);
        g_Room.input = SInputState();
        g_Room.input.pointerX = hx + 40;
        g_Room.input.pointerY = hy + 12;
        ASSERT_EQ(0, w.Update());
        ASSERT_EQ(1, w.GetHovered());
        Clear();
        w.Draw();
        Capture(std::to_string(W));
        Eng_EndScene();
        const SIntRect r = w.GetRect();
        // The frame's face inside the window, the backdrop just outside it.
        EXPECT_FALSE(Near(Rgb(r.left + 8, r.top + 30), kBackground, 20)) << W;
        EXPECT_TRUE(Near(Rgb(r.left - 4, r.top + 30), kBackground, 6)) << W;
        // The labels' grey (0x5A5A5A) reads on the face at 4.5 to 1 or better.
        const SPixel face = At(r.left + 8, r.top + 30);
        EXPECT_GE((Luminance(face.r, face.g, face.b) + 0.05) / (Luminance(0x5A, 0x5A, 0x5A) + 0.05), 4.5) << W;
        // A checked box (entry 0) holds the tick's colour, an unchecked one not hovered (entry 4) not.
        int x0 = 0, y0 = 0, x4 = 0, y4 = 0;
        w.GetEntryPosition(0, x0, y0);
        w.GetEntryPosition(4, x4, y4);
        EXPECT_GT(Differing(x0 + 6, y0 + 4, x0 + 16, y0 + 16, Rgb(x4 + 10, y4 + 10), 30), 10) << W;
        // The second column starts to the right of the first's labels.
        int x7 = 0, y7 = 0;
        w.GetEntryPosition(7, x7, y7);
        EXPECT_EQ(y0, y7);
        EXPECT_GT(x7, x0 + 22 + w.GetLabelWidth());
        // The unit card of the hovered entry right of the window.
        EXPECT_GT(Differing(r.right + 70, r.bottom - 160, r.right + 130, r.bottom - 100, kBackground), 600) << W;
        // The confirm button below the window.
        EXPECT_FALSE(Near(Rgb((r.left + r.right) / 2, r.bottom + 30), kBackground, 20)) << W;
        kitcards::ReleaseCardWorld();
        Close();
    }
}

TEST_F(RoomWidgetsDisplay, GameModeFlip)
{
    Open(1280, 720);
    g_LocalRoomFlag = 1;
    g_GameMode = GameModeStandard;
    g_FrameDeltaMs = 10.0f;
    CQZAGameModeButton b;
    b.Load();
    b.SetPosition(400, 360);
    CQZAGameModeButton rest;
    rest.Load();
    rest.SetPosition(800, 360);
    g_PointerX = 400;
    g_PointerY = 360;
    SInputState input;
    input.leftButton = INPUT_PRESSED;
    b.Update(input);
    input.leftButton = INPUT_HELD;
    while (b.GetAnimationTime() < 100.0f)
        b.Update(input);
    ASSERT_EQ(1, b.GetFace());
    Clear();
    b.Draw();
    rest.Draw();
    Capture("100ms");
    Eng_EndScene();
    // Mid-flip the co-op face (red) is a narrow strip: 128 x 0.7 x 0.3 = 27 pixels across.
    const SPixel mid = At(400, 390);
    EXPECT_GT(int(mid.r), int(mid.b) + 40) << "the co-op face";
    EXPECT_TRUE(Near(Rgb(400 + 24, 360), kBackground, 12));
    EXPECT_TRUE(Near(Rgb(400 - 24, 360), kBackground, 12));
    // At rest the standard face (blue) is 90 pixels across, with its shadow below right.
    const SPixel calm = At(800, 330);
    EXPECT_GT(int(calm.b), int(calm.r) + 40) << "the standard face";
    EXPECT_FALSE(Near(Rgb(800 + 30, 360), kBackground, 20));
    g_LocalRoomFlag = 0;
    Close();
}

// The picker open over the backdrop: unit 100 hovered, grown and with its card beside it; the
// units not allowed greyed with their markers.
TEST_F(RoomWidgetsDisplay, UnitPicker)
{
    for (auto [W, H] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Open(W, H);
        QZAFileOp files;
        kitcards::MountArchives(files);
        kitcards::LoadCardWorld();
        g_UnitPickerCursor = Game_LoadRegistryTexture("qzaadd/CSelect");
        g_UnitPickerCursorLit = Game_LoadRegistryTexture("qzaadd/CSelect_a");
        ASSERT_NE(nullptr, g_UnitPickerCursor);
        Menu_BuildUnitPicker({100, 102, 20007}, false, nullptr, false);
        Menu_OpenUnitPicker();
        SUnitPicker& p = g_UnitPicker;
        int hovered = -1, locked = -1;
        for (int i = 0; i < int(p.entries.size()); ++i) {
            if (p.entries[size_t(i)].unitId == 100)
                hovered = i;
            if (p.entries[size_t(i)].unitId == 101)
                locked = i;
        }
        ASSERT_GE(hovered, 0);
        p.hovered = hovered;
        p.cardShown = true;
        p.entries[size_t(hovered)].halfSize = 44.0f;
        Clear();
        Menu_DrawUnitPicker();
        Capture(std::to_string(W));
        Eng_EndScene();
        int hx = 0, hy = 0, lx = 0, ly = 0;
        Menu_GetUnitPickerCentre(p.entries[size_t(hovered)], hx, hy);
        Menu_GetUnitPickerCentre(p.entries[size_t(locked)], lx, ly);
        // The veil darkens the backdrop.
        EXPECT_LT(Light(5, H - 5), 30);
        // The allowed face in colour (skin), the locked one grey.
        const auto warm = [this](int x0, int y0) {
            int n = 0;
            for (int y = y0 - 10; y < y0 + 10; ++y)
                for (int x = x0 - 10; x < x0 + 10; ++x)
                    n += int(At(x, y).r) > int(At(x, y).b) + 30;
            return n;
        };
        EXPECT_GT(warm(hx, hy), 60) << W;
        EXPECT_EQ(0, warm(lx, ly)) << W;
        EXPECT_GT(Light(lx, ly), 40) << W << " a face, not the veil";
        // The hovered face is the figure's own: its hair above the eyes, its dark eyes.
        const uint32_t hair = figureart::OwnHairColour(figureart::DesignForKey("zib").hairColour) & 0xFFFFFF;
        EXPECT_GT(60 * 40 - Differing(hx - 30, hy - 44, hx + 30, hy - 4, hair, 10), 20) << W << " hair";
        EXPECT_GE(40 * 24 - Differing(hx - 20, hy - 14, hx + 20, hy + 10, 0x2A2238, 12), 2) << W << " eyes";
        // The hovered icon has grown: its tile reaches 44 px along the turned diagonal.
        EXPECT_GT(Light(hx, hy - 40), 60) << W;
        // The card beside the icon.
        int cx = 0, cy = 0, count = 0;
        float k = 0.0f;
        Menu_PlaceUnitPickerCards(100, hx, hy, cx, cy, k, count);
        EXPECT_GT(Differing(cx - 60, cy - 60, cx + 60, cy + 60, Rgb(5, H - 5)), 4000) << W;
        g_UnitPickerCursor = g_UnitPickerCursorLit = nullptr;
        g_UnitPicker = SUnitPicker();
        kitcards::ReleaseCardWorld();
        Close();
    }
}

} // namespace
