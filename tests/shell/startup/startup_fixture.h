// The game's start-up surroundings for tests of the start-up assets: a null graphics device with
// a 1280 x 720 client, the model manager, the kit's archives mounted where the start-up mounts
// them, the log written to a scratch file (so that tests can read which assets were missing).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "platform/d3d9/d3d9.h"
#include "shell/startup/game_startup.h"
#include "tests/support/null_graphics.h"
#include "tests/support/test_paths.h"

// The mounts of the start-up, relative to the program folder: mount point, then archive or folder.
inline std::vector<std::pair<std::string, std::string>> StartupMounts()
{
    std::vector<std::pair<std::string, std::string>> mounts = {
        {"define", "data/define.pak"}, {"languages", "language"}, {"system", "data/system.pak"}};
    for (const SDataMount& m : Game_GetDataMounts())
        mounts.push_back({m.point, m.source});
    return mounts;
}

// The models, cameras, shaders, render targets, surfaces and textures released and the device
// destroyed.
inline void ReleaseStartupGraphics()
{
    Eng_DestroyModels();
    Eng_ReleaseResourceList(&g_CameraList);
    Eng_ReleaseResourceList(&g_VertexShaderList);
    Eng_ReleaseResourceList(&g_PixelShaderList);
    Eng_ReleaseRenderTargets();
    Eng_ReleaseResourceList(&g_SurfaceList);
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
}

class StartupAssetTest : public ::testing::Test {
protected:
    // Mounts every start-up archive except those whose mount point is in `skip`.
    void StartWithout(const std::vector<std::string>& skip)
    {
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        Eng_InitModels();
        m_Log = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/engine.log";
        g_LogFilePath = m_Log;
        m_Files.Init();
        for (const auto& [point, source] : StartupMounts()) {
            bool skipped = false;
            for (const std::string& s : skip)
                skipped = skipped || s == point;
            if (!skipped)
                m_Files.Mount(testsupport::GameDir() + "/" + source, point, false);
        }
    }

    void TearDown() override
    {
        ReleaseStartupGraphics();
        D3D9_UseNullDevice(false);
        m_Files.Deinit();
        g_LogFilePath.clear();
    }

    // The lines of the engine log so far.
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(m_Log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    QZAFileOp m_Files;
    std::string m_Log;
};
