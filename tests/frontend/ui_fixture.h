// The widgets' test bench: the null device at 1280 x 720 with the kit's fonts and the window
// sheets loaded, a millisecond clock the test sets, and the null device's draw log.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/tooltip.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "shell/settings_file.h"
#include "shell/texture_registry.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace uitest {

inline uint64_t g_Now = 100000;
inline uint64_t Now()
{
    return g_Now;
}

// Mounts the kit's fonts, texts and system pictures and loads the fonts (no device needed).
inline void LoadKitFonts(QZAFileOp& files)
{
    const std::string data = testsupport::GameDir() + "/data/";
    files.Init();
    files.Mount(data + "font.pak", "fonts", false);
    files.Mount(data + "define.pak", "define", false);
    files.Mount(data + "system.pak", "system", false);
    g_Settings = Game_DefaultSettings();
    g_CurrentLanguage = LANGUAGE_ENGLISH;
    g_Fonts.clear();
    for (auto* parts : {g_FontCardDescParts, g_FontCardFlavorParts})
        for (int c = 0; c < 3; ++c)
            parts[c].clear(); // the font loader appends to them
    Text_LoadFonts();
}

// The sheets the windows draw from: the flat frames, the speech bubble and the window box.
inline void LoadWindowSheets()
{
    g_LoginSheets = {Game_LoadRegistryTexture("system/login_index"),
                     Game_LoadRegistryTexture("system/login_pic")};
    g_WindowSheet = Game_LoadRegistryTexture("system/windows");
    g_ShopSheets = {nullptr, Game_LoadRegistryTexture("system/shop_pict1")};
    g_UserSheet = Game_LoadRegistryTexture("system/user_system");
    g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info");
    g_PrepareSheets[5] = Game_LoadRegistryTexture("system/prepar_pic5");
}

// The slots are released with every texture by the device's teardown; only the pointers go.
inline void ForgetWindowSheets()
{
    g_LoginSheets.clear();
    g_ShopSheets.clear();
    g_WindowSheet = g_UserSheet = g_HudInfoSheet = g_PrepareSheets[5] = nullptr;
}

} // namespace uitest

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_FrameDeltaMs = 25.0f;
        uitest::LoadKitFonts(files);
        uitest::LoadWindowSheets();
        uitest::g_Now = 100000;
        g_TooltipClock = uitest::Now;
    }
    void TearDown() override
    {
        g_TooltipClock = Menu_TooltipClockNow;
        uitest::ForgetWindowSheets();
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_SurfaceList);
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        D3D9_UseNullDevice(false);
        g_Fonts.clear();
        files.Deinit();
    }

    // Every draw the null device saw while `body` ran.
    template <typename F>
    std::vector<SDrawRecord> Draws(F&& body)
    {
        D3D9_StartDrawLog(g_Device);
        body();
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        return log;
    }

    // The corners of a logged quad draw (pre-transformed, shifted by half a pixel back).
    struct SQuad {
        float left, top, right, bottom;
        IDirect3DTexture9* texture;
    };
    static SQuad Quad(const SDrawRecord& r)
    {
        float v[4][7];
        for (int i = 0; i < 4 && size_t(i) * r.stride + 28 <= r.bytes.size(); ++i)
            std::memcpy(v[i], r.bytes.data() + size_t(i) * r.stride, 28);
        return {v[0][0] + 0.5f, v[0][1] + 0.5f, v[2][0] + 0.5f, v[2][1] + 0.5f, r.textures[0]};
    }

    QZAFileOp files;
};
