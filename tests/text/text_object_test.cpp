/*
 * Checks that text objects are measured, scaled into boxes, wrapped, drawn and filtered as
 * expected, using one small font built in memory. Text_SetTextObject stores the text with its
 * scale and sizes, and the other calls measure again from that object or change it. Drawing may
 * add a second, filtered copy of the text. The fonts, settings, filter words and current language
 * are globals that SetUp fills and TearDown resets.
 */
#include "text/text_object.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "shell/base/settings_record.h"
#include "tests/text/test_font.h"
#include "text/bitmap_font.h"
#include "text/language.h"
#include "text/word_filter.h"

namespace {

class TextObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One font means that id 0 is the only valid one; the tests use 3 and 9 as ids without a
        // font.
        g_Fonts.assign(1, texttest::MakeTestFont());
        g_Settings = SSettings();
        g_FilterWords = {"bad"};
        // The flag must accompany the word list: while it is false, Text_FilterWords returns its
        // input unchanged.
        g_FilterWordsLoaded = true;
        g_CurrentLanguage = 0;
    }
    void TearDown() override
    {
        g_Fonts.clear();
        g_FilterWords.clear();
        g_FilterWordsLoaded = false;
        g_Settings = SSettings();
        g_CurrentLanguage = 0;
    }
};

// A new object and a reset one are not the same: fontBase starts at 0 but is reset to -1. Looking
// up a missing key in the map gives an object with fontId -1.
TEST_F(TextObjects, NewAndResetObjects)
{
    STextObject o = Menu_InitTextObject();
    EXPECT_EQ(-1, o.fontId);
    EXPECT_EQ(-1, o.boxWidth);
    EXPECT_EQ(1.0f, o.scaleY);
    EXPECT_EQ(0, o.fontBase);
    o.text = "x";
    Text_ResetTextObject(o);
    EXPECT_EQ("", o.text);
    EXPECT_EQ(-1, o.fontBase);
    EXPECT_EQ(-1, o.lineBlockHeight);
    EXPECT_EQ(-1.0f, o.topOffset);
    EXPECT_EQ(-1.0f, o.extraLineSpacing);
    EXPECT_EQ(1.0f, o.scaleX);
    TextObjectMap map = {{4, Text_SetTextObject(0, "ab", 9999, 9999)}};
    EXPECT_EQ("ab", Text_GetTextObjectById(map, 4).text);
    EXPECT_EQ(-1, Text_GetTextObjectById(map, 5).fontId);
}

TEST_F(TextObjects, SetTextObjectMeasuresAndFits)
{
    // Each glyph advances 5, so two make a width of 10. The height is the bottom edge 10 (offset 2
    // plus height 8) plus the top offset 2, which gives 12.
    STextObject o = Text_SetTextObject(0, "ab", 9999, 9999);
    EXPECT_EQ(1.0f, o.scaleX);
    EXPECT_EQ(1.0f, o.scaleY);
    EXPECT_EQ(10, o.width);
    EXPECT_EQ(12, o.height);
    EXPECT_EQ(2.0f, o.topOffset);
    EXPECT_EQ(10, o.lineBlockHeight);
    EXPECT_EQ(12, o.fontLineHeight);
    EXPECT_EQ(10, o.fontBase);
    // 'h' is 9 high, so its bottom edge is at 11, and the top offset 2 brings the height to 13
    // before rounding.
    EXPECT_EQ(14, Text_SetTextObject(0, "h", 9999, 9999).height); // 13 made even

    // Too much width shrinks scaleX alone (10 / 20 = 0.5), whereas too little height shrinks both
    // scales (4 / 10 = 0.4), as the next object shows.
    STextObject wide = Text_SetTextObject(0, "abcd", 10, 9999); // 20 wide in a box of 10
    EXPECT_FLOAT_EQ(0.5f, wide.scaleX);
    EXPECT_FLOAT_EQ(1.0f, wide.scaleY);
    EXPECT_EQ(10, wide.width);
    STextObject low = Text_SetTextObject(0, "ab", 9999, 4); // base 10 in a box of 4
    EXPECT_FLOAT_EQ(0.4f, low.scaleY);
    EXPECT_FLOAT_EQ(0.4f, low.scaleX);
    // Width and height each call for 0.5 here, and the result is 0.5, so the two factors are not
    // multiplied to 0.25.
    STextFit fit = Text_ComputeFitScale(0, "abcd", 10, 5);
    EXPECT_FLOAT_EQ(0.5f, fit.scaleX);
    EXPECT_EQ(10, fit.boxWidth);

    // Without a font the object keeps its id and text but is never measured. Later calls report
    // this by returning false or -1.
    STextObject none = Text_SetTextObject(3, "ab", 10, 10);
    EXPECT_EQ(3, none.fontId);
    EXPECT_EQ("ab", none.text);
    EXPECT_EQ(-1, none.width);
    EXPECT_EQ(0, none.height);
    EXPECT_EQ(-1, none.lineBlockHeight);
    EXPECT_EQ(-1, none.fontBase);
    EXPECT_FALSE(Text_MeasureWidth(none));
    EXPECT_EQ(-1, Text_GetAdvanceWidth(none));
    EXPECT_FALSE(Text_Draw(none, 0, 0, 0.0f, 0xFFFFFFFF, true, false));
}

