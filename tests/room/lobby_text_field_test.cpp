// The lobby pages' text fields: 30 characters whatever their byte length, the passwords also 80
// bytes cut on a character boundary, backspace by whole characters, Tab/LF/CR never typed, a
// glyph the lobby font lacks dropped, and surrogate pairs joined so no half of one is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"
#include "room/room_text_field.h"
#include "tests/support/fixed_font.h"
#include "text/bitmap_font.h"

namespace {

const std::string kCjk = "\xE5\xAD\x97";            // U+5B57, 3 bytes
const std::string kEmoji = "\xF0\x9F\x98\x80";      // U+1F600, 4 bytes
constexpr uint32_t kCjkCp = 0x5B57, kEmojiCp = 0x1F600, kMissingCp = 0x00E9;

class LobbyTextField : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Fonts.clear();
        SFontRecord font = testsupport::FixedFont(8, 20);
        font.glyphs[int(kCjkCp)] = font.glyphs['A'];
        font.glyphs[int(kEmojiCp)] = font.glyphs['A'];
        g_Fonts.push_back(font); // U+00E9 has no glyph
    }
    void TearDown() override { g_Fonts.clear(); }

    static std::string Repeat(const std::string& s, int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    }
};

TEST_F(LobbyTextField, TypingFollowsTheLimitsAndTheFont)
{
    struct Case {
        const char* what;
        std::string before;
        uint32_t code;
        size_t byteLimit;
        ELobbyTyped result;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"a letter", "ab", 'c', 0, ELobbyTyped::Appended, "abc"},
        {"a CJK character", "a", kCjkCp, 0, ELobbyTyped::Appended, "a" + kCjk},
        {"29 CJK take a 30th", Repeat(kCjk, 29), kCjkCp, 0, ELobbyTyped::Appended, Repeat(kCjk, 30)},
        {"30 CJK take no 31st", Repeat(kCjk, 30), 'a', 0, ELobbyTyped::Full, Repeat(kCjk, 30)},
        {"30 letters take no more", Repeat("x", 30), 'a', 0, ELobbyTyped::Full, Repeat("x", 30)},
        {"backspace on 30 still erases", Repeat(kCjk, 30), 8, 0, ELobbyTyped::Erased, Repeat(kCjk, 29)},
        {"backspace erases a whole character", "a" + kEmoji, 8, 0, ELobbyTyped::Erased, "a"},
        {"backspace on empty", "", 8, 0, ELobbyTyped::EmptyBackspace, ""},
        {"Tab", "a", 9, 0, ELobbyTyped::Ignored, "a"},
        {"line feed", "a", 10, 0, ELobbyTyped::Ignored, "a"},
        {"carriage return", "a", 13, 0, ELobbyTyped::Ignored, "a"},
        {"a zero", "a", 0, 0, ELobbyTyped::Ignored, "a"},
        {"a lone surrogate", "a", 0xD83D, 0, ELobbyTyped::Ignored, "a"},
        {"no glyph", "a", kMissingCp, 0, ELobbyTyped::Unsupported, "a"},
        {"26 CJK are a password's 78 bytes: no 27th", Repeat(kCjk, 26), kCjkCp, 80, ELobbyTyped::Full,
         Repeat(kCjk, 26)},
        {"but a letter fits in 80 bytes", Repeat(kCjk, 26), 'a', 80, ELobbyTyped::Appended, Repeat(kCjk, 26) + "a"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(LobbyTextField_Apply(text, c.code, c.byteLimit, 0), c.result) << c.what;
        EXPECT_EQ(text, c.after) << c.what;
        EXPECT_LE(Eng_Utf8Length(text), kLobbyFieldMaxChars) << c.what;
    }
}

TEST_F(LobbyTextField, TextFromOutsideIsCutOnACharacterBoundary)
{
    EXPECT_EQ(LobbyTextField_Cut(Repeat(kCjk, 40), 0), Repeat(kCjk, 30));
    // 80 bytes end inside the 27th CJK character: it is left out whole.
    EXPECT_EQ(LobbyTextField_Cut(Repeat(kCjk, 28), kLobbyPasswordMaxBytes), Repeat(kCjk, 26));
    EXPECT_EQ(LobbyTextField_Cut("ab\xFF" "c", 0), "abc");
}

TEST_F(LobbyTextField, SurrogatePairsBecomeOneCodePoint)
{
    CCodePointJoiner joiner;
    std::vector<uint32_t> out;
    // A pair, a lone low surrogate, a high surrogate cut off by a letter, a letter.
    for (uint32_t unit : {0xD83Du, 0xDE00u, 0xDE00u, 0xD83Du, uint32_t('x'), uint32_t('y')}) {
        uint32_t cp = 0;
        if (joiner.Take(unit, cp))
            out.push_back(cp);
    }
    EXPECT_EQ(out, (std::vector<uint32_t>{kEmojiCp, 'x', 'y'}));

    std::string text;
    uint32_t cp = 0;
    ASSERT_FALSE(joiner.Take(0xD83D, cp));
    ASSERT_TRUE(joiner.Take(0xDE00, cp));
    EXPECT_EQ(LobbyTextField_Apply(text, cp, 0, 0), ELobbyTyped::Appended);
    EXPECT_EQ(text, kEmoji);
}

} // namespace
