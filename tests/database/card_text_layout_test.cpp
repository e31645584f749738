// The card text layout, with fake fonts of fixed glyph sizes.
#include <gtest/gtest.h>

#include "database/card_text_layout.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "tests/database/fake_fonts.h"

namespace {

using dbtest::FixedFont;

// Replaces the global fonts with fixed-size ones, so expected sizes can be worked out by hand from
// character counts. The index c stands for the card size that the tests pass as the second
// argument of Db_ComposeCardText.
class CardTextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A font's id is its place in this list, so the order of the pushes must match the ids
        // assigned below.
        g_Fonts.clear();
        g_Fonts.push_back(FixedFont(6, 10)); // 0 names
        g_Fonts.push_back(FixedFont(6, 10)); // 1 description
        g_Fonts.push_back(FixedFont(5, 8));  // 2 description, second
        g_Fonts.push_back(FixedFont(4, 6));  // 3 description, third
        g_Fonts.push_back(FixedFont(5, 8));  // 4 flavour
        for (int c = 0; c < 3; ++c) {
            g_FontCardNames[c] = 0;
            g_FontCardDescParts[c] = {1};
            g_FontCardFlavorParts[c] = {4};
        }
        // Size 0 is left without a description font on purpose; ClassesWithoutFonts depends on it.
        g_FontCardDescParts[0].clear();
    }
    // The font lists are globals and some tests change them, so they are emptied again for
    // whatever runs next.
    void TearDown() override
    {
        g_Fonts.clear();
        for (int c = 0; c < 3; ++c) {
            g_FontCardNames[c] = 0;
            g_FontCardDescParts[c].clear();
            g_FontCardFlavorParts[c].clear();
        }
    }

    static SCardText Source(const std::string& name, const std::string& description,
                            const std::string& flavour)
    {
        SCardText text;
        text.name.text = name;
        text.description.text = description;
        text.flavour.text = flavour;
        text.sortName = "sort";
        text.hpCaption.text = "HP 5";
        // A marker that differs from the gaps the layout sets (at most 8 in these tests). If 77 is
        // still there afterwards, nothing was laid out.
        text.textGap = 77;
        return text;
    }

    // The height the description and flavour take on the face, as the layout measures it.
    static int Used(const SCardText& t)
    {
        // Each top offset is subtracted from its text's height, and the gap is added once. With
        // offsets of 0, heights 10 and 8 and a gap of 8 use 26 px.
        return t.description.height - static_cast<int>(t.description.topOffset) + t.flavour.height -
               static_cast<int>(t.flavour.topOffset) + t.textGap;
    }
};

// Without any need to shrink, the first font, full scale and the starting gap are kept: 4 for size
// 1 and 8 for size 2.
TEST_F(CardTextLayoutTest, EmptyAndShortTextsFitAtOnce)
{
    const SCardText empty = Db_ComposeCardText(Source("", "", ""), 1, false);
    EXPECT_EQ(empty.textGap, 4);
    EXPECT_EQ(empty.descriptionFont, 1);
    EXPECT_EQ(empty.flavourFont, 4);
    EXPECT_EQ(empty.description.extraLineSpacing, 0.0f);
    EXPECT_EQ(empty.flavour.extraLineSpacing, 0.0f);

    const SCardText shortText =
        Db_ComposeCardText(Source("Dash", "Move two more panels.", "Faster."), 2, false);
    EXPECT_EQ(shortText.textGap, 8);
    EXPECT_EQ(shortText.description.scaleX, 1.0f);
    EXPECT_EQ(shortText.description.scaleY, 1.0f);
    EXPECT_EQ(shortText.description.text, "Move two more panels.");
    EXPECT_EQ(shortText.description.height, 10);
    EXPECT_EQ(shortText.flavour.height, 8);
    // The text has 21 characters of 6 px, so it is 126 px wide and stays on one line, 10 px high.
    EXPECT_EQ(shortText.description.width, 21 * 6);
    EXPECT_EQ(shortText.name.boxWidth, 272);
    EXPECT_EQ(shortText.name.boxHeight, 30);
    EXPECT_EQ(shortText.sortName, "sort");
    EXPECT_EQ(shortText.hpCaption.text, "HP 5");
}

