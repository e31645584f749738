// Pets drawn from the kit's pictures on the null device: which pictures a pose loads and when,
// the layers a draw sends with their shader constants and blending, the source windows, the
// display slots and what a release keeps.
#include <algorithm>
#include <cstring>
#include <vector>

#include "database/pet_table.h"
#include "platform/d3dx/d3dx_shader.h"
#include "shell/base/frame_globals.h"
#include "shell/save_data.h"
#include "shop/pet_graphics.h"
#include "tests/database/figure_fixture.h"

namespace {

// Adds the pet pictures and a clean pet selection to the figure fixture, and gives the tests a way
// to draw one slot and get back the draw calls it sent.
class PetDrawing : public FigureTest {
protected:
    void SetUp() override
    {
        FigureTest::SetUp();
        QZAFileOp files;
        files.Mount(testsupport::GameDir() + "/data/pets.pak", "pets", false);
        // A fatal failure here keeps the test body from running, which matters because Constant
        // and the layer test use the shader without checking it.
        ASSERT_NE(g_PetShader, nullptr);
        // A release keeps the pictures of the saved pet, so a selection left by an earlier test
        // would change the texture counts.
        g_SaveData.SelectedPet = -1;
    }
    void TearDown() override
    {
        // Pet graphics go before the base fixture is torn down, the reverse of the set-up order.
        Shop_ReleasePetGraphics(1);
        FigureTest::TearDown();
    }
    // Logs just this one draw, into a 256 by 256 rectangle with an opaque mid-grey colour, and
    // copies the records out before the log is stopped.
    std::vector<SDrawRecord> DrawSlot(int32_t slot, int32_t pose, int blend = 1)
    {
        D3D9_StartDrawLog(g_Device);
        Shop_DrawPetInRect({10, 20, 266, 276}, slot, pose, 0xFF808080u, blend);
        std::vector<SDrawRecord> draws;
        D3D9_GetDrawLog(g_Device, draws);
        D3D9_StopDrawLog(g_Device);
        return draws;
    }
    static float Constant(const SDrawRecord& d, const char* name, int component = 0)
    {
        const SShaderConstant* c = D3D9_FindShaderConstant(g_PetShader->GetConstantTable()->GetLayout(), name);
        // Registers hold four floats, so register 2, component 3 is at index 11. A name the shader
        // lacks gives -1, which none of the expected values equals.
        return c ? d.pixelConstants[c->firstRegister * 4 + component] : -1.0f;
    }
    static IDirect3DTexture9* Device(const CTexture* t) { return t ? t->GetDeviceTexture() : nullptr; }
};

TEST_F(PetDrawing, APoseLoadsItsPicturesOnceAndTheBarrelsFuseSteps)
{
    // Counts are compared with this starting point, because the list may already hold textures
    // from the base fixture.
    const uint32_t before = g_TextureList.count;
    Shop_AttachPetGraphics(kPetSlotLocal, 100);
    DrawSlot(kPetSlotLocal, 0);
    // Two bases, one shade and three line pictures of the barrel's pose 0, all loaded.
    EXPECT_EQ(g_TextureList.count, before + 6);
    const SPetTextureSet* set = Shop_GetPetTextureSet(4, 0);
    ASSERT_TRUE(set->loaded);
    for (const auto* group : {&set->bases, &set->shades, &set->lines})
        for (CTexture* t : *group)
            EXPECT_TRUE(Loaded(t));
    EXPECT_EQ(set->bases.size() + set->shades.size() + set->lines.size(), 6u);
    DrawSlot(kPetSlotLocal, 0);
    // Pets 100 and 98 both use picture set 4, so the second one adds no texture.
    Shop_AttachPetGraphics(kPetSlotScratch, 98); // another colour shares the pictures
    DrawSlot(kPetSlotScratch, 0);
    EXPECT_EQ(g_TextureList.count, before + 6);

    // The line layer is animated over the three line pictures, a picture every 10 updates.
    const SPetLayer& fuse = Shop_GetPetRecord(100).layers[0].back();
    ASSERT_EQ(fuse.frames.size(), 3u);
    // The picture is counter / 10, wrapped at three: 9 still gives 0, 29 gives 2, and 30 gives 3,
    // which wraps to 0. The steps sit on both sides of a change.
    const struct {
        int32_t counter, frame;
    } steps[] = {{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 0}};
    for (const auto& s : steps) {
        g_UpdateCounter = s.counter;
        const auto draws = DrawSlot(kPetSlotLocal, 0);
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.back().textures[0], Device(set->lines[size_t(s.frame)])) << s.counter;
    }
    // The counter is a global, so it is put back for whatever runs next.
    g_UpdateCounter = 0;
}

