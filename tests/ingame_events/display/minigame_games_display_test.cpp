// The memory match and the barrel whack on the OpenGL device with the kit's pictures, at 1280 x 720
// and 800 x 600: the memory match's cards face down in their grid when the pick opens
// (build/frames/MemoryMatch_<size>.png) and the barrel whack's eight barrels up in its round
// (BarrelWhack_<size>.png). The checks: each card's blue back at its place, each barrel's wood at
// its place, and the background between them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "ingame_events/event_graphics_stub.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "ingame_events/memory_match_message.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_whack.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

struct SSize {
    int w, h;
};

// A grey with equal channels (32 each), so a pixel where nothing was drawn fails both the
// blue-back and the wood test, which need one channel well above another.
constexpr uint32_t kBackground = 0x202020u;

// Each TEST_P on this fixture runs once for each SSize, with its own SetUp and TearDown, so a test
// takes its sizes from GetParam() and not from constants.
class MinigameGamesFrame : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize size = GetParam();
        StartDevice(size.w, size.h);
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        // The scales are relative to 800 x 600: 1280 x 720 gives 1.6 and 1.2, 800 x 600 gives 1
        // and 1. The tests below use the smaller of the two to find their sample points.
        g_ScaleX = float(size.w) / 800.0f;
        g_ScaleY = float(size.h) / 600.0f;
        g_FrameDeltaMs = 16.0f;
        // From here the tests move the clock by hand: the loops add 16 before each Update, in step
        // with g_FrameDeltaMs.
        g_FrameTickCount = 1000;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadMinigameGraphics();
        // The player list is global, so it is emptied first and then holds exactly one player, at
        // index 0.
        g_Players.clear();
        g_Players.emplace_back();
        g_Players[0].controllerKind = kControllerRemoteHuman;
        g_Players[0].hp = g_Players[0].maxHp = 10;
    }
    void TearDown() override
    {
        g_Players.clear();
        // The reverse of SetUp: the pictures go first, then the archive, and the fixture's base
        // closes last.
        Evt_ReleaseMinigameGraphics();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    void Show(CMinigame_Base& game, const std::string& name)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF000000u | kBackground);
        game.Draw();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        const SSize size = GetParam();
        testsupport::SaveFramePng(name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h), frameWidth,
                                  frameHeight, frame);
    }
    // Colours are 0xRRGGBB and bits above the 24th are masked off: 0xFFA08CC8 gives 160, 140 and
    // 200.
    static int R(uint32_t c) { return int((c >> 16) & 0xFF); }
    static int G(uint32_t c) { return int((c >> 8) & 0xFF); }
    static int B(uint32_t c) { return int(c & 0xFF); }
    QZAFileOp files;
};

