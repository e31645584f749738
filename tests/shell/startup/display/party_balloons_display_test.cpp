// The balloons and the rain cloud over their units on the shown match at 1280 x 720 and 800 x 600
// (build/frames/PartyBalloons_<size>.png): three balloons over the person's unit and a cloud over
// another unit ten seconds in, its drops falling below it. The checks: the balloons change the
// frame above their unit, each where the camera puts it, and the cloud does above its own unit;
// nothing is drawn over the two other units.
#include <cmath>
#include <string>

#include "ingame_events/party_balloons.h"
#include "match/state/player_objects.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

class PartyBalloonsDisplay : public MatchViewDisplay {
protected:
    void SetUp() override
    {
        MatchViewDisplay::SetUp();
        if (HasFatalFailure())
            return;
        SetUpSixBySixBoard();
        for (CInGamePlayer& p : g_Players)
            p.boardPos = PanelAt(p.panel);
        StartMatchView();
        Evt_LoadBalloonGraphics();
        Evt_LoadCloudGraphics();
        Evt_ResetBalloonTimers();
        Evt_ResetCloudTimers();
    }
    void TearDown() override
    {
        for (size_t i = 0; i < g_Players.size(); ++i)
            Match_ClearPlayerObjects(int(i));
        Evt_ReleaseBalloonGraphics();
        Evt_ReleaseCloudGraphics();
        MatchViewDisplay::TearDown();
    }
    // The board, then the carried objects of the unit layer, as the match draw has them.
    void DrawWithObjects()
    {
        DrawFrame();
        ASSERT_TRUE(Eng_BeginScene());
        for (size_t i = 0; i < g_Players.size(); ++i)
            Match_DrawCarriedObjects(int(i), 5);
        Eng_EndScene();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
};

TEST_P(PartyBalloonsDisplay, BalloonsAndACloudFloatOverTheirUnits)
{
    SPartyItemRecord r;
    r.player = r.target = 0;
    r.definition = 11030;
    Evt_ApplyBalloonRecord(r);
    r.player = r.target = 1;
    r.definition = 11040;
    Evt_ApplyCloudRecord(r);
    // Ten seconds: the bunch and the cloud have come up to their places and the cloud is in.
    for (int n = 0; n < 10000 / 16; ++n)
        for (int i = 0; i < 2; ++i)
            Match_UpdatePlayerObjects(i);
    auto* balloon = dynamic_cast<CBalloon*>(g_Players[0].carriedObjects.at(0).get());
    auto* cloud = dynamic_cast<CCloud*>(g_Players[1].carriedObjects.at(0).get());
    ASSERT_NE(balloon, nullptr);
    ASSERT_NE(cloud, nullptr);
    DrawFrame();
    ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    const std::vector<uint8_t> board = frame;
    DrawWithObjects();
    Save("PartyBalloons_" + viewdisplay::SizeName(GetParam()));
    for (const CBalloon::SBalloon& b : balloon->m_Balloons) {
        SVector3 at = balloon->Position();
        at.x += b.offset.x;
        at.y += b.offset.y;
        at.z += b.offset.z + std::sin(b.offset.y + b.offset.x + balloon->Elapsed() * 0.5f) * 10.0f;
        EXPECT_GT(Changed(board, at, 6).count, 40) << "a balloon over player 0's unit";
    }
    EXPECT_GT(Changed(board, cloud->Position(), 10).count, 100) << "the cloud over player 1's unit";
    for (int i : {2, 3}) {
        SVector3 over = g_Players[size_t(i)].boardPos;
        over.z += 60.0f;
        EXPECT_EQ(Changed(board, over, 10).count, 0) << "nothing over player " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyBalloonsDisplay,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
