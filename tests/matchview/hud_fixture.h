// The heads-up display's test bench: the match test's four records on the null device, every HUD
// sheet an empty texture of its size (so that the draw log tells the sheets apart), fake menu
// fonts, and helpers that read the log back as pieces of one sheet with their source rectangles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/surface.h"
#include "matchview/card_textures.h"
#include "matchview/view_log.h"
#include "profile/coop_icons.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "match/state/match_state.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/match/match_test_support.h"

namespace hudtest {

// A drawn quad of one texture: destination bounds and source rectangle (inclusive), colour.
struct SPiece {
    int l, t, r, b;
    int sl, st, sr, sb;
    uint32_t colour;
    bool mirrored;
};

class HudBench : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ASSERT_TRUE(testsupport::StartNullGraphics(1280, 720));
        fetest::SetScreen(1280, 720);
        fetest::UseFakeMenuFonts();
        View_ResetLogOnce();
        const auto sheet = [](CTexture*& slot, int w, int h) { slot = CTexture::CreateRenderTarget(w, h, true); };
        sheet(g_HudInfoSheet, 1024, 1024);
        sheet(g_HudMenuSheet, 1024, 1024);
        sheet(g_HudPlayerSheet, 1024, 512);
        sheet(g_HudPlayerSheet2, 1024, 2048);
        sheet(g_HudFieldSheet, 512, 512);
        sheet(g_BattleSheet, 512, 512);
        sheet(g_PrepareSheets[1], 512, 256);
        sheet(g_PrepareSheets[2], 512, 512);
        sheet(g_PrepareSheets[6], 512, 512);
        sheet(g_NoSelectMark, 128, 128);
        for (int s = 0; s < 3; ++s)
            sheet(g_CardBackTextures[s], 128 << s, 128 << s);
        for (CInGamePlayer& p : g_Players)
            p.nameText = Text_SetTextObject(0, "Name", 200, 40);
        g_MatchState.hudInput.hoverIndex = -1;
    }
    void TearDown() override
    {
        View_ReleaseCardGraphics();
        Profile_ReleaseCoopGraphics();
        for (CTexture** slot : {&g_HudInfoSheet, &g_HudMenuSheet, &g_HudPlayerSheet, &g_HudPlayerSheet2,
                                &g_HudFieldSheet, &g_BattleSheet, &g_PrepareSheets[1], &g_PrepareSheets[2],
                                &g_PrepareSheets[6], &g_NoSelectMark})
            *slot = nullptr;
        g_MatchState.hudInput.hoverIndex = -1;
        Eng_ReleaseRenderTargets();
        Eng_ReleaseResourceList(&g_TextureList);
        Eng_DestroyGraphics();
        g_Fonts.clear();
        fetest::SetScreen(1280, 720);
        MatchTest::TearDown();
    }

    template <typename F>
    static std::vector<fetest::SQuad> Record(F&& draw)
    {
        D3D9_StartDrawLog(g_Device);
        draw();
        std::vector<SDrawRecord> log;
        D3D9_GetDrawLog(g_Device, log);
        return fetest::Quads(log);
    }
    // The pieces drawn from one texture, in drawing order.
    static std::vector<SPiece> From(const std::vector<fetest::SQuad>& quads, const CTexture* t)
    {
        std::vector<SPiece> pieces;
        if (!t)
            return pieces;
        const float w = float(t->GetWidth()), h = float(t->GetHeight());
        for (const fetest::SQuad& q : quads) {
            if (q.texture != fetest::Device(t))
                continue;
            const float u0 = std::min(q.u[0], q.u[2]), u1 = std::max(q.u[0], q.u[2]);
            const float v0 = std::min(q.v[0], q.v[2]), v1 = std::max(q.v[0], q.v[2]);
            pieces.push_back({int(std::lround(q.Left())), int(std::lround(q.Top())), int(std::lround(q.Right())),
                              int(std::lround(q.Bottom())), int(std::lround(u0 * w)), int(std::lround(v0 * h)),
                              int(std::lround(u1 * w)) - 1, int(std::lround(v1 * h)) - 1, q.colour,
                              q.x[0] > q.x[1]});
        }
        return pieces;
    }
    // The pieces of a texture whose source starts at (sl, st).
    static std::vector<SPiece> WithSource(const std::vector<SPiece>& pieces, int sl, int st)
    {
        std::vector<SPiece> out;
        for (const SPiece& p : pieces)
            if (p.sl == sl && p.st == st)
                out.push_back(p);
        return out;
    }
};

} // namespace hudtest
