// Pets on the OpenGL device with the kit's pictures and the pet shader, at 1280 x 720 and
// 800 x 600: a row of pets on white (a base shape of pet 8 shows its tint; the multiplied shades
// leave the white around the pets as it is), the pet panel with a page of pets and the panel in
// its exchange mode. Frames go to build/frames/Sizes_PetDisplay.<test>_<width>.png.
#include <algorithm>
#include <vector>

#include "database/pet_table.h"
#include "database/unit_figure_drawing.h"
#include "database/unit_graphics.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/pet_select_panel.h"
#include "tests/frontend/display/frontend_display_fixture.h"

namespace {

struct SSize {
    int w, h;
};

class PetDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/pets.pak", "pets", false);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/shop.pak", "shop", false);
        ASSERT_NE(g_PetShader, nullptr);
        Shop_GetSteamInventory().Reset();
        g_SaveData = SSaveData();
        g_SaveData.SelectedPet = -1;
        Shop_RefreshPets();
    }
    void TearDown() override
    {
        Shop_GetPetSelectPanel().Close();
        Shop_ReleasePetGraphics(1);
        Shop_GetSteamInventory().Reset();
        Close();
    }
    // The inventory holds these definitions, each in its own stack.
    static void Hold(const std::vector<std::pair<int32_t, uint32_t>>& defs)
    {
        CSteamInventory& inventory = Shop_GetSteamInventory();
        inventory.items.clear();
        uint64_t instance = 1;
        for (const auto& [def, quantity] : defs)
            inventory.items.push_back({def, quantity, instance++});
        inventory.loaded = true;
        inventory.available = true;
    }
    void DrawPanel(bool exchange)
    {
        const int W = GetParam().w, H = GetParam().h;
        BeginClearFrame(0x5878A0);
        CPetSelectPanel& panel = Shop_GetPetSelectPanel();
        panel.Open(int(float(W) * 0.5f - 307.5f), H / 2 - 160, exchange);
        ASSERT_TRUE(panel.IsOpen());
        panel.Draw();
        Eng_EndScene();
        Capture();
    }
};

TEST_P(PetDisplay, PetRow)
{
    const int W = GetParam().w;
    BeginClearFrame(0xFFFFFF);
    const int32_t pets[] = {0, 1, 8, 56, 97, 139, 150, 8000};
    const int step = (W - 40) / 8;
    for (int i = 0; i < 8; ++i) {
        // The pictures' creature sits around the icon area: shift it into the column.
        const SPetKind* kind = Db_GetPetKindRow(Shop_GetPetKind(pets[i]));
        const int left = 20 + step * i - (kind->iconX + 26) + step / 2;
        Shop_DrawPetByIdInRect(pets[i], {left, 40, left + 256, 296}, 0, 0xFFFFFFFFu, 1);
    }
    Eng_EndScene();
    Capture();
    // Pet 8 (third column): a point of its body's base shape only, at (-14, 10) from the creature's
    // centre (pose 0 widens by 1.04 and lowers by 0.96), shows its first tint 0xFAEFDC.
    const SPetKind* wren = Db_GetPetKindRow(2);
    const int left = 20 + step * 2 - (wren->iconX + 26) + step / 2;
    const float tx = float(wren->iconX + 26) - 14.0f * 1.04f, ty = float(wren->iconY + 26) + 10.0f * 0.96f;
    // The wren's pictures are drawn 3 texels lower (its picture offset).
    const int x = left + int(tx * 256.0f / 255.0f), y = 40 + int((ty + 3.0f) * 256.0f / 255.0f);
    EXPECT_TRUE(Near(Rgb(x, y), 0xFAEFDC, 6)) << std::hex << Rgb(x, y);
    // Above the creatures every layer's quad (the shades' too) has left the white untouched.
    for (int col = 0; col < 8; ++col)
        EXPECT_TRUE(Near(Rgb(20 + step * col + step / 2, 44), 0xFFFFFF, 1)) << col;
}

TEST_P(PetDisplay, PetPanel)
{
    std::vector<std::pair<int32_t, uint32_t>> defs;
    for (int32_t def : {1, 7, 13, 19, 25, 31, 61, 67, 73, 97, 103, 133, 151, 187, 199})
        defs.push_back({def, def == 7 ? 3u : 1u});
    defs.push_back({8036, 1});
    Hold(defs);
    g_SaveData.SelectedPet = 43;
    DrawPanel(false);
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    EXPECT_EQ(panel.GetPageCount(), 2);
    // The sixteen cells stand in four rows of four, each a little frame over the window box.
    float xs[16], ys[16];
    for (int i = 0; i < 16; ++i) {
        float z = 0;
        panel.entries[size_t(i)]->button.GetDrawPosition(xs[i], ys[i], z);
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(xs[i], xs[i % 4]) << i;
        EXPECT_FLOAT_EQ(ys[i], ys[(i / 4) * 4]) << i;
        if (i % 4) {
            EXPECT_GT(xs[i], xs[i - 1]);
        }
        if (i >= 4) {
            EXPECT_GT(ys[i], ys[i - 4]);
        }
        EXPECT_FALSE(Near(Rgb(int(xs[i]), int(ys[i]) + 14), 0x5878A0, 8)) << "cell " << i;
    }
}

TEST_P(PetDisplay, PetExchange)
{
    Hold({{1, 2}, {13, 3}, {49, 1}, {107, 2}});
    DrawPanel(true);
    std::vector<int32_t> listed = Shop_GetPetSelectPanel().pets;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int32_t>{37, 49, 143}));
}

TEST_P(PetDisplay, MenuPet)
{
    // The main menu's figure with the saved pet beside its feet, as the figure drawing adds it.
    const int W = GetParam().w, H = GetParam().h;
    SUnitGraphics set;
    SUnitLook look{0, 0, 0, 0, 0};
    ASSERT_TRUE(Db_LoadUnitGraphics(set, true, 100, false, look));
    g_Game.sceneId = 5;
    g_SaveData.SelectedPet = 97;
    BeginClearFrame(0xE8E0D0);
    const int left = W / 2 - 128, top = H / 2 - 128;
    Menu_DrawUnitGraphic({0, 0, 255, 255}, {left, top, left + 256, top + 256}, set, 0, 100, 0xFFFFFFFFu, BLEND_ALPHA,
                         true, 0.0f);
    Eng_EndScene();
    Capture();
    Db_ReleaseUnitGraphics(set);
    g_Game.sceneId = 0;
    EXPECT_EQ(Shop_GetPetInSlot(kPetSlotLocal), 97);
    // The barrel's body around its icon area's centre (drawn 5 px lower, bobbing by up to 3 px).
    const SPetKind* barrel = Db_GetPetKindRow(4);
    const int x = left + barrel->iconX + 26, y = top + barrel->iconY + 26 + 5;
    EXPECT_FALSE(Near(Rgb(x, y), 0xE8E0D0, 10)) << std::hex << Rgb(x, y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
