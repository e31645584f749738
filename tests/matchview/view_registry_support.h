// The match view's headless tests that draw: the view test set-up with the kit's archives mounted
// and the start-up's textures and models loaded, so that what a pass draws can be told apart by
// the textures the null device's draw log records.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/light.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/startup/global_textures.h"
#include "tests/matchview/view_test_support.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/match_view_frame.h"

namespace viewtest {

class RegistryViewTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        testsupport::LoadStartupViewAssets(m_Files);
        View_LoadEffectGraphics();
        // The start-up's field list leaves the board as a fresh record.
        MakeBoard(5, std::vector<int32_t>(25, 1));
    }
    void TearDown() override
    {
        View_ReleaseInMatchEffects();
        Game_ReleaseGlobalTextures();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        Eng_ReleaseResourceList(&g_PixelShaderList);
        m_Files.Deinit();
        ViewTest::TearDown();
    }
    // The stage-0 textures of every draw the function makes.
    template <class F>
    std::vector<IDirect3DTexture9*> Draws(F&& draw)
    {
        D3D9_StartDrawLog(g_Device);
        draw();
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        std::vector<IDirect3DTexture9*> out;
        for (const SDrawRecord& r : log)
            out.push_back(r.textures[0]);
        return out;
    }
    static IDirect3DTexture9* Tex(const CTexture* t) { return t ? t->GetDeviceTexture() : nullptr; }
    static int CountOf(const std::vector<IDirect3DTexture9*>& draws, const CTexture* t)
    {
        return int(std::count(draws.begin(), draws.end(), Tex(t)));
    }
    QZAFileOp m_Files;
};

} // namespace viewtest
