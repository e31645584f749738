// The talking menu figure: the quote list built from the unit's row and its voice pack, the
// click cycle with its 500 ms guard and the 20 s reset, the poses, the subtitle bubbles' side.
#include <gtest/gtest.h>

#include <vector>

#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "frontend/menu_interactable_character.h"
#include "database/unit_look.h"
#include "shell/base/frame_globals.h"
#include "sound/character_voices.h"
#include "sound/voice_tables.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

struct SRequest {
    int unit, category, clip;
};
std::vector<SRequest> g_Requests;

class TalkingFigure : public fetest::NullScreenTest {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildHeadAnchorTable();
    }
    void SetUp() override
    {
        fetest::NullScreenTest::SetUp();
        g_VoiceTables.clear();
        g_Requests.clear();
        g_VoiceRequestObserver = [](int unit, int category, int, int, int clip) {
            g_Requests.push_back({unit, category, clip});
        };
        g_FrameTickCount = 100000;
    }
    void TearDown() override
    {
        g_VoiceRequestObserver = nullptr;
        g_VoiceTables.clear();
        figure.ResetQuotes();
        figure.Clear();
        fetest::NullScreenTest::TearDown();
    }
    // The unit's pack with these (category, clip) lines, each with a subtitle.
    void GiveVoices(int unit, const std::vector<std::pair<int, int>>& lines, const std::string& subtitle = "Hi")
    {
        SVoiceTable& table = g_VoiceTables[Snd_GetVoiceIndexForUnit(unit)];
        for (auto [category, clip] : lines)
            table.categories[category].clips[clip].subtitle = subtitle;
    }
    void Show(int unit, int pose)
    {
        SUnitLook look;
        look.pose = pose;
        figure.SetLooks(Match_MakeUnitLookList(unit, look, SUnitLook()), 0);
        figure.PrepareQuotes();
    }
    int Pose() const { return figure.GetLooks()[0].look.pose; }
    void After(uint64_t ms)
    {
        g_FrameTickCount += ms;
        figure.Update();
    }

    CMenuInteractableCharacter figure;
};

TEST_F(TalkingFigure, TheRowKeepsTheListedClipsInTableOrder)
{
    // Unit 102's row begins 13.0, 8.0, 8.2, 10.0: without 8.0 the row shifts forward.
    GiveVoices(102, {{13, 0}, {8, 2}, {10, 0}, {99, 0}});
    Show(102, 0);
    const std::vector<SMenuQuote>& q = figure.GetQuotes();
    ASSERT_EQ(3u, q.size());
    EXPECT_EQ(13, q[0].category);
    EXPECT_EQ(8, q[1].category);
    EXPECT_EQ(2, q[1].clip);
    EXPECT_EQ(5, q[1].pose);
    EXPECT_EQ(1, q[1].alternativePose);
    EXPECT_EQ(10, q[2].category);
    EXPECT_EQ(3000, q[2].durationMs);
    // A unit of no row: every clip of 26, 42 and 12, in that order.
    GiveVoices(20001, {{12, 1}, {26, 2}, {26, 0}, {42, 5}});
    Show(20001, 0);
    ASSERT_EQ(4u, figure.GetQuotes().size());
    const int expected[4][2] = {{26, 0}, {26, 2}, {42, 5}, {12, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], figure.GetQuotes()[size_t(i)].category) << i;
        EXPECT_EQ(expected[i][1], figure.GetQuotes()[size_t(i)].clip) << i;
    }
}

