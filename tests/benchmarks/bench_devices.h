// The devices the frame benchmarks draw on: the OpenGL device in a test window (llvmpipe under
// Xvfb) or the null device, and the front end's device with the kit's system, font and shader
// archives, the fonts and the menus' pictures loaded.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "tests/support/frontend_pictures.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

namespace benchdevice {

// A w x h device: the OpenGL one in a new test window (`window`), or the null device. False when
// there is none.
inline bool StartDevice(bool openGl, int w, int h, SWindowHandle*& window)
{
    g_ResolutionWidth = w;
    g_ResolutionHeight = h;
    if (!openGl)
        return testsupport::StartNullGraphics(w, h);
    D3D9_UseNullDevice(false);
    window = D3D9_CreateTestWindow(w, h);
    D3D9_SetFallbackWindow(window);
    g_ClientWidth = w;
    g_ClientHeight = h;
    g_Windowed = 1;
    Eng_InitMathTables();
    return window && Eng_InitGraphics();
}

// Ends what StartDevice made, with the archives mounted on it.
inline void StopDevice(QZAFileOp& files, SWindowHandle* window)
{
    Eng_ReleaseRenderTargets();
    Eng_ReleaseResourceList(&g_SurfaceList);
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
    files.Deinit();
    if (window)
        D3D9_DestroyTestWindow(window);
    D3D9_UseNullDevice(false);
}

// Which device a menu benchmark draws on.
enum class EDevice { OpenGl, Null };

// The front end's device at w x h (OpenGL in a test window unless asked for the null one) with the
// system, font, define and shader archives (and `moreArchives`, archive and mount point), the
// English fonts and the menus' pictures.
struct SMenuDevice {
    using Archives = std::initializer_list<std::pair<const char*, const char*>>;

    SMenuDevice(int w, int h, Archives moreArchives = {}) : SMenuDevice(EDevice::OpenGl, w, h, moreArchives) {}
    SMenuDevice(EDevice device, int w, int h, Archives moreArchives = {})
    {
        g_WindowActive = 1;
        ok = StartDevice(device == EDevice::OpenGl, w, h, window);
        if (!ok)
            return;
        Eng_InitModels();
        QZAFileOp files;
        files.Init();
        const std::string data = testsupport::GameDir() + "/data/";
        files.Mount(data + "system.pak", "system", false);
        files.Mount(data + "qzaadd.pak", "qzaadd", false);
        files.Mount(data + "font.pak", "fonts", false);
        files.Mount(data + "define.pak", "define", false);
        files.Mount(data + "shader.pak", "shaders", false);
        for (const auto& [archive, point] : moreArchives)
            files.Mount(data + archive, point, false);
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        g_Fonts.clear();
        Text_LoadFonts();
        testsupport::LoadFrontendPictures();
    }
    ~SMenuDevice()
    {
        if (ok)
            testsupport::ReleaseFrontendPictures();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        QZAFileOp().Deinit();
        D3D9_DestroyTestWindow(window);
        D3D9_UseNullDevice(false);
        g_Fonts.clear();
    }
    SMenuDevice(const SMenuDevice&) = delete;
    SMenuDevice& operator=(const SMenuDevice&) = delete;

    SWindowHandle* window = nullptr;
    bool ok = false;
};

} // namespace benchdevice
