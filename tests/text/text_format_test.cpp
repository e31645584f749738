#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/text_format.h"

namespace {

// A name code from ASCII text, padded with the pad code.
void Encode(const std::string& text, uint8_t* code)
{
    for (int i = 0; i < kNameCodeLength; ++i)
        code[i] = i < int(text.size()) ? uint8_t(Text_CharToNameCode(text[size_t(i)])) : kNameCodePad;
}

} // namespace

TEST(TextFormat, FillsOnlyThePlaceholdersItIsGiven)
{
    EXPECT_EQ(Text_FormatStringAndNumber("%s has %d stars", "Ann", 5), "Ann has 5 stars");
    EXPECT_EQ(Text_FormatStringAndNumber("%d stars for %s", "Ann", 5), "5 stars for Ann");
    EXPECT_EQ(Text_FormatStringAndNumber("only %d", "Ann", -7), "only -7");
    EXPECT_EQ(Text_FormatStringAndNumber("only %s", "Ann", 5), "only Ann");
    EXPECT_EQ(Text_FormatStrings("%s and %s and %s", "a", "b"), "a and b and %s");
    EXPECT_EQ(Text_FormatStrings("just %s", "a", "b"), "just a");
    EXPECT_EQ(Text_FormatNumbers("%d/%d", 3, 4), "3/4");
    EXPECT_EQ(Text_FormatNumbers("level %d", 3, 4), "level 3");

    // Without placeholders every form returns the text as it stands, whatever the values.
    for (const char* text : {"plain", "", "100% sure", "%x %n %%"}) {
        EXPECT_EQ(Text_FormatStringAndNumber(text, "s", 1), text);
        EXPECT_EQ(Text_FormatStrings(text, "a", "b"), text);
        EXPECT_EQ(Text_FormatNumbers(text, 1, 2), text);
    }
    // Texts are never printf formats: other conversions are copied, values are not reparsed.
    EXPECT_EQ(Text_FormatStringAndNumber("%n%x %s %d", "%d", 2), "%n%x %d 2");
    EXPECT_EQ(Text_FormatStrings("%s", "%s%s%n", "x"), "%s%s%n");
    // Results longer than a kilobyte are whole.
    EXPECT_EQ(Text_FormatStrings("<%s>", std::string(3000, 'x'), "").size(), 3002u);
}

TEST(TextFormat, NameCodes)
{
    uint8_t code[kNameCodeLength];
    Encode("Ann", code);
    EXPECT_EQ(Text_GetNameCodeLength(code), 3);
    EXPECT_EQ(Text_DecodePlayerName(code), "Ann");

    Encode("", code);
    EXPECT_EQ(Text_GetNameCodeLength(code), 0);
    EXPECT_EQ(Text_DecodePlayerName(code), "");

    // A pad code inside the name is a space; only the tail is cut.
    Encode("Jo Ki-9!?", code);
    code[2] = kNameCodePad;
    EXPECT_EQ(Text_DecodePlayerName(code), "Jo Ki-9!?");

    Encode("ab", code);
    code[1] = kNameCodeNote;
    code[2] = kNameCodeStar;
    EXPECT_EQ(Text_DecodePlayerName(code), "a\u266A\u2605");
    EXPECT_EQ(Text_NameCodeToChar(kNameCodeNote, false), ' ');
    EXPECT_EQ(Text_NameCodeToChar(kNameCodeNote, true), '\x01');
    EXPECT_EQ(Text_NameCodeToChar(kNameCodeStar, true), '\x02');
    EXPECT_EQ(Text_NameCodeToChar(kNameCodePad, false), ' ');
    EXPECT_EQ(Text_NameCodeToChar(kNameCodeBlank, false), ' ');
    EXPECT_EQ(Text_NameCodeToChar(9, false), ' ');
    EXPECT_EQ(Text_NameCodeToChar(100, false), ' ');
    EXPECT_EQ(Text_NameCodeToChar(255, true), ' ');

    // An empty name is ten blank codes, drawn as nothing.
    for (uint8_t& c : code)
        c = kNameCodeBlank;
    EXPECT_EQ(Text_DecodePlayerName(code), "");

    // The alphabet: every letter, digit and punctuation mark has one code, and back.
    const std::string alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=/,.'&!?#%()";
    for (char ch : alphabet) {
        int c = Text_CharToNameCode(ch);
        ASSERT_GE(c, 10) << ch;
        ASSERT_LE(c, 99) << ch;
        ASSERT_NE(c, kNameCodePad);
        EXPECT_EQ(Text_NameCodeToChar(c, false), ch);
    }
    EXPECT_EQ(Text_CharToNameCode('@'), -1);

    // Every key of the name keyboard's rows (10..35, 40..65, 70..95) stands for a character: the
    // blank, a letter, a digit, a sign, the note or the star, and no two keys for the same one.
    std::string typed;
    for (int c = 10; c <= 95; ++c) {
        if ((c > 35 && c < 40) || (c > 65 && c < 70))
            continue;
        const char ch = Text_NameCodeToChar(c, true);
        if (c == kNameCodeBlank) {
            EXPECT_EQ(ch, ' ');
            continue;
        }
        EXPECT_NE(ch, ' ') << c;
        EXPECT_EQ(typed.find(ch), std::string::npos) << c;
        typed += ch;
    }
    EXPECT_EQ(typed.size(), alphabet.size() + 2);
}

TEST(TextFormat, SmallCodeTables)
{
    EXPECT_EQ(Text_NextPowerOfTwo(1), 32);
    EXPECT_EQ(Text_NextPowerOfTwo(-5), 32);
    EXPECT_EQ(Text_NextPowerOfTwo(33), 64);
    EXPECT_EQ(Text_NextPowerOfTwo(64), 64);
    EXPECT_EQ(Text_NextPowerOfTwo(1000), 1024);
    EXPECT_EQ(Text_NextPowerOfTwo(2147483647), 1 << 30);

    struct StatCase {
        int card, stat;
    };
    for (const StatCase& c : {StatCase{150, 82}, StatCase{154, 86}, StatCase{155, 87}, StatCase{156, 86},
                              StatCase{157, 87}, StatCase{168, 98}, StatCase{200, 99}, StatCase{212, 111},
                              StatCase{250, 112}, StatCase{261, 123}, StatCase{149, 82}, StatCase{169, 82},
                              StatCase{213, 82}, StatCase{262, 82}, StatCase{-1, 82}})
        EXPECT_EQ(Text_GetDeckCardStat(c.card), c.stat) << c.card;

    const int units[] = {100, 104, 109, 101, 105, 110, 102, 106, 111, 103, 107, 112};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Text_GetPrizeUnitId(char('2' + i)), units[i]);
    EXPECT_EQ(Text_GetPrizeUnitId('1'), 0);
    EXPECT_EQ(Text_GetPrizeUnitId('>'), 0);
    EXPECT_EQ(Text_GetPrizeUnitId('\xFF'), 0);
}
