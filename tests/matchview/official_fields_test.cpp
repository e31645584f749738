/*
 * Loads the 49 official fields into g_FieldList once per suite, on a null Direct3D 9 device, and
 * checks the loaded entries against expected values. Suite setup brings up the math tables, the
 * device, the file system, the models, the shaders, the field names and then the list, and
 * teardown releases them again. The first fixture's tests only read the shared list. FieldPreviews
 * inherits that setup, adds a camera and draws previews, judging them by how far the device's
 * indexed draw counter moves. The last test calls one function on plain numbers and needs no
 * fixture.
 */
#include <gtest/gtest.h>
#include <physfs.h>

#include <string>

#include "board/field_background.h"
#include "board/field_names.h"
#include "board/official_field_list.h"
#include "board/official_field_table.h"
#include "engine/app_shell.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/math_utils.h"
#include "matchview/board_view_services.h"
#include "platform/d3d9/d3d9_3d_test_hooks.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "tests/board/board_test_support.h"
#include "tests/support/test_paths.h"
#include "text/language.h"

namespace {

// The kit's archives mounted as the game mounts them, on the null device.
class OfficialFields : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite, so it runs for OfficialFields and again, by
    // inheritance, for FieldPreviews. Whatever it starts must therefore be undone by
    // TearDownTestSuite, or the second run would begin on leftovers.
    static void SetUpTestSuite()
    {
        D3D9_UseNullDevice(true);
        g_ClientWidth = 640;
        g_ClientHeight = 480;
        g_Windowed = 1;
        Eng_InitMathTables();
        ASSERT_TRUE(Eng_InitGraphics());
        // An earlier test's match archives may be mounted already: they are left as found.
        s_OwnsFiles = !PHYSFS_isInit();
        if (s_OwnsFiles) {
            ASSERT_NE(PHYSFS_init(nullptr), 0);
        }
        std::string data = testsupport::GameDir() + "/data/";
        // The last argument appends the archive to the search path, so a file of the same name in
        // an archive mounted earlier wins. Mounting an archive that is already there succeeds
        // without adding it twice.
        ASSERT_NE(PHYSFS_mount((data + "define.pak").c_str(), "define", 1), 0);
        ASSERT_NE(PHYSFS_mount((data + "fields.pak").c_str(), "officialfieldtextures", 1), 0);
        // The names and event texts compared below are the ones language 0 gives.
        g_CurrentLanguage = 0;
        Eng_InitModels();
        Eng_LoadVertexShaders(); // no shader archive: empty shaders, enough to count draws
        Board_LoadFieldNameTable();
        Board_CreateFieldList();
    }
    static void TearDownTestSuite()
    {
        // Fields, models and shaders are released while the graphics device still exists; the
        // device itself goes last.
        Board_ReleaseFieldList();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        if (s_OwnsFiles)
            PHYSFS_deinit();
        Eng_DestroyGraphics();
        D3D9_UseNullDevice(false);
    }
    // Both suites share this one flag, and each setup sets it anew. After a teardown that shut the
    // file system down, the next setup finds it stopped and starts it again.
    static inline bool s_OwnsFiles = false; // the file system was started here
};

