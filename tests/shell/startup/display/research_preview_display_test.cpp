// The Research preview at 1280 x 720 and 800 x 600 (build/frames/ResearchPreview_<size>.png): the
// local player holds three stacks of the Research card, and the three cards over the board's
// centre show the pictures of the cards the rules put in the deck preview, not the plain centre
// card.
#include "matchview/card_picture_cache.h"
#include "matchview/deck_preview.h"
#include "tests/matchview/display/match_view_display.h"

namespace {

using viewdisplay::MatchViewDisplay;

class ResearchPreview : public MatchViewDisplay {
protected:
    void TearDown() override
    {
        g_DeckPreview = SDeckPreview();
        // The pictures go with this test's device.
        View_ClearCardPictureCaches();
        MatchViewDisplay::TearDown();
    }
    void Show(std::initializer_list<int32_t> cards)
    {
        g_DeckPreview = SDeckPreview();
        for (int32_t c : cards)
            g_DeckPreview.cards[g_DeckPreview.count++] = c;
    }
};

TEST_P(ResearchPreview, TheTopCardsShowTheirPictures)
{
    StartSequenceBoard();
    g_Board.specialX = g_Board.specialY = 0.0f;
    g_Players[0].statusEffects = {SStatusEffect{1003, 99, 0, -1, 3}};
    const SVector3 centre = View_Point(0.0f, 0.0f, 0.0f);
    // The three cards lie along the diagonal through the centre, 40 apart.
    const SVector3 spots[3] = {View_Point(-40.0f, 40.0f, 0.0f), centre, View_Point(40.0f, -40.0f, 0.0f)};

    Show({});
    Redraw();
    const std::vector<uint8_t> plain = frame;
    Show({102, 103, 104});
    Redraw();
    Save("ResearchPreview_" + viewdisplay::SizeName(GetParam()));
    const std::vector<uint8_t> shown = frame;
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Changed(plain, spots[i], 8).count, 40) << "card " << i << " shows a picture";
    // Other cards, other pictures; without the Research card, none at all.
    Show({150, 160, 200});
    Redraw();
    EXPECT_GT(Changed(shown, centre, 8).count, 40);
    g_Players[0].statusEffects.clear();
    Redraw();
    const std::vector<uint8_t> none = frame;
    g_Players[0].statusEffects = {SStatusEffect{1003, 99, 0, -1, 1}};
    Redraw();
    EXPECT_GT(Changed(none, centre, 8).count, 40) << "one stack: one card at the centre";
    EXPECT_EQ(Changed(none, spots[0], 8).count, 0) << "and none beside it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResearchPreview,
                         ::testing::Values(viewdisplay::SScreen{1280, 720}, viewdisplay::SScreen{800, 600}),
                         [](const ::testing::TestParamInfo<viewdisplay::SScreen>& i) {
                             return viewdisplay::SizeName(i.param);
                         });

} // namespace
