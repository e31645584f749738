/*
 * Checks window frames, picture scaling, the taskbar flash and the input and device-reset hooks
 * without a real screen. The frame tests load the interface sheets into globals, draw on the null
 * device, then read back its draw count or the vertices of the last piece drawn. Because those
 * counts add up, they are reset before each measurement. The scaling and flash tests need no
 * device and run without the fixture.
 */
#include <gtest/gtest.h>

#include "frontend/ui/menu_snowfall.h"
#include "platform/win32/window_flash.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "shell/window_frames.h"
#include "shell/base/window_services.h"
#include "shell/startup/device_reset.h"
#include "frontend/ui/lobby_text_drawing.h"
#include "shell/startup/system_startup.h"
#include "tests/engine/graphics_fixture.h"

namespace {

class WindowFrames : public NullGraphics {
protected:
    void SetUp() override
    {
        NullGraphics::SetUp();
        // The sheet goes to index 1 and index 0 stays empty, as in the shop list below.
        g_LoginSheets = {nullptr, LoadSheet("login_pic")};
        g_WindowSheet = LoadSheet("windows");
        g_ShopSheets = {nullptr, LoadSheet("shop_pict1")};
        g_UserSheet = LoadSheet("user_system");
    }
    void TearDown() override
    {
        // The globals are emptied before the base shuts down, so no later test finds a sheet of
        // this one in them.
        g_LoginSheets.clear();
        g_ShopSheets.clear();
        g_WindowSheet = g_UserSheet = nullptr;
        NullGraphics::TearDown();
    }
    static CTexture* LoadSheet(const std::string& name)
    {
        return CTexture::LoadFromArchive(STextureLoadOptions("system/" + name));
    }
};

TEST_F(WindowFrames, EachSkinDrawsItsPieces)
{
    // One draw call per piece, indexed by skin: nine for skins 0 to 2, six for 3 and 4, seven for
    // 5. Skin 6 draws nothing.
    const uint64_t pieces[7] = {9, 9, 9, 6, 6, 7, 0};
    for (int skin = 0; skin <= 6; ++skin) {
        device->ResetCallCounts();
        Game_DrawWindowFrame(100, 100, 300, 250, skin, 0xFFFFFFFFu);
        EXPECT_EQ(device->GetCallCounts().drawPrimitive, pieces[skin]) << "skin " << skin;
    }
    // The last piece of skin 5 is its tab.
    Game_DrawWindowFrame(100, 100, 300, 250, 5, 0x80FFFFFFu);
    std::vector<SSeenVertex> tab = SeenVertices(device);
    ASSERT_EQ(tab.size(), 4u);
    // The numbers passed are edges, not a size: the frame ends at 300 and 250. The tab starts 9
    // right of the left edge and 88 above the bottom, at 109 and 162. The half pixel lines texels
    // up with pixels in Direct3D 9.
    EXPECT_FLOAT_EQ(tab[0].x, 109 - 0.5f);
    EXPECT_FLOAT_EQ(tab[0].y, 250 - 88 - 0.5f);
    EXPECT_EQ(tab[0].color, 0x80FFFFFFu);
    // Skin 4 reads the pieces of skin 3 moved 800 pixels to the right.
    Game_DrawWindowFrame(0, 0, 100, 100, 4, 0xFFFFFFFFu);
    std::vector<SSeenVertex> right = SeenVertices(device);
    // 976 is 176 + 800, divided by the sheet's width of 1024.
    EXPECT_FLOAT_EQ(right[0].u, 976.0f / 1024.0f);
}

TEST_F(WindowFrames, ASmallFrameHasAnEmptyCentre)
{
    // On 62 × 62 the corners meet: the bottom-right one, drawn last, starts where the others end,
    // so the edges between them have no length.
    Game_DrawWindowFrame(0, 0, 62, 62, 0, 0xFFFFFFFFu);
    std::vector<SSeenVertex> corner = SeenVertices(device);
    ASSERT_EQ(corner.size(), 4u);
    // The corner is 31 pixels wide and is placed from the far edge: 62 - 31 = 31.
    EXPECT_FLOAT_EQ(corner[0].x, 31 - 0.5f);
    EXPECT_FLOAT_EQ(corner[0].y, 31 - 0.5f);
    EXPECT_FLOAT_EQ(corner[2].x, 62 - 0.5f);
}

TEST_F(WindowFrames, EmptySheetsDrawNothing)
{
    g_WindowSheet->Release();
    g_WindowSheet = nullptr;
    device->ResetCallCounts();
    Game_DrawWindowFrame(0, 0, 200, 200, 1, 0xFFFFFFFFu);
    Game_DrawWindowFrame(0, 0, 200, 200, 5, 0xFFFFFFFFu);
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
}

TEST(ScaledOutput, PlacementOfTheGamePicture)
{
    struct Row {
        int w, h, W, H;
        SScaledPlacement expected;
    };
    // The smaller of the two ratios wins and the rest is split evenly. For 800 × 600 on 1920 ×
    // 1080 the ratios are 2.4 and 1.8, so the picture is 1440 wide and 480 / 2 = 240 pixels stay
    // free on each side.
    const Row rows[] = {
        {1280, 720, 1920, 1200, {1.5f, 0, 60, 1920, 1080}},
        {800, 600, 1920, 1080, {1.8f, 240, 0, 1440, 1080}},
        {1280, 720, 1280, 720, {1.0f, 0, 0, 1280, 720}},
    };
    for (const Row& r : rows) {
        SScaledPlacement p = Game_GetScaledPlacement(r.w, r.h, r.W, r.H);
        EXPECT_FLOAT_EQ(p.scale, r.expected.scale);
        EXPECT_EQ(p.x, r.expected.x);
        EXPECT_EQ(p.y, r.expected.y);
        EXPECT_EQ(p.width, r.expected.width);
        EXPECT_EQ(p.height, r.expected.height);
    }
}

TEST(WindowServices, TheTaskbarFlashesOncePerFocusLoss)
{
    g_WindowFlashed = 0;
    g_WindowActive = 1;
    // The counter is never set back here, so the checks compare against its starting value.
    int before = Win32_GetFlashCount();
    Game_FlashWindowIfInactive();
    EXPECT_EQ(Win32_GetFlashCount(), before);
    g_WindowActive = 0;
    // The first call flashes and marks it as done; the second finds the mark and does nothing.
    Game_FlashWindowIfInactive();
    Game_FlashWindowIfInactive();
    EXPECT_EQ(Win32_GetFlashCount(), before + 1);
    g_WindowFlashed = 0; // the focus came back
    Game_FlashWindowIfInactive();
    EXPECT_EQ(Win32_GetFlashCount(), before + 2);
    // No fixture restores these globals, so the test leaves the window active for those that
    // follow.
    g_WindowActive = 1;
    g_WindowFlashed = 0;
}

TEST_F(WindowFrames, HandlersResetHooksAndTheSnowfall)
{
    // A lambda without captures converts to a plain function pointer, so it can be stored and
    // compared with the globals.
    auto handler = [](uint32_t, int32_t) {};
    Game_SetKeyDownHandler(handler);
    Game_SetCharHandler(handler);
    Game_SetImeCharHandler(handler);
    EXPECT_EQ(g_KeyHandler, handler);
    EXPECT_EQ(g_CharHandler, handler);
    EXPECT_EQ(g_ImeCharHandler, handler);
    Game_SetKeyDownHandler(nullptr);
    Game_SetCharHandler(nullptr);
    Game_SetImeCharHandler(nullptr);
    EXPECT_EQ(g_KeyHandler, nullptr);

    Eng_SetIndexedRenderTarget(1, true);
    // Direct3D 9 cannot reset a device while render targets are alive, so the hook has to drop
    // them first.
    Game_BeforeDeviceReset();
    EXPECT_EQ(Eng_GetIndexedRenderTarget(1, false), nullptr);
    Game_AfterDeviceReset();

    g_Snowfall.texture = CTexture::CreateRenderTarget(16, 16, true);
    // Called twice: the second call finds a null texture and must leave it at that.
    Game_ReleaseSnowfallTexture();
    EXPECT_EQ(g_Snowfall.texture, nullptr);
    Game_ReleaseSnowfallTexture();
    // An unknown lobby text draws nothing.
    device->ResetCallCounts();
    Game_DrawLobbyTextCentred(12345, 100, 100, 0xFFFFFFFFu);
    EXPECT_EQ(device->GetCallCounts().drawPrimitive, 0u);
}

} // namespace