TEST_F(TalkingFigure, ClicksSpeakInTurnAfterTheGuardAndStartOverAfterTwentyQuietSeconds)
{
    GiveVoices(100, {{2, 3}, {2, 1}, {24, 1}});
    Show(100, 5); // resting in pose 5: line 2.3 5/0 shows pose 0
    figure.OnClick(600, 400);
    ASSERT_EQ(1u, g_Requests.size());
    EXPECT_EQ((std::pair{2, 3}), (std::pair{g_Requests[0].category, g_Requests[0].clip}));
    EXPECT_EQ(0, Pose());
    After(400);
    figure.OnClick(600, 400); // within 500 ms: nothing
    EXPECT_EQ(1u, g_Requests.size());
    After(200);
    figure.OnClick(600, 400); // 600 ms after the first: the second line, 2.1 3/5
    ASSERT_EQ(2u, g_Requests.size());
    EXPECT_EQ(1, g_Requests[1].clip);
    EXPECT_EQ(3, Pose());
    // The line ends after its 3000 ms and the figure rests again.
    After(3001);
    EXPECT_EQ(5, Pose());
    EXPECT_FALSE(figure.GetCurrentQuote()->active);
    // Twenty quiet seconds: the cycle starts over with the first line.
    After(20000);
    EXPECT_EQ(nullptr, figure.GetCurrentQuote());
    figure.OnClick(600, 400);
    ASSERT_EQ(3u, g_Requests.size());
    EXPECT_EQ(3, g_Requests[2].clip);
    // After the last line the first comes again.
    After(600);
    figure.OnClick(600, 400);
    After(600);
    figure.OnClick(600, 400);
    After(600);
    figure.OnClick(600, 400);
    ASSERT_EQ(6u, g_Requests.size());
    EXPECT_EQ(24, g_Requests[4].category);
    EXPECT_EQ(3, g_Requests[5].clip);
}

TEST_F(TalkingFigure, AUnitWithoutVoicesNeverSpeaks)
{
    Show(101, 2);
    EXPECT_TRUE(figure.GetQuotes().empty());
    figure.OnClick(600, 400);
    After(1000);
    figure.OnClick(600, 400);
    EXPECT_TRUE(g_Requests.empty());
    EXPECT_EQ(2, Pose());
}

TEST_F(TalkingFigure, AWideSubtitleNearTheRightEdgeOpensTheBubblesToTheLeftOnce)
{
    const std::string wide(100, 'w');
    GiveVoices(100, {{2, 3}, {2, 1}}, wide);
    Show(100, 0);
    EXPECT_GT(figure.GetWidestSubtitle(), 200);
    EXPECT_LE(figure.GetWidestSubtitle(), 500);
    // The speech point follows the head of the pose spoken (2.3 shows pose 5, 2.1 pose 3).
    auto head = [this](int pose) {
        SUnitLook look = figure.GetLooks()[0].look;
        look.pose = pose;
        return Db_GetUnitHeadAnchor(100, look);
    };
    // Far from the edge first: the bubbles stay on the right.
    const int y = 400;
    figure.OnClick(100, y);
    int bx = 0, by = 0;
    figure.GetSubtitles().GetPosition(bx, by);
    EXPECT_EQ(2, figure.GetSubtitles().GetStyle());
    EXPECT_EQ(100 + head(5).x - 108, bx);
    EXPECT_EQ(y + head(5).y - 198, by);
    // The check ran once: near the edge later nothing changes until the next list build.
    const int x = 1280 - 200;
    After(600);
    figure.OnClick(x, y);
    EXPECT_EQ(2, figure.GetSubtitles().GetStyle());
    Show(100, 0);
    figure.OnClick(x, y);
    EXPECT_EQ(3, figure.GetSubtitles().GetStyle());
    figure.GetSubtitles().GetPosition(bx, by);
    EXPECT_EQ(x + head(5).x - 108 - 30, bx);
    // A greeting asked for from outside speaks its own line.
    After(600);
    SMenuQuote greeting;
    greeting.category = 41;
    greeting.clip = -1;
    greeting.pose = 3;
    greeting.alternativePose = 1;
    figure.SayQuote(greeting, x, y);
    ASSERT_EQ(4u, g_Requests.size());
    EXPECT_EQ(41, g_Requests[3].category);
    EXPECT_EQ(-1, g_Requests[3].clip);
    EXPECT_EQ(3, Pose());
    figure.ResetQuotes();
    EXPECT_EQ(0, Pose());
    EXPECT_TRUE(figure.GetQuotes().empty());
}

} // namespace