TEST_F(CardTextLayoutTest, UnitCardsHaveSmallerBoxes)
{
    // Four lines of 10 px plus a flavour line and the gap: 58 px fits 54 only after shrinking,
    // and the unit card's 26 px only with smaller scales.
    const std::string words = "one two three four five six seven eight nine ten eleven twelve "
                              "thirteen fourteen fifteen sixteen";
    const SCardText normal = Db_ComposeCardText(Source("Name", words, "Flavour"), 1, false);
    const SCardText unit = Db_ComposeCardText(Source("Name", words, "Flavour"), 1, true);
    EXPECT_EQ(normal.name.boxWidth, 138);
    EXPECT_EQ(unit.name.boxWidth, 88);
    EXPECT_LT(Used(normal), 54);
    EXPECT_LT(Used(unit), 26);
    // The same text is used for both cards, so the smaller scale comes from the unit card's lower
    // box alone.
    EXPECT_LT(unit.description.scaleY, normal.description.scaleY);
    for (const SCardText* t : {&normal, &unit}) {
        EXPECT_LE(t->description.width, 142);
        EXPECT_LE(t->flavour.width, 142);
    }
}

// Guards against an endless fitting loop: 2000 characters cannot fit, so the layout must give up
// once gap and scale reach their lower limits.
TEST_F(CardTextLayoutTest, TextThatNeverFitsEnds)
{
    std::string huge;
    for (int i = 0; i < 400; ++i) {
        huge += "word ";
    }
    const SCardText laidOut = Db_ComposeCardText(Source("Name", huge, huge), 2, false);
    EXPECT_EQ(laidOut.textGap, 2) << "the gap falls 8, 6, 4, 2 and stays at 2";
    EXPECT_LT(laidOut.description.scaleY, 1.0f);
    EXPECT_GE(laidOut.description.scaleY, 0.09f);
    // The source has no line breaks, so a newline shows that wrapping writes them into the text
    // itself.
    EXPECT_NE(laidOut.description.text.find('\n'), std::string::npos);
}

// The text is 30 words of 5 characters. On lines of 142 px, font 1 takes 8 lines or 80 px and font
// 2 takes 6 lines or 48 px, too much with 8 px of flavour and the gap. Font 3 needs 5 lines or 30
// px, which fits under 54. The flavour list has one entry, so it stays at font 4.
TEST_F(CardTextLayoutTest, FontListsAdvanceBeforeShrinking)
{
    g_FontCardDescParts[1] = {1, 2, 3};
    std::string longer;
    for (int i = 0; i < 30; ++i) {
        longer += "step ";
    }
    const SCardText laidOut = Db_ComposeCardText(Source("Name", longer, "Flavour"), 1, false);
    EXPECT_EQ(laidOut.descriptionFont, 3);
    EXPECT_EQ(laidOut.flavourFont, 4);
    EXPECT_EQ(laidOut.description.extraLineSpacing, 1.0f);
    EXPECT_EQ(laidOut.flavour.extraLineSpacing, 0.0f);
    // The text objects keep the font they were laid out with.
    EXPECT_EQ(laidOut.description.fontId, 1);
    EXPECT_LT(Used(laidOut), 54);
}

// If either text lacks a font, neither is laid out and the gap keeps its 77. A missing description
// font also empties the description, while the flavour text survives in both cases.
TEST_F(CardTextLayoutTest, ClassesWithoutFonts)
{
    const SCardText small = Db_ComposeCardText(Source("Name", "Text", "Flavour"), 0, false);
    EXPECT_EQ(small.descriptionFont, -1);
    EXPECT_EQ(small.flavourFont, 4);
    EXPECT_EQ(small.description.text, "");
    EXPECT_EQ(small.flavour.text, "Flavour");
    EXPECT_EQ(small.textGap, 77) << "nothing laid out";
    EXPECT_EQ(small.name.boxWidth, -1);

    // An id of -1 in the list counts as no font, just like the empty list of size 0.
    g_FontCardFlavorParts[2] = {-1};
    const SCardText noFont = Db_ComposeCardText(Source("Name", "Text", "Flavour"), 2, false);
    EXPECT_EQ(noFont.flavourFont, -1);
    EXPECT_EQ(noFont.flavour.text, "Flavour");
    EXPECT_EQ(noFont.textGap, 77);
}

} // namespace