TEST_F(PetDrawing, LayersCarryTheirColourTheShadersConstantsAndMultiplyBlending)
{
    Shop_AttachPetGraphics(kPetSlotLocal, 8);
    const auto draws = DrawSlot(kPetSlotLocal, 0, 1);
    // b0, b1, s0, s1 multiplied, l0.
    ASSERT_EQ(draws.size(), 5u);
    // The shade layers alone are multiplied. With the source colour as destination factor, white
    // leaves the picture beneath unchanged, which is why they also need alphaToWhite at 1.
    const bool multiply[5] = {false, false, true, true, false};
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].pixelShader, g_PetShader->GetDeviceShader()) << i;
        EXPECT_FLOAT_EQ(Constant(draws[i], "alphaToWhite"), multiply[i] ? 1.0f : 0.0f) << i;
        // 0x80 is 128, about 0.502 as a shader constant, and the 0xFF alpha becomes 1.
        EXPECT_NEAR(Constant(draws[i], "color", 0), 128.0f / 255.0f, 1e-6) << "the caller's colour";
        EXPECT_FLOAT_EQ(Constant(draws[i], "color", 3), 1.0f);
        EXPECT_EQ(draws[i].destBlend == D3DBLEND_SRCCOLOR, multiply[i]) << i;
    }
}

TEST_F(PetDrawing, PosesWrapSlotsDetachAndKind48DrawsNothing)
{
    Shop_AttachPetGraphics(kPetSlotLocal, 8);
    const auto pose7 = DrawSlot(kPetSlotLocal, 7);
    ASSERT_FALSE(pose7.empty());
    EXPECT_EQ(pose7[0].textures[0], Device(Shop_GetPetTextureSet(2, 1)->bases[0])) << "pose 7 is pose 1";

    Shop_AttachPetGraphics(kPetSlotLocal, 283);
    EXPECT_TRUE(DrawSlot(kPetSlotLocal, 0).empty());
    // The loaded flag says that loading was done, not that pictures were found: this set is marked
    // loaded and has no bases.
    EXPECT_TRUE(Shop_GetPetTextureSet(48, 0)->loaded);
    EXPECT_TRUE(Shop_GetPetTextureSet(48, 0)->bases.empty());

    // Numbers that name no drawable pet empty the slot instead of leaving the previous pet in it.
    for (int32_t none : {287, -1, 300, 8006}) {
        Shop_AttachPetGraphics(kPetSlotLocal, none);
        EXPECT_EQ(Shop_GetPetInSlot(kPetSlotLocal), -1) << none;
        EXPECT_FALSE(Shop_IsPetFloating(kPetSlotLocal));
        EXPECT_TRUE(DrawSlot(kPetSlotLocal, 0).empty());
    }
    Shop_AttachPetGraphics(kPetSlotLocal, 100);
    EXPECT_TRUE(Shop_IsPetFloating(kPetSlotLocal));
}

TEST_F(PetDrawing, TheDefaultPetsSourceWindowIsShiftedByItsOffset)
{
    Shop_AttachPetGraphics(kPetSlotLocal, 0);
    const auto draws = DrawSlot(kPetSlotLocal, 0);
    ASSERT_EQ(draws.size(), 1u);
    // The quad's texture coordinates: u from -25/256 (a little outside, clamped) to 231/256.
    float u0 = 2.0f, u1 = -2.0f;
    // u is the first of the last two floats in a vertex, hence stride - 8. The bounds start at 2
    // and -2, outside the expected range, so the first vertex replaces both.
    for (uint32_t v = 0; v < draws[0].vertexCount; ++v) {
        float u;
        std::memcpy(&u, draws[0].bytes.data() + v * draws[0].stride + draws[0].stride - 8, sizeof u);
        u0 = std::min(u0, u), u1 = std::max(u1, u);
    }
    EXPECT_NEAR(u0, -25.0f / 256.0f, 0.01f);
    // 231 + 25 is 256, so the window keeps its full width and is only moved.
    EXPECT_NEAR(u1, 231.0f / 256.0f, 0.01f);
}

TEST_F(PetDrawing, AReleaseKeepsTheSavedPetsKindAndLayers)
{
    // Pets 40 and 41 share picture set 5, while pet 8 uses set 2. That separates what is kept for
    // a set from what is kept for a single pet.
    for (int32_t pet : {40, 41, 8})
        Shop_AttachPetGraphics(kPetSlotScratch, pet), DrawSlot(kPetSlotScratch, 0);
    g_SaveData.SelectedPet = 40;
    const uint32_t loaded = g_TextureList.count;
    Shop_ReleasePetGraphics(0);
    EXPECT_EQ(Shop_GetPetInSlot(kPetSlotScratch), -1) << "every slot detached";
    EXPECT_TRUE(Shop_GetPetTextureSet(5, 0)->loaded);
    EXPECT_FALSE(Shop_GetPetRecord(40).layers[0].empty());
    // Pet 41 loses its layers although its pictures stay loaded for pet 40: layers are kept for
    // the saved pet alone, pictures for its whole kind.
    EXPECT_TRUE(Shop_GetPetRecord(41).layers[0].empty());
    EXPECT_FALSE(Shop_GetPetTextureSet(2, 0)->loaded);
    EXPECT_EQ(g_TextureList.count, loaded - 5) << "the wren's five pictures freed";
}

} // namespace
