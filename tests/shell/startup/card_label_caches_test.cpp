// Card label caches on the null device: the box constants, the cells and sizes of the three label
// kinds, the name atlas's capacity, atlases made on first request and again after a release, and
// the measures a card text layer stores.
#include <gtest/gtest.h>

#include "database/card_artists.h"
#include "database/card_def.h"
#include "tests/shell/startup/startup_fixture.h"
#include "database/card_label_caches.h"

namespace {

// Fills in the measures by hand, so the sizes expected below follow from the numbers passed in and
// not from a font.
STextObject Measured(const std::string& text, int width, int height, int lineHeight, float top)
{
    STextObject t;
    t.text = text;
    t.width = width;
    t.height = height;
    t.fontLineHeight = lineHeight;
    t.topOffset = top;
    return t;
}

// The name sits in text record 2, hence three records: a card with fewer has no name to label,
// which the capacity test uses.
SCardDef HyperCard(const std::string& name)
{
    SCardDef card;
    card.cardClass = CARD_CLASS_HYPER;
    card.texts.resize(3);
    card.texts[2].name = Measured(name, 40, 12, 12, 1.0f);
    return card;
}

// The card table, labels and atlases are globals. SetUp keeps a copy of the table because tests
// clear it or add cards, and TearDown puts it back and empties the rest, so no test sees another's
// cards or labels.
class CardLabels : public StartupAssetTest {
protected:
    void SetUp() override
    {
        StartWithout({});
        m_SavedCards = g_CardDefs;
    }
    void TearDown() override
    {
        Text_ReleaseCardNameAtlases();
        Text_ReleaseUnitGameAtlases();
        Text_ReleaseCardCreditAtlases();
        g_CardDefs = m_SavedCards;
        for (auto& labels : g_CardNameLabels)
            labels.clear();
        StartupAssetTest::TearDown();
    }
    CardTable m_SavedCards;
};

} // namespace

TEST(CardLabelBoxes, ConstantsBySizeClass)
{
    struct Row {
        int (*get)(int);
        int small, medium, large;
    };
    const Row rows[] = {
        {Text_GetCardTextGap, 2, 4, 8},
        {Text_GetCardTextWrapWidth, 64, 142, 286},
        {Text_GetCardLabelBoxWidth, 17, 35, 70},
        {Text_GetCardLabelBoxHeight, 8, 12, 30},
        {Text_GetCardLabelLayoutWidth, 32, 64, 158},
        {Text_GetCardLabelLayoutHeight, 6, 10, 20},
    };
    // The class is an index: 0 small, 1 medium, 2 large.
    for (const Row& r : rows) {
        EXPECT_EQ(r.small, r.get(0));
        EXPECT_EQ(r.medium, r.get(1));
        EXPECT_EQ(r.large, r.get(2));
        EXPECT_EQ(r.large, r.get(7)); // any other class counts as 2
    }
    EXPECT_EQ(27, Text_GetCardTextBoxHeight(0, false));
    EXPECT_EQ(26, Text_GetCardTextBoxHeight(1, true));
    EXPECT_EQ(110, Text_GetCardTextBoxHeight(2, false));
    EXPECT_EQ(44, Text_GetCardNameBoxWidth(0, true));
    EXPECT_EQ(138, Text_GetCardNameBoxWidth(1, false));
    // A class below 0 is accepted too and still gets a width.
    EXPECT_EQ(176, Text_GetCardNameBoxWidth(-1, true));
}

TEST(CardLabelCells, UnitOriginAndCreditCells)
{
    EXPECT_EQ(2, Text_GetUnitGameLabelPos(290).x);
    EXPECT_EQ(2, Text_GetUnitGameLabelPos(290).y);
    // Cells are 28 pixels apart, starting at 2: id 301 is 11 cells after 290, so y is 2 + 28 * 11
    // = 310.
    EXPECT_EQ(310, Text_GetUnitGameLabelPos(301).y);
    // A credit column holds 18 cells: 273 is the 18th at 2 + 28 * 17 = 478, and 274 starts the
    // second column at x 150. There 287 is 13 cells down, at 2 + 28 * 13 = 366.
    const int credits[][3] = {{256, 0, 2}, {273, 0, 478}, {274, 150, 2}, {287, 150, 366}};
    for (const auto& c : credits) {
        EXPECT_EQ(c[1], Text_GetCardCreditLabelPos(c[0]).x) << c[0];
        EXPECT_EQ(c[2], Text_GetCardCreditLabelPos(c[0]).y) << c[0];
    }

    g_CardArtistLabels[1][260] = Measured("Credit", 30, 10, 11, 2.4f);
    SCardLabelSize size;
    Text_GetCardCreditLabelSize(1, 260, size);
    EXPECT_EQ(34, size.width); // a 2-pixel outline margin on each side
    // The height is the font's line height, 11, and not the measured height, 10. The top offset of
    // 2.4 becomes the whole number 2.
    EXPECT_EQ(11, size.height);
    EXPECT_EQ(2, size.topOffset);
    // Without a label: 0 x 0, the top offset as the caller had it.
    size.topOffset = 77;
    Text_GetCardCreditLabelSize(1, 261, size);
    EXPECT_EQ(0, size.width);
    EXPECT_EQ(0, size.height);
    EXPECT_EQ(77, size.topOffset);
    // This test runs without the fixture, so it has to empty the global label map itself.
    g_CardArtistLabels[1].clear();
}

