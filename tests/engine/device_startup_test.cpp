/*
 * Starts the engine's graphics again and again on a simulated device and checks what the start-up
 * decides. Each test changes the inputs first (the device's capabilities, the wanted window mode
 * and size, or the paint-driven switch), then calls Eng_InitGraphics and reads the results from
 * globals. Those globals are shared by the whole program, so a running device is destroyed before
 * its inputs change, and a changed override or switch is put back at the end. The remaining checks
 * cover the log texts, the shut-down flag and the default shader.
 */
#include <gtest/gtest.h>

#include "tests/engine/graphics_fixture.h"

namespace {

using DeviceStartup = NullGraphics;

// The baseline that each row then weakens. MaxVertexShaderConst stays 0 here, so a caller that
// cares about the skin matrices has to set it.
D3DCAPS9 FullCaps()
{
    D3DCAPS9 caps{};
    caps.DeviceType = D3DDEVTYPE_HAL;
    caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_HWRASTERIZATION | D3DDEVCAPS_PUREDEVICE;
    caps.MaxTextureWidth = caps.MaxTextureHeight = 4096;
    caps.MaxSimultaneousTextures = 8;
    caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
    return caps;
}

TEST_F(DeviceStartup, DeviceKindAndSkinMatricesFollowTheCaps)
{
    // clearDevCaps holds the bits to take away from the full set; the last three fields are the
    // expected results.
    struct Row {
        const char* name;
        uint32_t clearDevCaps;
        uint32_t vertexShader;
        uint32_t constants;
        int kind, software, skinMatrices;
    };
    const Row rows[] = {
        {"pure hardware", 0, D3DVS_VERSION(2, 0), 256, 0, 0, 76},
        {"not pure", D3DDEVCAPS_PUREDEVICE, D3DVS_VERSION(2, 0), 0, 1, 0, 23},
        {"no transform and lighting", D3DDEVCAPS_HWTRANSFORMANDLIGHT, D3DVS_VERSION(2, 0), 0, 2, 1, 23},
        {"no vertex shaders", 0, 0, 0, 2, 1, 23},
        {"no hardware rasterization", D3DDEVCAPS_HWRASTERIZATION, D3DVS_VERSION(2, 0), 0, 3, 1, 23},
    };
    for (const Row& row : rows) {
        Eng_DestroyGraphics();
        D3DCAPS9 caps = FullCaps();
        // Only the named bits go. The last row keeps the transform and pure-device bits and still
        // expects kind 3, so missing rasterization outweighs them.
        caps.DevCaps &= ~row.clearDevCaps;
        caps.VertexShaderVersion = row.vertexShader;
        caps.MaxVertexShaderConst = row.constants;
        D3D9_OverrideCaps(&caps);
        ASSERT_TRUE(Eng_InitGraphics()) << row.name;
        EXPECT_EQ(g_DeviceKind, row.kind) << row.name;
        EXPECT_EQ(g_SoftwareVertexProcessing, row.software) << row.name;
        EXPECT_EQ(g_MaxSkinMatrices, row.skinMatrices) << row.name;
    }
    // Without this the last row's caps would stay in force for the next device start.
    D3D9_OverrideCaps(nullptr);
}

TEST_F(DeviceStartup, FullScreenNeedsADisplayModeOfTheClientSize)
{
    // 1280 × 720 is a mode of the null adapter: full screen, with its 32-bit format (there are no
    // 16-bit modes).
    Eng_DestroyGraphics();
    g_Windowed = 0;
    g_ClientWidth = 1280;
    g_ClientHeight = 720;
    ASSERT_TRUE(Eng_InitGraphics());
    EXPECT_EQ(g_Windowed, 0);
    EXPECT_EQ(g_BackBufferFormat, D3DFMT_X8R8G8B8);
    EXPECT_EQ(g_PresentParameters.Windowed, 0);
    EXPECT_EQ(g_PresentParameters.BackBufferWidth, 1280u);

    // 1000 × 700 is none: the program runs windowed with the desktop's format.
    Eng_DestroyGraphics();
    g_Windowed = 0;
    g_ClientWidth = 1000;
    g_ClientHeight = 700;
    ASSERT_TRUE(Eng_InitGraphics());
    // g_Windowed is both request and answer: the start-up turned the 0 set above into 1.
    EXPECT_EQ(g_Windowed, 1);
    EXPECT_EQ(g_BackBufferFormat, g_DesktopFormat);
    EXPECT_EQ(g_PresentParameters.Windowed, 1);
    EXPECT_EQ(g_PresentParameters.EnableAutoDepthStencil, 1);
    EXPECT_EQ(g_PresentParameters.AutoDepthStencilFormat, D3DFMT_D16);

    // The paint-driven mode takes the back buffer at the screen's size, at start-up and at a reset.
    Eng_DestroyGraphics();
    // The client size is still 1000 × 700 from the step before, so the 1920 × 1080 expected below
    // cannot come from it.
    g_PaintDriven = 1;
    ASSERT_TRUE(Eng_InitGraphics());
    EXPECT_EQ(g_PresentParameters.BackBufferWidth, 1920u);
    EXPECT_EQ(g_PresentParameters.BackBufferHeight, 1080u);
    D3D9_SimulateDeviceLoss(g_Device, 0);
    Eng_Present();
    EXPECT_EQ(g_PresentParameters.BackBufferWidth, 1920u);
    g_PaintDriven = 0;
}

TEST_F(DeviceStartup, LogTexts)
{
    EXPECT_EQ(Eng_FormatBytesPerPixel(D3DFMT_R8G8B8), 3);
    EXPECT_EQ(Eng_FormatBytesPerPixel(D3DFMT_D24S8), 4);
    EXPECT_EQ(Eng_FormatBytesPerPixel(D3DFMT_D16), 2);
    EXPECT_EQ(Eng_FormatBytesPerPixel(D3DFMT_A4L4), 1);
    // A format without an entry gives 0, whatever its real size: this one has 32 bits per pixel.
    EXPECT_EQ(Eng_FormatBytesPerPixel(D3DFMT_A8B8G8R8), 0);
    EXPECT_STREQ(Eng_FormatName(D3DFMT_P8), "INDEX");
    // Has to come right before the unknown format, which is expected to give this same text back.
    EXPECT_STREQ(Eng_FormatName(D3DFMT_D15S1), "D16S1");
    // An unknown format leaves the text as it was.
    EXPECT_STREQ(Eng_FormatName(D3DFORMAT(12345)), "D16S1");
    // Held as a std::string, so the comparisons below are between texts and not pointers.
    std::string lost = Eng_ErrorText(D3DERR_DEVICELOST);
    EXPECT_NE(lost, Eng_ErrorText(D3DERR_INVALIDCALL));
    EXPECT_NE(lost, Eng_ErrorText(D3D_OK));
}

} // namespace

namespace {

// A record destroyed at exit after the device (a speech bubble in a global) asks first.
TEST_F(DeviceStartup, TheGraphicsCountAsShutDownFromTheirDestructionToTheNextStart)
{
    EXPECT_FALSE(Eng_IsGraphicsShutDown());
    Eng_DestroyGraphics();
    EXPECT_TRUE(Eng_IsGraphicsShutDown());
    ASSERT_TRUE(Eng_InitGraphics());
    EXPECT_FALSE(Eng_IsGraphicsShutDown());
}

TEST_F(DeviceStartup, TheSceneStartUpMakesTheDefaultShader)
{
    // Making the default declaration and shader adds no entry to the scene list.
    Eng_InitScene();
    EXPECT_NE(g_DefaultVertexDeclaration, nullptr);
    EXPECT_NE(g_DefaultVertexShader, nullptr);
    EXPECT_EQ(g_SceneList.count, 0u);
}

} // namespace