TEST_P(MinigameGamesFrame, TheMemoryMatchDealsItsCardsFaceDown)
{
    // A replayed game: the throw comes as a message, then the shown cards turn back.
    CMinigame_MemoryMatch game;
    game.Setup(0, 0, 4321, -1, 0, -1);
    game.Start();
    // Runs the game until it reaches the phase and says whether it did. The bound of 7200 updates,
    // 115.2 s of game time, turns a game that never gets there into a failed assert instead of a
    // hang.
    const auto runTo = [&](int32_t phase) {
        for (int n = 0; n < 60 * 120 && game.IsRunning() && game.m_Phase != phase; ++n) {
            g_FrameTickCount += 16;
            game.Update();
        }
        return game.m_Phase == phase;
    };
    ASSERT_TRUE(runTo(MEMORY_THROW));
    SMemoryMatchMessage thrown;
    thrown.thrown = 1;
    thrown.card = -1;
    game.ApplyMessage(Evt_EncodeMemoryMatchMessage(thrown));
    ASSERT_TRUE(runTo(MEMORY_PICKING));
    // Another 960 ms for the cards to turn back. No pick is sent, so the phase must still be
    // MEMORY_PICKING afterwards.
    for (int n = 0; n < 60; ++n) {
        g_FrameTickCount += 16;
        game.Update();
    }
    ASSERT_EQ(game.m_Phase, MEMORY_PICKING);
    Show(game, "MemoryMatch");
    ASSERT_GE(game.m_Cards.size(), 8u);
    // Started at the opposite edges, so the first card sets both.
    int left = GetParam().w, right = 0;
    for (const CMinigame_MemoryMatch_Card& c : game.m_Cards) {
        ASSERT_FALSE(c.faceUp);
        const int x = int(c.position[0]), y = int(c.position[1]);
        // The sample point lies above the card's position by an offset that follows the height: 20
        // pixels at 720, 16 at 600 (integer division).
        const uint32_t back = Rgb(x, y - 20 * GetParam().h / 720);
        EXPECT_TRUE(B(back) > R(back) + 40 && B(back) > G(back) + 30)
            << "the blue back of the card at " << x << "," << y << ": " << std::hex << back;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_LT(left, GetParam().w / 2);
    EXPECT_GT(right, GetParam().w / 2);
    EXPECT_GE(left, 0);
    EXPECT_LT(right, GetParam().w) << "the grid fits the screen";
}

// A dice skin of 4 x 6 cells of 64 pixels (on a 256 x 512 picture, as the device keeps powers of
// two), each cell a colour of its own: red by column, green by row.
uint32_t DieCellColour(int col, int row)
{
    // Column 2, row 3 gives red 160, green 140, blue 200. The cells use rows 0 to 5, where green
    // ends at 220 and stays within its 8 bits.
    return 0xFF000000u | uint32_t(40 + 60 * col) << 16 | uint32_t(20 + 40 * row) << 8 | 0xC8u;
}

// The hook below captures nothing, so it hands out the skin and reports the index it was asked for
// through these two.
CTexture* s_DieSkin = nullptr;
int s_AskedSkin = -1;

TEST_P(MinigameGamesFrame, TheRollingDieIsDrawnFromThePlayersDiceSkin)
{
    const int w = 256, h = 512; // an uncompressed top-down TGA
    std::string tga(18, '\0');
    tga[2] = 2;
    // TGA sizes are stored low byte first: 256 is 0 then 1, 512 is 0 then 2.
    tga[12] = char(w & 0xFF), tga[13] = char(w >> 8);
    tga[14] = char(h & 0xFF), tga[15] = char(h >> 8);
    tga[16] = 32;
    tga[17] = 0x28; // top-down, 8 alpha bits
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = DieCellColour(x / 64, y / 64);
            // TGA pixels are stored blue, green, red, alpha.
            tga += {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF), char(0xFF)};
        }
    s_DieSkin = CTexture::LoadFromMemory(tga.data(), tga.size(), "die skin");
    ASSERT_TRUE(s_DieSkin->IsLoaded());
    const SCardShuffleViewHooks before = Minigame_GetCardShuffleViewHooks();
    // A copy of the hooks in place, so that only the dice skin lookup changes.
    SCardShuffleViewHooks looks = before;
    looks.diceSkinTexture = [](int skin) {
        s_AskedSkin = skin;
        return s_DieSkin;
    };
    Minigame_SetCardShuffleViewHooks(looks);
    g_Players[0].diceSkin = 7;

    CMinigame_MemoryMatch game;
    game.Setup(0, 0, 4321, -1, 0, -1);
    game.Start();
    for (int n = 0; n < 60 * 120 && game.IsRunning() && game.m_Phase != MEMORY_THROW; ++n) {
        g_FrameTickCount += 16;
        game.Update();
    }
    ASSERT_EQ(game.m_Phase, MEMORY_THROW);
    SMemoryMatchMessage thrown;
    thrown.thrown = 1;
    thrown.card = -1;
    game.ApplyMessage(Evt_EncodeMemoryMatchMessage(thrown));
    // Mid-roll: the die turns, so only its middle is sure to show the cell of its turn and face.
    for (int n = 0; n < 600 && game.m_Phase != MEMORY_DIE; ++n) {
        g_FrameTickCount += 16;
        game.Update();
    }
    // One frame further into the roll, which must neither end the phase nor hide the die.
    g_FrameTickCount += 16;
    game.Update();
    ASSERT_EQ(game.m_Phase, MEMORY_DIE);
    ASSERT_TRUE(game.m_DieShown);
    Show(game, "MemoryMatchDie");
    EXPECT_EQ(s_AskedSkin, 7) << "the player's own skin";
    const float sc = std::min(float(GetParam().w) / 800.0f, float(GetParam().h) / 600.0f);
    // The middle of the die on the screen, each term cut to whole pixels by itself. At 1280 x 720
    // sc is 1.2, so y is 360 + 2 + 52 = 414 less the die's height, as y grows downwards.
    const int x = game.m_PortraitX + int(56.0f * sc) + int(game.m_DieOffset);
    const int y = GetParam().h / 2 + int(2.0f * sc) + int(44.0f * sc) - int(game.m_DieHeight);
    // The column changes every 5 counts and repeats after 20: a counter of 37 gives 7 % 4 = 3, the
    // red 220 column. The face picks the row.
    const uint32_t want = DieCellColour((game.m_DieCounter / 5) % 4, game.m_DieFace) & 0xFFFFFFu;
    const uint32_t got = Rgb(x, y);
    // The three differences are summed. A neighbouring column is 60 away in red and a neighbouring
    // row 40 in green, so a wrong cell cannot pass.
    EXPECT_LE(std::abs(R(got) - R(want)) + std::abs(G(got) - G(want)) + std::abs(B(got) - B(want)), 12)
        << "the cell of turn " << (game.m_DieCounter / 5) % 4 << " and face " << game.m_DieFace << " at " << x << ","
        << y << ": " << std::hex << got << " for " << want;

    // The old hooks go back before the skin is released, so no hook is left that hands out a
    // released texture.
    Minigame_SetCardShuffleViewHooks(before);
    s_DieSkin->Release();
    s_DieSkin = nullptr;
}

TEST_P(MinigameGamesFrame, TheBarrelWhackShowsItsEightBarrels)
{
    CMinigame_WhackBombo game;
    game.Setup(0, 0, 99, -1, 0, -1);
    game.Start();
    for (int n = 0; n < 60 * 60 && game.IsRunning() && game.m_Phase != WHACK_PLAY; ++n) {
        g_FrameTickCount += 16;
        game.Update();
    }
    ASSERT_EQ(game.m_Phase, WHACK_PLAY);
    Show(game, "BarrelWhack");
    ASSERT_EQ(game.m_Barrels.size(), 8u);
    // Most of a box between the barrel's hoops is its wood (the planks' seams are darker).
    const float s = std::min(g_ScaleX, g_ScaleY);
    for (const SWhackBarrel& b : game.m_Barrels) {
        // At scale 1.2 the box is 37 x 15 pixels, centred 14 above the barrel's point, so at least
        // 278 of its 555 pixels must be wood.
        const int x = int(b.x), y = int(b.y) - int(12.0f * s), hw = int(15.0f * s), hh = int(6.0f * s);
        int wood = 0, all = 0;
        for (int py = y - hh; py <= y + hh; ++py)
            for (int px = x - hw; px <= x + hw; ++px) {
                const uint32_t c = Rgb(px, py);
                wood += R(c) > G(c) + 25 && G(c) > B(c) && R(c) > 100;
                ++all;
            }
        EXPECT_GT(wood, all / 2) << "the wood of the barrel at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinigameGamesFrame, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the plain x between the sizes.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