TEST_F(CardLabels, NameLabelsFillTwoColumnsOf36AndStopAt72)
{
    g_CardDefs.clear();
    // 75 cards qualify, three more than there are cells: 1000 to 1071 get a label, 1072 to 1074
    // get none.
    for (int id = 1000; id < 1075; ++id)
        g_CardDefs[id] = HyperCard("Card " + std::to_string(id));
    g_CardDefs[2000] = SCardDef(); // not a hyper card
    SCardDef two = HyperCard("Two records");
    two.texts.resize(2);
    g_CardDefs[999] = two; // only two text records
    Text_BuildCardNameLabels();

    // The two cards that don't qualify use up no cell, so 1000 still has the first one. 1035 ends
    // the first column at y 2 + 28 * 35 = 982, and 1036 starts the second at x 258.
    EXPECT_EQ(size_t(kCardNameLabelCapacity), g_CardNameLabels[2].size());
    EXPECT_EQ(2, Text_GetCardNameLabelPos(1000).x);
    EXPECT_EQ(2, Text_GetCardNameLabelPos(1000).y);
    EXPECT_EQ(2 + 28 * 35, Text_GetCardNameLabelPos(1035).y);
    EXPECT_EQ(258, Text_GetCardNameLabelPos(1036).x);
    EXPECT_EQ(2, Text_GetCardNameLabelPos(1036).y);
    EXPECT_EQ(2 + 28 * 35, Text_GetCardNameLabelPos(1071).y);

    SCardLabelSize size;
    Text_GetCardNameLabelSize(2, 1071, size);
    EXPECT_EQ("Card 1071", g_CardNameLabels[2][1071].text);
    // Filled with 5 so that a 0 afterwards proves the call wrote it.
    size = SCardLabelSize{5, 5, 5};
    Text_GetCardNameLabelSize(2, 1072, size); // past the capacity: no label
    EXPECT_EQ(0, size.width);
    Text_GetCardNameLabelSize(2, 999, size);
    EXPECT_EQ(0, size.height);
}

TEST_F(CardLabels, AtlasesAreMadeOnFirstRequestAndAgainAfterRelease)
{
    // Each getter keeps one atlas per size class: a second request returns the same texture and
    // another class a different one. Class 3 gives null here, unlike the box constants, where a
    // class that is too high counts as 2.
    for (auto get : {Text_GetCardNameAtlas, Text_GetUnitGameAtlas, Text_GetCardCreditAtlas}) {
        CTexture* first = get(1);
        ASSERT_NE(nullptr, first);
        EXPECT_TRUE(first->IsRenderTarget());
        EXPECT_EQ(first, get(1));
        EXPECT_NE(first, get(2));
        EXPECT_EQ(nullptr, get(3));
    }
    EXPECT_EQ(1024, g_CardNameLabelAtlas[1]->GetHeight());
    EXPECT_EQ(512, g_UnitGameLabelAtlas[1]->GetHeight());
    Text_ReleaseCardNameAtlases();
    Text_ReleaseUnitGameAtlases();
    Text_ReleaseCardCreditAtlases();
    // Release has to null the pointers as well, since a request returns the texture already held
    // and would otherwise hand out a released one.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(nullptr, g_CardNameLabelAtlas[c]);
        EXPECT_EQ(nullptr, g_UnitGameLabelAtlas[c]);
        EXPECT_EQ(nullptr, g_CardCreditAtlas[c]);
    }
    EXPECT_NE(nullptr, Text_GetCardCreditAtlas(0));
}

// Measures are stored rounded up to even numbers: a width of 33 becomes 34, while 60 stays. The
// name's height comes from its line height, 13, and becomes 14, but the description uses its
// measured height, 41, which becomes 42. Top offsets end up even too, 2.6 as 4 and 1.2 as 2.
TEST_F(CardLabels, ATextLayerStoresEvenMeasures)
{
    SCardDef unit;
    unit.kind = CARD_KIND_UNIT;
    unit.texts.resize(2);
    SCardText& t = unit.texts[1];
    t.name = Measured("Name", 33, 12, 13, 0.0f);
    t.description = Measured("Description", 101, 41, 12, 2.6f);
    t.flavour = Measured("Flavour", 60, 20, 10, 1.2f);
    t.hpCaption = Measured("HP 5", 17, 9, 9, 0.0f);
    t.textGap = 6;
    g_CardDefs[4242] = unit;

    SCardTextLayer layer;
    layer.cardId = 4242;
    layer.recordIndex = 1;
    layer.target = Text_CreateCardTextTarget(true);
    ASSERT_TRUE(Text_RenderCardTextLayer(layer));
    EXPECT_EQ(34, layer.nameWidth);
    EXPECT_EQ(14, layer.nameHeight);
    EXPECT_EQ(102, layer.descriptionWidth);
    EXPECT_EQ(42, layer.descriptionHeight);
    EXPECT_EQ(4, layer.descriptionTop);
    EXPECT_EQ(60, layer.flavourWidth);
    EXPECT_EQ(2, layer.flavourTop);
    EXPECT_EQ(18, layer.hpWidth);
    EXPECT_EQ(10, layer.hpHeight);
    EXPECT_EQ(6, layer.textGap);
    // The test created the target, so it releases it once the layer has been drawn.
    layer.target->Release();

    // A record index past the card's two records and an unknown card id both give an empty text,
    // so callers can read the result without checking first.
    EXPECT_TRUE(Text_GetCardText(4242, 5).name.text.empty());
    EXPECT_TRUE(Text_GetCardText(-3, 0).name.text.empty());
    // A default layer names no card to draw, and the call reports that with false. The assignment
    // also drops the pointer to the released target.
    EXPECT_FALSE(Text_RenderCardTextLayer(layer = SCardTextLayer{}));
}
