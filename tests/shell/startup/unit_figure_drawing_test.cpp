// Drawing unit figures, seen through the null device's draw log.
#include <cstring>
#include <vector>

#include "database/unit_figure_drawing.h"
#include "frontend/look_editor.h"
#include "shop/pet_graphics.h"
#include "platform/d3dx/d3dx_shader.h"
#include "frontend/room_state.h"
#include "shell/game_globals.h"
#include "shell/base/frame_globals.h"
#include "shell/save_data.h"
#include "shop/pet_ownership.h"
#include "tests/database/figure_fixture.h"

namespace {

class FigureDrawing : public FigureTest {
protected:
    void SetUp() override
    {
        FigureTest::SetUp();
        g_Game.sceneId = 0;
        g_Room.state = 0;
        g_LookEditor.petId = -1;
        g_SaveData.SelectedPet = -1;
        g_PetDrawCount = 0;
    }
    void TearDown() override
    {
        Db_ReleaseUnitGraphics(set);
        FigureTest::TearDown();
    }

    void Load(int32_t unit, SUnitLook look)
    {
        ASSERT_TRUE(Db_LoadUnitGraphics(set, true, unit, false, look));
    }
    std::vector<SDrawRecord> Draw(int32_t unit, int32_t pose, bool pet = false, uint32_t colour = 0xFF80FF40u,
                                  float depth = 1000.0f)
    {
        D3D9_StartDrawLog(g_Device);
        Menu_DrawUnitGraphic({0, 0, 255, 255}, {10, 20, 266, 276}, set, pose, unit, colour, 1, pet, depth);
        std::vector<SDrawRecord> draws;
        D3D9_GetDrawLog(g_Device, draws);
        return draws;
    }
    static IDirect3DTexture9* Device(const CTexture* t) { return t ? t->GetDeviceTexture() : nullptr; }
    static float Z(const SDrawRecord& d)
    {
        float z;
        std::memcpy(&z, d.bytes.data() + 8, sizeof z);
        return z;
    }
    // Register values of a constant of the shader as the draw saw them.
    static const float* Constant(const SDrawRecord& d, CPixelShader* shader, const char* name)
    {
        const SShaderConstant* c = D3D9_FindShaderConstant(shader->GetConstantTable()->GetLayout(), name);
        return c ? d.pixelConstants + c->firstRegister * 4 : nullptr;
    }

    SUnitGraphics set;
};

TEST_F(FigureDrawing, BodyHairAndHatInOrder)
{
    ASSERT_GE(g_DeviceCaps.maxSimultaneousTextures, uint32_t(kHairShaderStages));
    Load(100, {0, 5, 10, 0, 0});
    const auto draws = Draw(100, 2);
    ASSERT_EQ(draws.size(), 3u);
    const SDrawRecord &body = draws[0], &hair = draws[1], &hat = draws[2];

    EXPECT_EQ(body.textures[0], Device(set.bodyTextures[2]));
    EXPECT_EQ(body.textures[1], Device(set.bodyMasks[2]));
    EXPECT_EQ(body.pixelShader, g_BodyShader->GetDeviceShader());
    EXPECT_FLOAT_EQ(Constant(body, g_BodyShader, "useMask1")[0], 1.0f);
    const float* colour = Constant(body, g_BodyShader, "vertexColor");
    EXPECT_FLOAT_EQ(colour[0], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
    EXPECT_FLOAT_EQ(colour[2], 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
    EXPECT_FLOAT_EQ(Z(body), 1000.0f / 65536.0f);

    // The hair: h, s and m layers on stages 1 to 3, the masks on 4 and 5.
    EXPECT_EQ(hair.pixelShader, g_HairShader->GetDeviceShader());
    EXPECT_EQ(hair.textures[0], Device(set.hair.baseLayers[2]));
    EXPECT_EQ(hair.textures[1], Device(set.hair.hLayers[2]));
    EXPECT_EQ(hair.textures[2], Device(set.hair.sLayers[2]));
    EXPECT_EQ(hair.textures[3], Device(set.hair.mLayers[2]));
    EXPECT_EQ(hair.textures[4], Device(set.hair.masksA[2]));
    EXPECT_NE(hair.textures[4], nullptr);
    EXPECT_EQ(hair.textures[5], nullptr);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "useMask1")[0], 1.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "useMask2")[0], 0.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "useGradient")[0], 1.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "useTextureColor")[0], 0.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "baseColor")[0], 0x7F / 255.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "secondColor")[0], 0xC2 / 255.0f);
    EXPECT_FLOAT_EQ(Constant(hair, g_HairShader, "shadowColor")[3], 0x64 / 255.0f);
    EXPECT_FLOAT_EQ(Z(hair), 1000.0f / 65536.0f);

    // The hat at depth 0; hat 10 has no mask of its own.
    EXPECT_EQ(hat.textures[0], Device(set.hatTextures[2]));
    EXPECT_EQ(hat.textures[1], nullptr);
    EXPECT_FLOAT_EQ(Constant(hat, g_BodyShader, "useMask1")[0], 0.0f);
    EXPECT_FLOAT_EQ(Z(hat), 0.0f);

    // The hair drawer unbound its stages before the hat was drawn.
    for (int stage = 2; stage <= 5; ++stage)
        EXPECT_EQ(hat.textures[stage], nullptr) << stage;
}