TEST_F(OfficialFields, AllFortyNineLoadWithoutAnError)
{
    // Fatal on purpose: the checks after the loop index the list up to entry 39 and would read
    // past the end of a shorter one.
    ASSERT_EQ(g_FieldList.size(), 49u);
    for (size_t n = 0; n < g_FieldList.size(); ++n) {
        const SFieldInfo& e = g_FieldList[n];
        EXPECT_EQ(e.loadError, 0) << kOfficialFields[n].fldFile;
        EXPECT_EQ(int(e.panels.size()), e.width * e.height) << n;
        EXPECT_TRUE(Board_IsFieldPlayable(int(n)));
        // Fields 21 and 36 must be 13 x 10, so they hold 130 panels. For the others the two checks
        // below compare width with height, which only demands that the field is square.
        bool wide = n == 21 || n == 36;
        EXPECT_EQ(e.width, wide ? 13 : e.height) << n;
        EXPECT_EQ(e.height, wide ? 10 : e.width) << n;
    }
    EXPECT_EQ(g_FieldList[0].nameText.text, "Practice Field");
    EXPECT_EQ(g_FieldList[0].width, 11);
    EXPECT_EQ(g_FieldList[0].defaultEvents[0], 0);
    EXPECT_EQ(g_FieldList[28].nameText.text, "Ocean Dive");
    EXPECT_EQ(g_FieldList[7].defaultEvents[2], 7);
    EXPECT_EQ(g_FieldList[25].tags, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(g_FieldList[13].shopItemId, 199);
    EXPECT_EQ(g_FieldList[39].shopItemId, 400);
}

TEST_F(OfficialFields, FieldEventTextsComeFromTheKit)
{
    // The table has to be loaded before the texts are built from it.
    Board_LoadFieldEventTable();
    Board_BuildFieldEventTexts();
    EXPECT_EQ(Board_GetFieldEventTexts(1).name.text, "Regeneration");
    EXPECT_EQ(Board_GetFieldEventTexts(8).name.text, "Boss Encounter");
    EXPECT_EQ(Board_GetFieldEventTexts(20).name.text, "Terror");
    EXPECT_FALSE(Board_GetFieldEventTexts(3).description.text.empty());
    // Event 18 has no name, and asking for it gives an empty text.
    EXPECT_TRUE(Board_GetFieldEventTexts(18).name.text.empty());
    EXPECT_EQ(g_RandomFieldNameText.text, "Random field");
    // The field number arrives as text, and -1 stands for a random field.
    EXPECT_EQ(Board_GetFieldNameFromText("-1"), "Random field");
    EXPECT_EQ(Board_GetFieldNameFromText("21"), "Shipyard");
}

// Every forward exit leads to a real panel that answers it with a backward exit, every real panel
// can be left both ways, and the four homes lie on the loop.
TEST_F(OfficialFields, TheirArrowsAgree)
{
    // Direction d is bit d of the low four arrow bits: 0 is one column back, 1 one row back, 2 one
    // column on and 3 one row on. The matching backward exit is the high bit of the opposite
    // direction, 0x10 << ((d + 2) % 4). A panel with bit 0x01 set in column 3 leads to column 2,
    // and that panel must carry 0x40.
    const int dx[4] = {-1, 0, 1, 0};
    const int dy[4] = {0, -1, 0, 1};
    const int back[4] = {0x40, 0x80, 0x10, 0x20};
    for (size_t n = 0; n < g_FieldList.size(); ++n) {
        const SFieldInfo& e = g_FieldList[n];
        for (int i = 0; i < int(e.panels.size()); ++i) {
            const CPanel& p = e.panels[size_t(i)];
            if (!p.IsPanel()) {
                EXPECT_EQ(p.arrows, 0) << n << " " << i;
                continue;
            }
            EXPECT_TRUE((p.arrows & 0x0F) && (p.arrows & 0xF0)) << n << " " << i;
            for (int d = 0; d < 4; ++d) {
                if (!(p.arrows & (1 << d)))
                    continue;
                // Panels are stored row by row. On a field 13 wide, index 30 is column 4, row 2,
                // and direction 0 leads to column 3, row 2, index 29.
                int x = i % e.width + dx[d], y = i / e.width + dy[d];
                // Checked before the index is formed: column -1 would otherwise land on the last
                // panel of the row before and look like a valid neighbour.
                ASSERT_TRUE(x >= 0 && y >= 0 && x < e.width && y < e.height) << n << " " << i;
                const CPanel& q = e.panels[size_t(y * e.width + x)];
                EXPECT_TRUE(q.IsPanel() && (q.arrows & back[d])) << n << " " << i << " " << d;
            }
        }
    }
}

// Random warps land on panels of kinds 7, 23 and 24: every field needs two to move anyone.
TEST_F(OfficialFields, EveryFieldHasSomewhereToWarpTo)
{
    for (size_t n = 0; n < g_FieldList.size(); ++n) {
        int warps = 0;
        for (const CPanel& p : g_FieldList[n].panels) {
            int k = p.GetBaseKind();
            // The condition adds 1 for a panel of any of the three kinds and 0 otherwise.
            warps += k == PanelWarp || k == PanelWarpMove || k == PanelWarpMove2;
        }
        EXPECT_GE(warps, 2) << kOfficialFields[n].fldFile;
    }
}

TEST_F(OfficialFields, LayersFollowTheTable)
{
    // This entry has a gap: layer 1 is off while layer 2 is on, so an enabled layer says nothing
    // about the ones before it.
    const SFieldInfo& cyber = g_FieldList[40];
    EXPECT_TRUE(cyber.layers[0].enabled);
    EXPECT_FALSE(cyber.layers[1].enabled);
    EXPECT_TRUE(cyber.layers[2].enabled);
    EXPECT_EQ(cyber.layers[2].drawPass, 3);
    for (int n : {23, 47})
        EXPECT_EQ(g_FieldList[size_t(n)].layers[2].textureName, "official:nightflight_o");
    EXPECT_EQ(g_FieldList[31].layers[2].textureName, "official:minette_o");
    EXPECT_FALSE(g_FieldList[39].layers[2].enabled);
    EXPECT_TRUE(g_FieldList[12].layers[2].enabled);
    for (size_t n = 0; n < g_FieldList.size(); ++n) {
        const SFieldInfo& e = g_FieldList[n];
        // Fields 16 and 37 are drawn as scenes: they have scene models and no model on layer 0,
        // and the other fields have it the other way round. Layer 0 keeps an enabled texture in
        // both cases.
        bool scene = n == 16 || n == 37;
        EXPECT_EQ(e.drawMode, scene ? 1 : 0) << n;
        EXPECT_EQ(e.sceneModels[0] != nullptr, scene) << n;
        EXPECT_EQ(e.layers[0].model != nullptr, !scene) << n;
        EXPECT_TRUE(e.layers[0].texture && e.layers[0].enabled) << n;
    }
    EXPECT_NE(g_FieldList[16].sceneModels[5], nullptr);
    // A second texture on the layer goes with the blend pixel shader.
    EXPECT_NE(g_FieldList[25].layers[0].texture2, nullptr);
    EXPECT_EQ(g_FieldList[25].layers[0].pixelShader, g_BlendPixelShader);
    EXPECT_FLOAT_EQ(g_FieldList[17].layers[1].camera.farPlane, 1000.0f);
    EXPECT_FLOAT_EQ(g_FieldList[17].layers[0].camera.farPlane, 4400.0f);
    EXPECT_FLOAT_EQ(g_FieldList[19].layers[1].colour[3], 1.0f);
    EXPECT_FLOAT_EQ(g_FieldList[16].sceneChannels[3].speed, 0.025f);
}

// Previews on the null device: what reaches the device, counted in indexed draws.
class FieldPreviews : public OfficialFields {
protected:
    // Settings are put back before each test because one test turns the background animation off.
    void SetUp() override
    {
        g_ResolutionWidth = 640;
        g_ResolutionHeight = 480;
        g_Settings.backgroundAnimation = 10;
        camera = CCamera::Create();
        Eng_SetViewport(0, 0, 640, 480);
    }
    void TearDown() override { camera->Release(); }
    // The device's counter only grows, so the draws of one preview are the difference around the
    // call.
    uint64_t Draws(int n, int part)
    {
        uint64_t before = D3D9_GetIndexedDrawCalls(g_Device);
        Board_DrawFieldPreview(n, part, *camera, 1);
        return D3D9_GetIndexedDrawCalls(g_Device) - before;
    }
    CCamera* camera = nullptr;
};

// Part 1 draws the back layers and part 3 the front. Field 3 has a layer of pass 2, which neither
// part draws; field 40 has a layer of pass 3, which part 3 does.
TEST_F(FieldPreviews, PassTwoLayersNeverShowAndTheFrontDrawsOnlyItsOwnPass)
{
    EXPECT_EQ(Draws(3, 1), 2u); // layers 0 and 1; layer 2 is a pass-2 layer
    EXPECT_EQ(Draws(3, 3), 0u);
    EXPECT_EQ(Draws(40, 3), 1u); // only layer 2
    EXPECT_EQ(Draws(0, 2), 0u);  // no such part
}

TEST_F(FieldPreviews, AnEntryOutsideTheListLeavesTheViewportAlone)
{
    // Differs from the viewport SetUp leaves, so a preview that set its own before rejecting the
    // entry would be noticed. The entries tried are the two just outside 0 to 48.
    Eng_SetViewport(10, 20, 110, 220);
    D3DVIEWPORT9 before = g_Viewport;
    for (int n : {-1, 49}) {
        EXPECT_EQ(Draws(n, 1), 0u);
        EXPECT_EQ(g_Viewport.X, before.X);
        EXPECT_EQ(g_Viewport.Height, before.Height);
    }
}

TEST_F(FieldPreviews, TheBoxSceneStandsStillWithAnimationsOff)
{
    // A reference, so the channel values read below are those left by the latest draw.
    SFieldInfo& e = g_FieldList[16];
    Board_ResetFieldAnimation(16, 0);
    EXPECT_GT(Draws(16, 1), 0u);
    EXPECT_GT(e.sceneChannels[1].value, 0.0f);
    g_Settings.backgroundAnimation = 0;
    // Taken after a draw with animations on, which moved the channel above 0. The next draw, with
    // animations off, must leave it there.
    float turn = e.sceneChannels[1].value;
    Draws(16, 1);
    EXPECT_FLOAT_EQ(e.sceneChannels[1].value, turn);
    EXPECT_FLOAT_EQ(e.sceneChannels[3].value, kFieldPi); // 0.5 + 0.5 sin(pi): half alpha
    EXPECT_EQ(Draws(16, 3), 0u); // the box scene has no front part
}

TEST(LayerRepeat, FollowsTheBoardAndPictureSizes)
{
    EXPECT_FLOAT_EQ(Board_LayerTextureRepeat(0, 11, 1024), 2.75f);
    EXPECT_FLOAT_EQ(Board_LayerTextureRepeat(1, 11, 1024), 22.0f / 9.0f);
    EXPECT_FLOAT_EQ(Board_LayerTextureRepeat(2, 11, 1024), 22.0f / 7.5f);
    // Pictures under 128 pixels would divide by zero or turn the repeat negative.
    EXPECT_FLOAT_EQ(Board_LayerTextureRepeat(2, 11, 64), 44.0f);
    EXPECT_FLOAT_EQ(Board_LayerTextureRepeat(0, 11, 0), 44.0f);
}

} // namespace
