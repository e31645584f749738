#include "text/text_layout.h"

#include <gtest/gtest.h>

#include "tests/text/test_font.h"

namespace {

class TextLayout : public ::testing::Test {
protected:
    float Advance(const std::string& s, float sx = 1.0f) { return Text_MeasureAdvanceWidth(&font, s, sx); }
    float Visual(const std::string& s) { return Text_MeasureVisualWidth(&font, s, 1.0f); }
    float Height(const std::string& s, float* top = nullptr, float sy = 1.0f)
    {
        float t = -1.0f;
        float h = Text_MeasureVisualHeight(&font, s.data(), s.size(), &t, sy);
        if (top)
            *top = t;
        return h;
    }
    std::string Wrap(const std::string& s, int maxW, int maxH = 1000, int mode = 0)
    {
        std::string t = s;
        sx = sy = 1.0f;
        EXPECT_TRUE(Text_WrapString(&font, t, maxW, maxH, sx, sy, mode));
        return t;
    }
    SFontRecord font = texttest::MakeTestFont();
    float sx = 1.0f, sy = 1.0f;
};

TEST_F(TextLayout, Widths)
{
    const std::pair<std::string, float> cases[] = {
        {"abc", 15},        {"ab\nabcd\na", 20}, {"AV", 8},     {"AW", 10},
        {"a\xFF" "b", 10},  {"A\xFFV", 10},      {"", 0},       {"a\x01", 5},
        {"\xE3\x81\x82", 5}, {"\xE3\x81", 0}};
    for (const auto& [text, width] : cases)
        EXPECT_FLOAT_EQ(width, Advance(text)) << text;
    EXPECT_FLOAT_EQ(4.0f, Advance("AV", 0.5f));
    EXPECT_FLOAT_EQ(-1.0f, Text_GetKerning(&font, 'A', 'V', 0.5f));
    EXPECT_FLOAT_EQ(0.0f, Text_GetKerning(&font, 'V', 'A', 1.0f));
    EXPECT_FLOAT_EQ(0.0f, Text_GetKerning(&font, 0x1234, 'A', 1.0f));

    font.outlined = true;
    font.outlineThickness = 3;
    EXPECT_FLOAT_EQ(16.0f, Advance("ab")); // each advance grows by the thickness
    EXPECT_FLOAT_EQ(2 * (2.5f + 1.0f), Advance("ab", 0.5f)); // 3 x 0.5 truncated to 1
}

// Longer forms of shorter characters and surrogate values are invalid bytes, which have no
// glyph: "a" spelled in three or four bytes takes no room, an overlong line feed breaks no line,
// an overlong "V" does not kern, and a font with a glyph at a surrogate value (a player's font
// may have one) never shows it.
TEST_F(TextLayout, OnlyTheShortestFormOfACharacterIsLaidOut)
{
    font.glyphs[0xD800] = texttest::TestGlyph();
    const std::pair<std::string, float> cases[] = {
        {"b\xE0\x81\xA1" "d", 10},     {"b\xF0\x80\x81\xA1" "d", 10},
        {"ab\xE0\x80\x8A" "ab", 20},   {"A\xE0\x81\x96", 5},
        {"a\xED\xA0\x80", 5},          {"a\xF4\x90\x80\x80", 5},
        {"ab\ncd", 10},                 {"b\x61" "d", 15}};
    for (const auto& [text, width] : cases) {
        EXPECT_FLOAT_EQ(width, Advance(text)) << testing::PrintToString(text);
        EXPECT_FLOAT_EQ(width, Visual(text)) << testing::PrintToString(text);
    }
    EXPECT_FLOAT_EQ(Height("ab"), Height("a\xE0\x80\x8A" "b")); // one line
    std::string kept = "b\xE0\x81\xA1" "d\xED\xA0\x80";
    Text_KeepSupportedChars(&font, kept);
    EXPECT_EQ("bd", kept);
}

TEST_F(TextLayout, VisualWidthHangsQuotedTexts)
{
    EXPECT_FLOAT_EQ(15.0f, Visual("\"ab\ncd"));
    EXPECT_FLOAT_EQ(25.0f, Visual("\"ab\ncdef"));
    EXPECT_FLOAT_EQ(25.0f, Visual("\xE3\x80\x8C" "a\nbcde"));
    EXPECT_FLOAT_EQ(25.0f, Visual("\"a\"\nbcdef")); // the second quote ends the indent
    EXPECT_FLOAT_EQ(10.0f, Visual("ab\ncd"));
    EXPECT_FLOAT_EQ(11.0f, Visual("aW"));         // plus the largest x offset
}

TEST_F(TextLayout, Heights)
{
    float top = 0;
    EXPECT_FLOAT_EQ(12.0f, Height("a", &top));    // bottom 10 plus top 2, no line advance
    EXPECT_FLOAT_EQ(2.0f, top);
    EXPECT_FLOAT_EQ(22.0f, Height("a\nb"));       // one line step + top 2 + bottom 10
    EXPECT_FLOAT_EQ(24.0f, Height("a\ng"));
    EXPECT_FLOAT_EQ(0.0f, Height("", &top));
    EXPECT_FLOAT_EQ(0.0f, top);
    // A first line without glyphs has no top of its own: the top offset is 0.
    EXPECT_FLOAT_EQ(20.0f, Height("\nb", &top));
    EXPECT_FLOAT_EQ(0.0f, top);
    EXPECT_FLOAT_EQ(0.0f, Height("\x01\x02", &top));
    EXPECT_FLOAT_EQ(11.0f, Height("a\nb", nullptr, 0.5f)); // step R(5)=5, top 1, bottom 5

    EXPECT_FLOAT_EQ(30.0f, Text_MeasureLineBlockHeight(&font, "a\nb\n", 4, 1.0f));
    Text_SetFontLineSpacing(&font, 2.0f);
    EXPECT_FLOAT_EQ(12.0f, Text_MeasureLineBlockHeight(&font, "ab", 2, 1.0f));
    EXPECT_FLOAT_EQ(24.0f, Height("a\nb")); // the line step follows the spacing
}

TEST_F(TextLayout, KeepSupportedCharsAndLineFeeds)
{
    std::string s = "a\x01" "b\n\xFF" "c\xE3\x81\x82";
    Text_KeepSupportedChars(&font, s);
    EXPECT_EQ("abc\xE3\x81\x82", s);
    font.glyphs[10] = texttest::TestGlyph();
    s = "a\nb";
    Text_KeepSupportedChars(&font, s);
    EXPECT_EQ("a\nb", s);
    EXPECT_EQ(2, Text_FindLineFeed("ab\ncd\n", 1, 6));
    EXPECT_EQ(-1, Text_FindLineFeed("ab\ncd", 3, 5));
}

TEST_F(TextLayout, WrapCases)
{
    struct Case {
        const char* name;
        std::string text;
        int maxW;
        int mode;
        std::string expected;
    };
    const Case cases[] = {
        {"three words", "one two three", 40, 0, "one two\nthree"},
        {"fits", "one two", 40, 0, "one two"},
        {"per character", "abcdefgh", 20, 1, "abcd\nefgh"},
        {"words kept whole", "abc defgh ij", 35, 0, "abc\ndefgh\nij"},
        // With its space the word is as wide as a line, so it is placed, space and all, as far
        // as it fits.
        {"word as wide as a line", "abc defgh ij", 30, 0, "abc\n defg\nh ij"},
        {"long word on lines of its own", "ab abcdefghij cd", 20, 0, "ab\n ab\ncdef\nghij\ncd"},
        {"blank lines removed", "\n\na\n\n\nb", 100, 0, "a\nb"},
        {"line feeds kept", "ab\ncd", 100, 0, "ab\ncd"},
        {"ideographic space", "ab\xE3\x80\x80" "cd", 12, 0, "ab\ncd"},
        {"last character overflows", "abcd e", 20, 0, "abcd\ne"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Wrap(c.text, c.maxW, 1000, c.mode)) << c.name;
}

TEST_F(TextLayout, WrapHangsQuotedLines)
{
    // The second line starts one indent in, so less of it fits.
    EXPECT_EQ("\"ab cd\nef gh\nij", Wrap("\"ab cd ef gh ij", 30));
}

TEST_F(TextLayout, WrapShrinksUntilTheHeightFits)
{
    EXPECT_EQ("one two\nthree", Wrap("one two three", 40, 15));
    EXPECT_NEAR(0.7f, sx, 1e-4);
    EXPECT_NEAR(0.7f, sy, 1e-4);
    // A height that no scale meets stops at the floor and keeps the last layout.
    std::string out = Wrap("one two three", 40, -5);
    EXPECT_NEAR(0.1f, sx, 1e-4);
    EXPECT_NEAR(0.1f, sy, 1e-4);
    EXPECT_EQ("one two three", out);
    // Already below the floor: one pass.
    std::string t = "one two three";
    float x = 0.05f, y = 0.05f;
    Text_WrapString(&font, t, 10, -1, x, y, 0);
    EXPECT_FLOAT_EQ(0.05f, x);
}

} // namespace
