// The party items' picker on the OpenGL device with the kit's pictures, at 1280 x 720 and 800 x 600
// (build/frames/PartyPicker*.png): every owned item's picture on its button of the open row, the
// panel's gaps between them and the background beyond the panel.
#include <cstdlib>
#include <map>
#include <string>

#include "engine/archive/qza_file_op.h"
#include "engine/graphics/graphics_device.h"
#include "ingame_events/party_items.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/support/test_paths.h"

namespace {

// Draws the party items' picker from a made-up match and inventory, then checks pixels at places
// taken from the picker's own entries. The fixture fills the global match state and supplies the
// inventory through two functions reading s_Owned. The tests open the row by writing to
// g_PartyItems rather than by clicking, and Show draws it and reads the frame that Rgb samples.
// Offsets from an entry are plain pixels, the same at both sizes.
struct SSize {
    int w, h;
};

// Kept outside the fixture so that the inventory's lambdas can read it without a capture; SetUp
// refills it for each test.
std::map<int32_t, uint32_t> s_Owned;

class PartyPicker : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        const SSize size = GetParam();
        StartDevice(size.w, size.h);
        g_ResolutionWidth = size.w;
        g_ResolutionHeight = size.h;
        g_ScaleX = float(size.w) / 800.0f;
        g_ScaleY = float(size.h) / 600.0f;
        g_FrameDeltaMs = 16.0f;
        g_UpdatesPerFrame = 1;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/qzaadd.pak", "qzaadd", false);
        Evt_LoadPartyItemGraphics();
        g_Players.clear();
        g_Players.resize(4);
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].turnSlot = i;
            g_Players[size_t(i)].controllerKind = kControllerLocalCpu;
        }
        // Seat 0 is the only person and the local player, while the turn belongs to the computer
        // in seat 1.
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_LocalPlayer = 0;
        g_CurrentPlayer = 1;
        g_MatchPhase = 300;
        g_ChapterCounter = 3;
        s_Owned = {{11001, 2}, {11020, 1}, {11030, 1}, {11040, 1}};
        SPartyItemInventory inv;
        // Looking up an unknown item inserts it with a count of 0, so it reads as not owned.
        inv.hasItem = [](int32_t d) { return s_Owned[d] > 0; };
        inv.getItemCount = [](int32_t d) { return s_Owned[d]; };
        Evt_SetPartyItemInventory(inv);
        // The tests write pickerOpen and cooldown into the global g_PartyItems, so the reset runs
        // before each of them.
        Evt_ResetPartyItems();
    }
    void TearDown() override
    {
        Evt_SetPartyItemInventory(SPartyItemInventory());
        Evt_ReleasePartyItemGraphics();
        g_Players.clear();
        files.Deinit();
        DisplayGraphics::TearDown();
    }
    void Show(const std::string& name)
    {
        ASSERT_TRUE(Eng_BeginScene());
        Eng_ClearColor(0xFF202020u);
        Evt_DrawItemPicker();
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        const SSize size = GetParam();
        testsupport::SaveFramePng(size.w == 1280 ? name : name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h),
                                  frameWidth, frameHeight, frame);
    }
    // Sums the differences of the three colour bytes and ignores alpha, giving 0 to 765. The
    // background 0xFF202020 against the frame's 0xFF404040 gives 3 x 32 = 96, well over the limits
    // used here.
    static int Distance(uint32_t a, uint32_t b)
    {
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        return d;
    }
    QZAFileOp files;
};

TEST_P(PartyPicker, TheOpenRowShowsEachOwnedItemOnItsButton)
{
    for (int k = 0; k < 4; ++k)
        ASSERT_NE(g_PartyItemTextures[k], nullptr) << "the kit's picture of kind " << k;
    ASSERT_TRUE(Evt_IsPartyItemPickerAvailable());
    // front() and back() below need at least one entry.
    ASSERT_FALSE(g_PartyItems.entries.empty());
    g_PartyItems.pickerOpen = 1;
    Show("PartyPicker");
    const SItemPickerEntry& first = g_PartyItems.entries.front();
    // The 10-pixel gap after the first button shows the panel alone.
    const uint32_t panel = Rgb(first.x + 40, first.y);
    EXPECT_GT(Distance(panel, 0xFF202020u), 30) << "the panel behind the row";
    for (const SItemPickerEntry& e : g_PartyItems.entries) {
        int differing = 0, samples = 0;
        // The grid is 15 by 15, or 225 samples, kept 7 pixels inside the button's edge. More than
        // 45 must differ from the panel, which leaves room for a picture with large clear areas.
        for (int dy = -28; dy <= 28; dy += 4)
            for (int dx = -28; dx <= 28; dx += 4) {
                ++samples;
                differing += Distance(Rgb(e.x + dx, e.y + dy), panel) > 40 ? 1 : 0;
            }
        EXPECT_GT(differing, samples / 5) << "the picture of item " << e.definition << " at " << e.x << ", " << e.y;
    }
    const SItemPickerEntry& last = g_PartyItems.entries.back();
    // One step of 80 further on, this is where the right edge of another button would be.
    EXPECT_LT(Distance(Rgb(last.x + 80 + 35, last.y), 0xFF202020u), 12) << "beyond the panel the background";
}

TEST_P(PartyPicker, TheCooldownBarFillsFromTheLeftEdgeOfItsFrame)
{
    g_PartyItems.pickerOpen = 1;
    // Set after SetUp's reset and just before the only draw, so the frame shows this exact value.
    g_PartyItems.cooldown = 2500.0f; // half the wait: the fill stops at the frame's middle
    Show("PartyPickerCooldown");
    const SItemPickerEntry& e = g_PartyItems.entries.front();
    const int y = e.y + 7;
    EXPECT_LT(Distance(Rgb(e.x - 20, y), 0xFFFFAB62u), 40) << "the fill on the frame's left edge";
    // Columns -20 to -2 from the centre are filled and -1 is already frame, so the two checks pin
    // the fill's end to the pixel. The two colours are 332 apart by Distance, so no pixel can pass
    // as both.
    EXPECT_LT(Distance(Rgb(e.x - 20 + 18, y), 0xFFFFAB62u), 40) << "the fill's last column";
    EXPECT_LT(Distance(Rgb(e.x - 20 + 19, y), 0xFF404040u), 40) << "the frame beyond the fill";
    EXPECT_LT(Distance(Rgb(e.x + 19, y), 0xFF404040u), 40) << "the frame's right end";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyPicker, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
