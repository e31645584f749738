// The campaign select's frames on the OpenGL device at 1280 x 720 (map scale 1.0) and 800 x 600
// (0.64), from the kit's pictures: the map with three campaigns and Toren pointed at, the stage
// list of the episode's eleven entries with its medals and difficulty row, the wait for an item
// drop. Frames go to build/frames/Campaign<Name>_<width>.png.
#include <string>

#include "campaign/campaign_select.h"
#include "campaign/campaign_texts.h"
#include "database/unit_def.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/shader.h"
#include "frontend/ui/menu_texts.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "shell/save_data.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "tests/campaign/campaign_select_world.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/matchview/kit_cards.h"

namespace {

struct SSize {
    int w, h;
};

// The kit's map tiles: grass, the sandy verge, the path, the water.
constexpr uint32_t kTileColours[4] = {0x60AA50, 0xD6BE78, 0xC49660, 0x4682D2};

class CampaignSelectDisplay : public DisplayGraphics, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        w = GetParam().w;
        h = GetParam().h;
        StartDevice(w, h);
        kitcards::MountArchives(files);
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        campaignworld::Load();
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        g_SaveData = SSaveData();
        g_CampaignSelect.selectedCampaign = -1;
        for (int32_t& m : g_CampaignNewMarks)
            m = 0;
    }
    void TearDown() override
    {
        campaignworld::Release();
        g_CampaignRewardRequests.clear();
        g_CampaignSelect.selectedCampaign = -1;
        DisplayGraphics::TearDown();
    }
    void Enter(std::vector<SStageProgress> progress, int32_t selected, int32_t state)
    {
        g_SaveData.StageProgress = std::move(progress);
        g_CampaignSelect.selectedCampaign = selected;
        Story_EnterCampaignSelect();
        g_ScreenFade = SFadeLayer();
        g_CampaignSelect.state = state;
        g_CampaignSelect.frameCounter = 12;
        Story_SetCampaignCamera();
        Story_DrawCampaignSelect(); // projects the figures
    }
    void Draw(const std::string& name)
    {
        Story_SetCampaignCamera();
        Story_DrawCampaignSelect();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("Campaign" + name + "_" + std::to_string(w), frameWidth, frameHeight, frame);
    }
    // The screen point of a map cell's centre.
    void CellPoint(int r, int c, int& x, int& y)
    {
        CModel* probe = g_CampaignSelect.mapModels[12];
        ASSERT_NE(probe, nullptr);
        const float s = g_CampaignSelect.mapScale;
        Story_SetCampaignCamera();
        probe->ResetTransform();
        probe->SetPosition(64.0f * s * float(c), 64.0f * s * float(r), 0.0f);
        probe->UpdateTransform(0.0f);
        SVector3 p;
        ASSERT_TRUE(probe->ProjectToScreen(p, nullptr));
        x = int(p.x);
        y = int(p.y);
    }
    QZAFileOp files;
    int w = 0, h = 0;
};

TEST_P(CampaignSelectDisplay, Map)
{
    Enter({{101, 0}, {201, 0}, {301, 7}}, -1, CAMPAIGN_SELECT_LIST);
    g_CampaignSelect.hover = 0;
    Draw("Map");
    EXPECT_EQ(g_CampaignSelect.mapScale, w >= 1024 ? 1.0f : 0.64f);
    ASSERT_FALSE(g_CampaignSelect.drawnFigures.empty());
    EXPECT_EQ(g_CampaignSelect.drawnFigures.back(), 0) << "the pointed-at figure on top";
    // The front row of cells, clear of every figure: the path, the water down the middle, the
    // verge and the grass.
    const struct {
        int r, c, tile;
    } cells[] = {{4, -1, 2}, {4, 0, 3}, {4, 1, 1}, {4, 2, 0}};
    for (const auto& k : cells) {
        int x = 0, y = 0;
        CellPoint(k.r, k.c, x, y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << x << "," << y;
        EXPECT_TRUE(Near(Rgb(x, y), kTileColours[k.tile], 24))
            << k.r << "," << k.c << " at " << x << "," << y << ": " << std::hex << Rgb(x, y);
    }
    // Figure 0's shadow darkens the ground just beside its feet.
    const int fx = int(g_CampaignSelect.screen[0].x), fy = int(g_CampaignSelect.screen[0].y) + int(10 * g_CampaignSelect.mapScale);
    const int sx = fx + int(60 * g_CampaignSelect.mapScale);
    const uint32_t shade = Rgb(sx, fy);
    EXPECT_LT((shade >> 8) & 0xFF, 200u) << std::hex << shade;
}

TEST_P(CampaignSelectDisplay, Stages)
{
    std::vector<SStageProgress> progress;
    const uint8_t marks[10] = {3, 4, 5, 7, 0, 6, 7, 7, 4, 0};
    for (int i = 0; i < 10; ++i)
        progress.push_back({1201 + i, marks[i]});
    Enter(progress, 7, CAMPAIGN_SELECT_STAGES);
    g_SaveData.CampaignDifficulty = 2;
    g_CampaignSelect.hover = 6;
    Draw("Stages");
    ASSERT_EQ(g_CampaignStageLists[7].size(), 11u);
    // Entry 6 is the second column's first: bars centred at x 200 (entry 0) and 600 (entry 6).
    const int yb = h / 2 - (h < 720 ? 140 : 120);
    const uint32_t dim = Rgb(200 - 175, yb + 12), lit = Rgb(600 - 175, yb + 12);
    EXPECT_GT(lit & 0xFF, dim & 0xFF) << "the pointed-at entry is brighter: " << std::hex << lit << " " << dim;
    // Entry 3 (extreme): the medal at x + 166 of its bar; entry 4 (open) has none.
    const uint32_t medal = Rgb(200 + 166, yb + 60 * 3 - 2), plain = Rgb(200 + 166, yb + 60 * 4 - 2);
    EXPECT_FALSE(Near(medal, plain, 12)) << std::hex << medal << " " << plain;
    if (h < 720) {
        // The difficulty row at y 104 from x w - 596: the chosen button (2) is drawn white.
        EXPECT_FALSE(Near(Rgb(w - 596 + 280, 104), Rgb(w - 596 + 280, 160), 4));
    }
}

TEST_P(CampaignSelectDisplay, Waiting)
{
    Enter({{101, 0}}, -1, CAMPAIGN_SELECT_LIST);
    g_CampaignRewardRequests = {3};
    Draw("Waiting");
    // The screen is darkened around the window box; the box's middle is light.
    EXPECT_LT(Rgb(8, 8) & 0xFF, 0xA0u) << std::hex << Rgb(8, 8);
    const uint32_t box = Rgb(w / 2, h / 2 - 30);
    EXPECT_GT(box & 0xFF, 0xA0u) << std::hex << box;
    // Nine dots 25 px apart in a row under the text.
    int dots = 0;
    for (int k = -4; k <= 4; ++k)
        dots += !Near(Rgb(w / 2 + 25 * k, h / 2 + 50), Rgb(w / 2 + 25 * k + 12, h / 2 + 50), 8);
    EXPECT_GE(dots, 7);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CampaignSelectDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