TEST_F(TextObjects, FittedObjectsDropWhatTheFontCannotShow)
{
    // The font has no glyph for \x01, and \xFF is not valid UTF-8; both go before measuring, so
    // the fit works on "abcd", 20 wide.
    STextFitSpec spec{"a\x01" "bcd\xFF", 1.0f, 10, 5};
    STextObject o = Text_MakeFittedTextObject(0, spec);
    EXPECT_EQ("abcd", o.text);
    EXPECT_FLOAT_EQ(0.5f, o.scaleX);
    EXPECT_FLOAT_EQ(0.5f, o.scaleY); // 1 - (1 - 5 / 10)
    EXPECT_EQ(10, o.width);
    // At half scale the bottom edge is 5 and the top offset 1, together 6.
    EXPECT_EQ(6, o.height);
    EXPECT_EQ(0, o.fontBase);
    // An unknown font gives fontId -1 here, while Text_SetTextObject keeps the id it was given.
    EXPECT_EQ(-1, Text_MakeFittedTextObject(9, spec).fontId);
}

TEST_F(TextObjects, MeasuresWithLineSpacingAndWraps)
{
    STextObject o = Text_SetTextObject(0, "ab\ncd", 9999, 9999);
    o.extraLineSpacing = 4.0f;
    // Each line counts the base 10 plus the spacing 4, so two lines make 28.
    EXPECT_EQ(28, Text_GetLineBlockHeight(o));
    float top = 0;
    // One line step of 14 (10 + 4), the top offset 2 and the bottom edge 10 make 26.
    EXPECT_EQ(26, Text_GetScaledHeight(o, &top));
    EXPECT_EQ(0.0f, g_Fonts[0].extraLineSpacing); // reset after the call
    EXPECT_TRUE(Text_MeasureHeight(o));
    // Text_MeasureHeight leaves the object's extra spacing out: 10 + 2 + 10 = 22.
    EXPECT_EQ(22, o.height);

    STextObject w = Text_SetTextObject(0, "abcdefgh", 9999, 9999);
    g_CurrentLanguage = LANGUAGE_JAPANESE; // per character
    // Four characters of 5 fill the width of 20, so the break comes after "abcd".
    EXPECT_TRUE(Text_WrapToWidth(w, 20, 1000));
    EXPECT_EQ("abcd\nefgh", w.text);
    EXPECT_EQ(40, w.width); // not re-measured

    // '!' goes as well as the control character, because the test font has no glyph for it.
    std::string typed = "hi\x01!";
    Text_StripUnsupportedChars(0, typed);
    EXPECT_EQ("hi", typed);
}