TEST_F(FigureDrawing, LayerPosesAndSkippedLayers)
{
    // Pose 8 of a six-pose unit: no body (its slot is empty), hair and hat of pose 2.
    Load(100, {0, 0, 0, 0, 0});
    auto draws = Draw(100, 8);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].textures[0], Device(set.hair.baseLayers[2]));
    EXPECT_EQ(draws[1].textures[0], Device(set.hatTextures[2]));

    // Pose 12 of a six-pose unit has no body but its hair slot 6 (the hat slot 6 is empty), and
    // the pet still goes beside it; a pose whose layer pose is no slot draws no layer at all.
    g_Game.sceneId = 2;
    g_SaveData.SelectedPet = 12;
    draws = Draw(100, 12, true);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].textures[0], Device(set.hair.baseLayers[6]));
    EXPECT_EQ(g_PetDrawCount, 1);
    EXPECT_EQ(g_LastPetDraw.pose, 12);
    for (int32_t pose : {18, -1})
        EXPECT_TRUE(Draw(100, pose).empty()) << pose;
    Db_ReleaseUnitGraphics(set);

    // A twelve-pose unit keeps its pose for every layer.
    Load(20016, {0, 0, 1, 0, 0});
    draws = Draw(20016, 8);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].textures[0], Device(set.hair.baseLayers[8]));
    EXPECT_EQ(draws[2].textures[0], Device(set.hatTextures[8]));
    Db_ReleaseUnitGraphics(set);

    // Unit 20035 draws its hair and hat only.
    Load(20035, {0, 0, 1, 0, 0});
    draws = Draw(20035, 1);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].pixelShader, g_HairShader->GetDeviceShader());
    Db_ReleaseUnitGraphics(set);

    // Without the body shader neither body nor hat is drawn; the hair still is.
    Load(100, {0, 0, 0, 0, 0});
    CPixelShader* body = g_BodyShader;
    g_BodyShader = nullptr;
    draws = Draw(100, 1);
    g_BodyShader = body;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].textures[0], Device(set.hair.baseLayers[1]));
}

TEST_F(FigureDrawing, ThePetWhereTheScreenAllowsIt)
{
    Load(100, {0, -1, -1, 0, 0});
    struct Case {
        const char* what;
        int32_t scene, roomState, editorPet, savedPet, unit;
        bool flag;
        int expectedPet; // -1: no pet drawn
    };
    const Case cases[] = {
        {"main menu", 2, 0, -1, 12, 100, true, 12},
        {"flag off", 2, 0, -1, 12, 100, false, -1},
        {"no pet", 2, 0, 5, -1, 100, true, -1},
        {"pet not owned", 2, 0, -1, 287, 100, true, -1},
        {"shop", 6, 0, -1, 12, 100, true, -1},
        {"results", 11, 0, -1, 12, 100, true, -1},
        {"match", 12, 0, -1, 12, 100, true, -1},
        {"room: the editor's pet", 7, 100, 30, 12, 100, true, 30},
        {"room from sub-state 900", 7, 900, 30, 12, 100, true, -1},
        {"unit 20034", 2, 0, -1, 12, 20034, true, -1},
    };
    for (const Case& c : cases) {
        g_Game.sceneId = c.scene;
        g_Room.state = c.roomState;
        g_LookEditor.petId = c.editorPet;
        g_SaveData.SelectedPet = c.savedPet;
        g_PetDrawCount = 0;
        Shop_AttachPetGraphics(-2, -1);
        Draw(c.unit, 0, c.flag);
        EXPECT_EQ(g_PetDrawCount, c.expectedPet == -1 ? 0 : 1) << c.what;
        if (c.expectedPet != -1) {
            EXPECT_EQ(Shop_GetPetInSlot(-2), c.expectedPet) << c.what;
            EXPECT_EQ(g_LastPetDraw.slot, -2);
            EXPECT_EQ(g_LastPetDraw.destination.y0, 25) << c.what; // 5 below the figure's top
            EXPECT_EQ(g_LastPetDraw.destination.y1, 281) << c.what;
            EXPECT_EQ(g_LastPetDraw.depth, 0.0f);
        }
    }

    // A floating pet bobs by up to 3 pixels: sin(16 × 0.1) × 3 truncates to 2.
    g_Game.sceneId = 2;
    g_SaveData.SelectedPet = 97; // a barrel: it floats
    g_UpdateCounter = 16;
    Draw(100, 9, true);
    EXPECT_EQ(g_LastPetDraw.destination.y0, 20 - 2 + 5);
    EXPECT_EQ(g_LastPetDraw.pose, 9); // the figure's pose, not the layer pose
}

} // namespace
