// The battle screen and the match's gains on the OpenGL device with the kit's data, over the HUD
// fixture match (four players on an 8 x 8 board): the HUD world, plus the battle's own pictures
// (the dice-roll strips, the dice skins, the rings, the explosion, the effect planes). A frame is
// the match's clear colour with the pieces a test draws, read back and saved as
// build/frames/<Name>_<size>.png. Pixel checks compare frames that differ in one value.
#pragma once

#include <functional>
#include <string>

#include "matchview/battle_screen.h"
#include "match/state/battle_state.h"
#include "shell/board_piece_textures.h"
#include "shell/startup/layer_hooks.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/hud_scene.h"
#include "tests/support/frame_compare.h"

namespace battledisplay {

constexpr uint32_t kMatchClear = 0xFF55DD99u;

struct SSize {
    int w, h;
};

inline int Distance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

class BattleDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        // Figures get their shaders, hair and pet through the hooks the start-up installs.
        Game_InstallLayerHooks();
        W = GetParam().w;
        H = GetParam().h;
        StartDevice(W, H);
        g_ResolutionWidth = W;
        g_ResolutionHeight = H;
        g_ScaleX = float(W) / 800.0f;
        g_ScaleY = float(H) / 600.0f;
        hudscene::LoadHudWorld(files);
        hudscene::SetUpFixtureMatch(4);
        g_DiceRollSheet = Game_LoadRegistryTexture("system/game_diceroll");
        g_ExplosionSheet = Game_LoadRegistryTexture("qzaadd/explosion");
        for (int k = 0; k < 5; ++k)
            g_PlayerRings[k] = Game_LoadRegistryTexture(Game_GetPlayerRingPath(k));
        for (int skin : {0, 1, 2, 3, 4})
            g_DiceTextures[skin] = Game_LoadRegistryTexture(Game_GetDiceSkinPath(skin));
        View_LoadEffectAssets();
        for (size_t i = 0; i < g_Players.size(); ++i)
            g_Players[i].diceSkin = int32_t(i) + 1;
        g_MatchState.matchUpdateCounter = 50; // the breathing at its middle
        g_Battle = SBattleState();
        g_Battle.active = 1;
        g_Battle.state = 200;
        for (int k = 0; k < 2; ++k) {
            SBattleCombatant& c = g_BattleCombatants[k];
            c = SBattleCombatant();
            c.participant = k;
            c.unitId = g_Players[size_t(k)].unitId;
            c.shownHp = 10 - 3 * k;
            c.handSize = 0;
        }
        // Everything that slides is out of sight until a test brings it in.
        g_Battle.introFade = 0;
        g_Battle.attackTextFade = g_Battle.defenceTextFade = g_Battle.damageTextFade = g_Battle.resultFade = -60;
    }
    void TearDown() override
    {
        g_Battle = SBattleState();
        for (SBattleCombatant& c : g_BattleCombatants)
            c = SBattleCombatant();
        View_ReleaseEffectAssets();
        for (CTexture** slot : {&g_DiceRollSheet, &g_ExplosionSheet})
            *slot = nullptr;
        for (CTexture*& t : g_PlayerRings)
            t = nullptr;
        for (CTexture*& t : g_DiceTextures)
            t = nullptr;
        hudscene::ReleaseHudWorld();
        g_ScaleX = g_ScaleY = 0.0f;
        files.Deinit();
        DisplayGraphics::TearDown();
    }

    // One frame: the clear colour, then `draw` in the 2-D pass; saved when named.
    void Frame(const std::function<void()>& draw, const std::string& name = "")
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(kMatchClear);
        draw();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        if (!name.empty())
            testsupport::SaveFramePng(name + "_" + std::to_string(W) + "x" + std::to_string(H), frameWidth,
                                      frameHeight, frame);
    }
    void Battle(const std::string& name = "") { Frame(View_DrawBattleScreen, name); }
    uint32_t Px(int x, int y) const { return Rgb(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1)); }
    // Pixels of the box (inclusive) whose colour differs by more than 24 from `before`.
    int Changed(const std::vector<uint8_t>& before, int l, int t, int r, int b) const
    {
        return testsupport::CountChangedPixels(frame, before, W, H, l, t, r, b);
    }
    // Pixels of the box within 24 of the colour.
    int Count(uint32_t colour, int l, int t, int r, int b) const
    {
        int n = 0;
        for (int y = std::max(t, 0); y <= std::min(b, H - 1); ++y)
            for (int x = std::max(l, 0); x <= std::min(r, W - 1); ++x)
                n += Distance(Px(x, y), colour) <= 24 ? 1 : 0;
        return n;
    }

    int W = 0, H = 0;
    QZAFileOp files;
};

inline std::string SizeName(const ::testing::TestParamInfo<SSize>& i)
{
    return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
}

} // namespace battledisplay