// The display text is built when the filter is on and the first of the two closing flags is false.
// It is then kept in the object, so the last check needs a fresh one.
TEST_F(TextObjects, RawDrawsNeverBuildTheDisplayText)
{
    g_Settings.profanityFilter = 1;
    STextObject o = Text_SetTextObject(0, "bad day", 9999, 9999);
    EXPECT_TRUE(Text_Draw(o, 0, 0, 0.0f, 0xFFFFFFFF, true, false));
    EXPECT_FALSE(o.displayTextBuilt);
    EXPECT_TRUE(Text_DrawCentered(o, 0, 0, 0.0f, 0xFFFFFFFF, false, false));
    EXPECT_TRUE(o.displayTextBuilt);
    EXPECT_EQ("*** day", o.displayText);
    // Switching the filter off does not touch a display text already built.
    g_Settings.profanityFilter = 0;
    STextObject fresh = Text_SetTextObject(0, "bad day", 9999, 9999);
    EXPECT_TRUE(Text_DrawMidline(fresh, 0, 0, 1, 0xFFFFFFFF, 0, false, false));
    EXPECT_FALSE(fresh.displayTextBuilt);
}

TEST_F(TextObjects, FilterCases)
{
    g_Settings.profanityFilter = 1;
    // "badder" has to be tried before "bad", or "BADDER" would become "***DER". The entry "**"
    // shows that asterisks already put in are not replaced again.
    g_FilterWords = {"badder", "\xC3\xB1o\xC3\xB1", "bad", "**"};
    struct Case {
        const char* text;
        bool wholeWords;
        const char* expected;
    };
    // With whole words on, punctuation and brackets, Japanese ones included, end a word, but a
    // letter does not: "bad." is masked and "xbad" stays.
    const Case cases[] = {
        {"Bad day", false, "*** day"},
        {"BADDER", false, "******"},              // the longest word first
        {"a badder bad", true, "a ****** ***"},
        {"abad bad", true, "abad ***"},           // an embedded one protects nothing
        {"abad", false, "a***"},
        {"bad.", true, "***."},
        {"(bad)", true, "(***)"},
        {"\xE3\x80\x8C" "bad\xE3\x80\x8D", true, "\xE3\x80\x8C***\xE3\x80\x8D"},
        {"xbad", true, "xbad"},
        {"\xC3\xB1o\xC3\xB1 ok", false, "*** ok"}, // three characters, five bytes
        {"\xC3\x91O\xC3\x91", false, "\xC3\x91O\xC3\x91"}, // only ASCII letters fold
        {"a ** b", true, "a ** b"},               // asterisks replace themselves, once
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Text_FilterWords(c.text, c.wholeWords)) << c.text;

    // A filtered word spelled with longer forms of its letters, or with surrogate values and
    // bytes past U+10FFFF beside it: what the filter lets through never reads as the word where
    // it is laid out, and invalid bytes next to the word do not shield it.
    const Case spelled[] = {
        {"b\xE0\x81\xA1" "d", false, "b\xE0\x81\xA1" "d"},
        {"\xF0\x80\x81\xA2" "ad", true, "\xF0\x80\x81\xA2" "ad"},
        {"bad\xE0\x80\xAF", true, "***\xE0\x80\xAF"},
        {"\xED\xA0\x80" "bad", true, "\xED\xA0\x80***"},
        {"bad\xF4\x90\x80\x80", true, "***\xF4\x90\x80\x80"},
        {"x\x80" "bad\xFF", true, "x\x80***\xFF"},
    };
    for (const Case& c : spelled) {
        const std::string filtered = Text_FilterWords(c.text, c.wholeWords);
        EXPECT_EQ(c.expected, filtered) << testing::PrintToString(std::string(c.text));
        std::string visible; // the characters the layout shows
        // Decodes the result as the layout would and keeps only ASCII characters; invalid bytes
        // are skipped, so "b\xE0\x81\xA1d" reads as "bd".
        for (size_t pos = 0, next = 0; pos < filtered.size(); pos = next) {
            int cp = Eng_Utf8DecodeAt(filtered, pos, &next);
            if (cp > 0 && cp < 0x80)
                visible += char(cp);
        }
        EXPECT_EQ(visible.find("bad"), std::string::npos) << testing::PrintToString(std::string(c.text));
    }
    g_Settings.profanityFilter = 0;
    EXPECT_EQ("bad", Text_FilterWords("bad", false));
    // The filter is switched on again so that the last check depends on the loaded flag alone.
    g_Settings.profanityFilter = 1;
    g_FilterWordsLoaded = false;
    EXPECT_EQ("bad", Text_FilterWords("bad", false));
}

} // namespace
