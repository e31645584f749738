// A graphics device (the null device, or the OpenGL device on a test window of its own) with the
// kit's unit figure archives and shader files mounted as the game mounts them, the unit tables
// built and the figure shaders loaded.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "database/unit_graphics.h"
#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "matchview/effect_assets.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/startup/layer_hooks.h"
#include "tests/support/test_paths.h"

class FigureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
        // Figures get their shaders, hair and pet through the hooks the start-up installs.
        Game_InstallLayerHooks();
    }

    // The figure archives, and which of them to leave out.
    static constexpr std::pair<const char*, const char*> kMounts[] = {
        {"units.pak", "units/"}, {"hairs.pak", "hairs/"},         {"hats.pak", "hats/"},
        {"face.pak", "face/"},   {"alphamask.pak", "alphamasks"}, {"shader.pak", "shaders"}};

    void SetUp() override { StartDevice({}); }

    // width and height 0: the null device.
    void StartDevice(std::initializer_list<const char*> leftOut, int width = 0, int height = 0)
    {
        D3D9_UseNullDevice(width == 0);
        if (width != 0) {
            window = D3D9_CreateTestWindow(width, height);
            ASSERT_NE(window, nullptr);
            D3D9_SetFallbackWindow(window);
        }
        g_ClientWidth = width != 0 ? width : 640;
        g_ClientHeight = width != 0 ? height : 480;
        g_Windowed = 1;
        g_WindowActive = 1;
        Eng_InitMathTables();
        ASSERT_TRUE(Eng_InitGraphics());
        Eng_ClearResourceList(&g_TextureList);
        Eng_InitModels();
        QZAFileOp files;
        files.Init();
        for (const auto& [archive, point] : kMounts) {
            bool skip = false;
            for (const char* l : leftOut)
                skip = skip || std::string(l) == archive;
            if (!skip)
                files.Mount(testsupport::GameDir() + "/data/" + archive, point, false);
        }
        View_LoadEffectShaders();
        baseTextures = g_TextureList.count;
        baseModels = g_ModelList.count;
    }

    void TearDown() override
    {
        View_ReleaseEffectShaders();
        Eng_DestroyModels();
        Eng_ReleaseResourceList(&g_PixelShaderList);
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        D3D9_UseNullDevice(false);
        if (window)
            D3D9_DestroyTestWindow(window);
        window = nullptr;
        QZAFileOp().Deinit();
        g_LogFilePath.clear();
    }

    static bool Loaded(const CTexture* t) { return t && t->IsLoaded(); }

    SWindowHandle* window = nullptr;
    uint32_t baseTextures = 0;
    uint32_t baseModels = 0;
};
