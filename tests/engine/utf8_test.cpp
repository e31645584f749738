/*
 * Checks the engine's UTF-8 functions: decoding and encoding one character, counting and
 * filtering, reading an integer, moving and editing at a cursor, and converting to and from
 * UTF-16. Most tests walk a table of inputs and expected results, with text spelled as raw bytes
 * so that malformed sequences can be given too. Positions and cursors are byte offsets, not
 * character counts. Text converted from a non-empty wide string ends in a zero byte that counts in
 * its size, and the cursor and editing tests pin down how that byte is treated. The tests share no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"

namespace {

// Takes byte values as numbers, which avoids hex escapes running into a following letter or digit.
// A zero would be stored like any other byte.
std::string Bytes(std::initializer_list<unsigned> list)
{
    std::string s;
    for (unsigned b : list)
        s += char(b);
    return s;
}

} // namespace

TEST(Utf8Decode, ValidAndInvalidSequences)
{
    struct Case {
        std::string bytes;
        int codePoint;
        int length; // -1: left unwritten
    };
    // A worked row: E3 81 82 carries the bits 3, 01 and 02, so the result is 0x3000 + 0x40 + 0x02
    // = 0x3042. The invalid rows expect -1 and an untouched length.
    const Case cases[] = {
        {"A", 'A', 1},
        {Bytes({0xC3, 0xA9}), 0xE9, 2},
        {Bytes({0xE3, 0x81, 0x82}), 0x3042, 3},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), 0x1F600, 4},
        // The edges of each length, and of the surrogates, decode...
        {Bytes({0xE0, 0xA0, 0x80}), 0x800, 3},
        {Bytes({0xED, 0x9F, 0xBF}), 0xD7FF, 3},
        {Bytes({0xEE, 0x80, 0x80}), 0xE000, 3},
        {Bytes({0xEF, 0xBF, 0xBF}), 0xFFFF, 3},
        {Bytes({0xF0, 0x90, 0x80, 0x80}), 0x10000, 4},
        {Bytes({0xF4, 0x8F, 0xBF, 0xBF}), 0x10FFFF, 4},
        // ...while longer forms of shorter characters, surrogates and values past U+10FFFF do not:
        // every character has one spelling.
        {Bytes({0xE0, 0x80, 0x80}), -1, -1},                 // NUL
        {Bytes({0xE0, 0x80, 0xAF}), -1, -1},                 // '/'
        {Bytes({0xE0, 0x9F, 0xBF}), -1, -1},                 // U+07FF
        {Bytes({0xF0, 0x80, 0x80, 0xAF}), -1, -1},           // '/'
        {Bytes({0xF0, 0x8F, 0xBF, 0xBF}), -1, -1},           // U+FFFF
        {Bytes({0xED, 0xA0, 0x80}), -1, -1},                 // U+D800
        {Bytes({0xED, 0xBF, 0xBF}), -1, -1},                 // U+DFFF
        {Bytes({0xF4, 0x90, 0x80, 0x80}), -1, -1},           // U+110000
        {Bytes({0xF7, 0xBF, 0xBF, 0xBF}), -1, -1},           // U+1FFFFF
        {Bytes({0xC0, 0x80}), -1, -1},
        {Bytes({0xC1, 0xBF}), -1, -1},
        {Bytes({0x80}), -1, -1},
        {Bytes({0xF8, 0x80, 0x80, 0x80}), -1, -1},
        {Bytes({0xFF}), -1, -1},
        {Bytes({0xE3, 0x41}), -1, -1},
        {Bytes({0xE3, 0x81}), -1, -1},                       // stops at the terminating zero
        {Bytes({0xF0, 0x9F, 0x98}), -1, -1},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, since a length left from an earlier valid row would hide
        // whether an invalid one wrote to it.
        int length = -1;
        // The decoder gets a bare pointer and no size, so for a truncated row the string's own
        // terminating zero is what ends the sequence.
        EXPECT_EQ(Eng_Utf8Decode(c.bytes.c_str(), &length), c.codePoint) << testing::PrintToString(c.bytes);
        EXPECT_EQ(length, c.length) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8Decode, DecodeAtStaysInsideItsBuffer)
{
    // A three-byte lead followed by a plain letter: the decoder gives up one byte, not three, so
    // the 'A' is still found at position 1.
    std::string s = Bytes({0xE3, 0x41});
    size_t next = 99;
    EXPECT_EQ(Eng_Utf8DecodeAt(s, 0, &next), -1);
    EXPECT_EQ(next, 1u);
    EXPECT_EQ(Eng_Utf8DecodeAt(s, 1, &next), 'A');
    EXPECT_EQ(next, 2u);
    // The last call left 2 here, which is also the string's size; without the reset, a write of
    // the end position would go unnoticed.
    next = 99;
    EXPECT_EQ(Eng_Utf8DecodeAt(s, 2, &next), -1);
    EXPECT_EQ(next, 99u); // unwritten at the end

    // A buffer without a terminator: a sequence cut by the size is invalid, though the bytes after
    // the size would complete it.
    const char buffer[] = {'\xE3', '\x81', '\x82'};
    // With size 2 the sequence lacks its last byte, and again the position moves by a single byte.
    EXPECT_EQ(Eng_Utf8DecodeAt(buffer, 2, 0, &next), -1);
    EXPECT_EQ(next, 1u);
    EXPECT_EQ(Eng_Utf8DecodeAt(buffer, 3, 0, &next), 0x3042);
    EXPECT_EQ(next, 3u);
}

TEST(Utf8Measure, LengthCountsAndFilters)
{
    EXPECT_EQ(Eng_Utf8Length("a\xC3\xA9"), 2);
    // A stray continuation byte counts as one, just like the letter after it.
    EXPECT_EQ(Eng_Utf8Length(Bytes({0x80, 'a'})), 2);
    EXPECT_EQ(Eng_Utf8Length(""), 0);
    EXPECT_EQ(Eng_Utf8Length(Bytes({0xE3, 0x81})), 2); // a truncated tail is two invalid bytes
    // The literal is split after \xA9 because a hex escape takes in all hex digits that follow,
    // and 'a' is one.
    EXPECT_EQ(Eng_Utf8CountCodePoint("a\xC3\xA9" "a\xFF", 'a'), 2);
    // Searching for -1, the decoder's result for an invalid sequence, counts the invalid bytes:
    // here the one 0xFF.
    EXPECT_EQ(Eng_Utf8CountCodePoint("a\xC3\xA9" "a\xFF", -1), 1);
    EXPECT_EQ(Eng_Utf8StripInvalid(Bytes({'a', 0xFF, 'b'})), "ab");
    EXPECT_EQ(Eng_Utf8StripInvalid(Bytes({'x', 0xE3, 0x81})), "x");
    EXPECT_EQ(Eng_Utf8RemoveCodePoint("h\xC3\xA9h\xC3\xA9!", 0xE9), "hh!");

    EXPECT_TRUE(Eng_IsBlankText(""));
    EXPECT_TRUE(Eng_IsBlankText(" \t\r\n"));
    EXPECT_FALSE(Eng_IsBlankText(" x"));
}

TEST(Utf8Measure, ParseInt)
{
    struct Case {
        std::string text;
        size_t position;
        bool ok;
        int value;
    };
    // Characters before the first digit are skipped, but a minus among them is remembered even
    // when it does not touch the number: "x-y 7" gives -7. Reading stops at the next character
    // that is no digit. Negative overflow saturates at -2147483647, one above the smallest int.
    const Case cases[] = {
        {"abc-12x", 0, true, -12},
        {"x-y 7", 0, true, -7},
        {"  42", 0, true, 42},
        {"12 34", 2, true, 34},
        {"007text", 0, true, 7},
        {"99999999999999", 0, true, 2147483647},  // saturates
        {"-99999999999999", 0, true, -2147483647},
        {"no digits", 0, false, -1},
        {"", 0, false, -1},
        {"12", 2, false, -1},                     // position at the end
        {"12", 50, false, -1},
        {"1\xFF" "2", 0, false, -1},              // digits before an invalid byte are dropped
        {"\xFF" "12", 0, false, -1},              // an invalid sequence before any digit
        {"\xC3\xA9" "5", 0, true, 5},
    };
    for (const Case& c : cases) {
        // No row expects 123, so the failing rows prove that the value is set to -1 and not left
        // alone.
        int value = 123;
        EXPECT_EQ(Eng_Utf8ParseInt(c.text, value, c.position), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(Utf8Cursor, MovesByWholeCharacters)
{
    // The characters start at bytes 0, 1 and 3, and the text ends at 6; these are the positions
    // the calls below should land on.
    std::string s = "a\xC3\xA9\xE3\x81\x82";
    EXPECT_EQ(Eng_Utf8NextChar(s, 0), 1u);
    EXPECT_EQ(Eng_Utf8NextChar(s, 1), 3u);
    EXPECT_EQ(Eng_Utf8NextChar(s, 3), 6u);
    EXPECT_EQ(Eng_Utf8NextChar(s, 6), 6u);
    EXPECT_EQ(Eng_Utf8PrevChar(s, 6), 3u);
    EXPECT_EQ(Eng_Utf8PrevChar(s, 3), 1u);
    EXPECT_EQ(Eng_Utf8PrevChar(s, 1), 0u);
    EXPECT_EQ(Eng_Utf8PrevChar(s, 0), 0u);
    EXPECT_EQ(Eng_Utf8PrevChar(s, 999), 3u); // past the end counts as the end

    // The explicit size keeps the zero in the string; built from the bare literal it would hold
    // two bytes.
    std::string z("ab\0", 3);
    EXPECT_EQ(Eng_Utf8PrevChar(z, 3), 1u); // the terminating zero is stepped over
    std::string bad = Bytes({'a', 0xFF, 'b'});
    // A loop stepping forward with this function must handle an unchanged position itself, or it
    // would never end on such text.
    EXPECT_EQ(Eng_Utf8NextChar(bad, 1), 1u); // stays at an invalid sequence
    EXPECT_EQ(Eng_Utf8PrevChar(Bytes({0x80, 0x80}), 2), 0u); // never before the beginning
}

TEST(Utf8Cursor, EditingKeepsOneZeroAtTheEndAtMost)
{
    // The size is given because std::string("\0") would be empty.
    const std::string kZ("\0", 1);
    struct Case {
        const char* what;
        std::string text;
        size_t cursor;
        int op; // 0 backspace, 1 delete, 2 insert
        std::string insert;
        std::string result;
        size_t newCursor;
    };
    // With "ab" and a zero, backspace at 3 steps over the zero to 'b' at 1 and removes both,
    // leaving "a" and cursor 1. An inserted text loses its zero in the middle but keeps it at the
    // end, where it replaces the old one: "ac" plus zero, cursor 3, becomes "acb" plus zero,
    // cursor 4, behind the new zero. Even an empty insertion there drops the old zero.
    const Case cases[] = {
        {"backspace at the end before a zero", "ab" + kZ, 3, 0, "", "a", 1},
        {"backspace at the beginning", "ab", 0, 0, "", "ab", 0},
        {"backspace on an empty string", "", 0, 0, "", "", 0},
        {"backspace of a multi-byte character", "a\xE3\x81\x82" "b", 4, 0, "", "ab", 1},
        {"backspace leaving only the zero", "x" + kZ, 1, 0, "", "", 0},
        {"delete the last character before a zero", "x" + kZ, 0, 1, "", "", 0},
        {"delete in the middle", "a\xC3\xA9" "b", 1, 1, "", "ab", 1},
        {"delete at the end", "ab", 2, 1, "", "ab", 2},
        {"delete at an invalid byte does nothing", "a\xFF" "b", 1, 1, "", "a\xFF" "b", 1},
        {"insert a converted text in the middle", "ac", 1, 2, "b" + kZ, "abc", 2},
        {"insert a converted text at the end", "ac", 2, 2, "b" + kZ, "acb" + kZ, 4},
        {"insert at the end of a converted string", "ac" + kZ, 3, 2, "b" + kZ, "acb" + kZ, 4},
        {"insert in the middle of a converted string", "ac" + kZ, 1, 2, "b" + kZ, "abc" + kZ, 2},
        {"insert a plain text at the end of a converted string", "ac" + kZ, 3, 2, "b", "acb", 3},
        {"insert an empty text", "ac" + kZ, 3, 2, "", "ac", 2},
    };
    for (const Case& c : cases) {
        // The functions edit the string in place and return the new cursor, so each case works on
        // a copy.
        std::string s = c.text;
        size_t cursor = c.op == 0 ? Eng_Utf8EraseBefore(s, c.cursor)
                        : c.op == 1 ? Eng_Utf8EraseAt(s, c.cursor)
                                    : Eng_Utf8InsertAt(s, c.insert, c.cursor);
        EXPECT_EQ(s, c.result) << c.what;
        EXPECT_EQ(cursor, c.newCursor) << c.what;
    }
}

TEST(Utf8Convert, WideAndBack)
{
    // Empty text stays empty: it gets no zero, unlike the non-empty texts below.
    EXPECT_EQ(Eng_WideToUtf8(u""), "");
    EXPECT_EQ(Eng_WideToUtf8(u"abc"), std::string("abc\0", 4));
    // Two, three and four bytes plus the zero make the 10.
    EXPECT_EQ(Eng_WideToUtf8(u"\u00E9\u3042\U0001F600"), std::string("\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\0", 10));
    // Taken as zero-terminated: a zero character ends the text.
    EXPECT_EQ(Eng_WideToUtf8(std::u16string(u"ab\0cd", 5)), std::string("ab\0", 3));
    // An unpaired surrogate becomes U+FFFD.
    EXPECT_EQ(Eng_WideToUtf8(std::u16string(1, char16_t(0xD800))), std::string("\xEF\xBF\xBD\0", 4));

    EXPECT_EQ(Eng_Utf8ToWide(""), u"");
    // U+1F600 lies above U+FFFF and becomes the surrogate pair D83D DE00, so the result has four
    // units for three characters.
    EXPECT_EQ(Eng_Utf8ToWide("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00E9\U0001F600");
    // No terminator is added; a zero byte at the end becomes a zero character.
    EXPECT_EQ(Eng_Utf8ToWide(std::string("ab\0", 3)), std::u16string(u"ab\0", 3));
    // Every byte of an invalid sequence is one replacement character.
    EXPECT_EQ(Eng_Utf8ToWide(Bytes({'a', 0xFF, 0xE0, 0x80, 0x80, 0xED, 0xA0, 0x80, 'b'})),
              u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb");
    // Round trip of a converted string.
    std::u16string wide = u"Caf\u00E9 \u3042";
    std::string utf8 = Eng_WideToUtf8(wide);
    // The six wide characters come back as seven, because the zero byte added on the way out is
    // converted like any other.
    EXPECT_EQ(Eng_Utf8ToWide(utf8), wide + char16_t(0));
}

TEST(Utf8Convert, OneCodePointEncodesInItsShortestFormOrNotAtAll)
{
    // Surrogates and values past U+10FFFF give an empty string. The valid rows expect no zero at
    // the end, unlike Eng_WideToUtf8.
    const struct {
        uint32_t codePoint;
        std::string bytes;
    } cases[] = {{'A', "A"},
                 {0xE9, "\xC3\xA9"},
                 {0x4E2D, "\xE4\xB8\xAD"},
                 {0x1F600, "\xF0\x9F\x98\x80"},
                 {0x10FFFF, "\xF4\x8F\xBF\xBF"},
                 {0xD800, ""},
                 {0xDFFF, ""},
                 {0x110000, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Eng_Utf8Encode(c.codePoint), c.bytes) << std::hex << c.codePoint;
        // Refused values have no bytes to decode back.
        if (!c.bytes.empty()) {
            int length = 0;
            EXPECT_EQ(Eng_Utf8Decode(c.bytes.c_str(), &length), int(c.codePoint));
            EXPECT_EQ(length, int(c.bytes.size()));
        }
    }
}
