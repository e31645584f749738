// The campaign select's reward pop-up over its map, at 1280 x 720 and 800 x 600, through the hooks
// the start-up installs: every main stage cleared at normal grants hat 3 to every unit, and the
// first updates of the visit open the looks notice (kind 1) over the veiled map. Frames go to
// build/frames/CampaignPopup_<width>.png.
#include <string>

#include "campaign/campaign_rewards.h"
#include "campaign/campaign_select.h"
#include "frontend/screen_records.h"
#include "frontend/unlock_popup.h"
#include "shell/save_data.h"
#include "shell/startup/campaign_select_hooks.h"
#include "tests/campaign/campaign_select_world.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/frame_capture.h"

namespace {

struct SSize {
    int w, h;
};

class CampaignPopupDisplay : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        QZAFileOp files;
        kitcards::MountArchives(files);
        campaignworld::Load();
        Game_InstallCampaignSelectHooks();
        SCampaignRewardServices services;
        services.isPetOwned = [](int32_t) { return true; };
        services.triggerItemDrop = [](int32_t) { return 0; };
        services.writeSave = [] { ++s_Writes; };
        Story_SetCampaignRewardServices(services);
        s_Writes = 0;
        g_SaveData = SSaveData();
        g_CampaignSelect.selectedCampaign = -1;
        for (int32_t& m : g_CampaignNewMarks)
            m = 0;
    }
    void TearDown() override
    {
        Menu_CloseUnlockPopup();
        g_CampaignPopupQueue.clear();
        Story_SetCampaignRewardServices(Story_DefaultCampaignRewardServices());
        Story_SetCampaignSelectHooks(SCampaignSelectHooks());
        // The world's own release but for the shaders and models, which the front end's fixture
        // releases in its turn.
        Story_ReleaseCampaignMap();
        kitcards::ReleaseCardWorld();
        Eng_ReleaseResourceList(&g_VertexShaderList);
        for (CTexture** t : {&g_CampaignSheet, &g_HudPlayerSheet2, &g_PrepareSheets[1], &g_PrepareSheets[5]})
            *t = nullptr; // released with the texture list
        g_CampaignSelect.selectedCampaign = -1;
        g_SaveData = SSaveData();
        Close();
    }
    void Draw(const std::string& name)
    {
        Story_SetCampaignCamera();
        Story_DrawCampaignSelect();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng("Campaign" + name + "_" + std::to_string(GetParam().w), frameWidth, frameHeight,
                                  frame);
    }
    static int s_Writes;
};
int CampaignPopupDisplay::s_Writes = 0;

TEST_P(CampaignPopupDisplay, CampaignPopup)
{
    const int w = GetParam().w, h = GetParam().h, cy = h / 2;
    for (int32_t first : {101, 201, 301, 401})
        for (int32_t k = 0; k < 6; ++k)
            g_SaveData.StageProgress.push_back({first + k, 5});
    for (int32_t id = 901; id <= 905; ++id)
        g_SaveData.StageProgress.push_back({id, 5});
    Story_EnterCampaignSelect();
    g_ScreenFade = SFadeLayer();
    g_TransitionFade = SFadeLayer();
    Draw("PopupMap"); // the map alone, before the visit's rewards
    const uint32_t map = Rgb(300, 60); // the sky, clear of the pointer and the header

    // The rewards are granted on the first update, the notice opens and grows in.
    for (int i = 0; i < 30; ++i)
        Story_UpdateCampaignSelect();
    ASSERT_TRUE(g_UnlockPopupActive != 0) << "the looks notice is open";
    EXPECT_EQ(g_UnlockPopup.kind, UNLOCK_POPUP_LOOKS);
    EXPECT_EQ(s_Writes, 1);
    Draw("Popup");
    // The map under a half-dark veil.
    const uint32_t veiled = Rgb(300, 60);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(int((veiled >> shift) & 0xFF), int((map >> shift) & 0xFF) / 2, 8) << std::hex << map << " " << veiled;
    // The notice's band in the looks colour between its two grey lines, fading to white below.
    EXPECT_TRUE(Near(Rgb(4, cy - 60), 0xFFCF8A, 40)) << std::hex << Rgb(4, cy - 60);
    EXPECT_TRUE(Near(Rgb(4, cy - 120), 0x646464, 8)) << std::hex << Rgb(4, cy - 120);
    EXPECT_TRUE(Near(Rgb(4, cy + 120), 0x646464, 8)) << std::hex << Rgb(4, cy + 120);
    EXPECT_TRUE(Near(Rgb(4, cy + 110), 0xFFFFFF, 60)) << std::hex << Rgb(4, cy + 110);
    // The four figures in their new hats stand 130 px apart about the centre: each differs from
    // the band behind it.
    const uint32_t band = Rgb(2, cy - 100);
    for (int i = 0; i < 4; ++i) {
        int drawn = 0;
        const int x0 = w / 2 - 195 + 130 * i;
        for (int y = cy - 40; y < cy + 60; y += 2)
            for (int x = x0 - 30; x < x0 + 30; x += 2)
                drawn += !Near(Rgb(x, y), band, 40);
        EXPECT_GT(drawn, 40) << "figure " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CampaignPopupDisplay, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.w); });

} // namespace
