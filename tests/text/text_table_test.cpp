/*
 * Writes small text files into a scratch folder, reads them back through the mounted file layer
 * and compares the resulting tables with expected ones. The key table turns a key line such as <B>
 * into id 2, and that id is what the string, card and name tables are indexed by; numbered files
 * carry their ids themselves. TextTables covers the parsers one file at a time, while
 * SectionLoading covers how files of several languages are combined. The escape test needs no
 * files and runs without a fixture.
 */
#include "text/text_table.h"

#include <filesystem>

#include "tests/text/text_test_support.h"
#include "text/bitmap_font.h"
#include "text/text_file.h"

namespace {

class TextTables : public texttest::MountedFolder {
protected:
    // The base set-up must come first: it creates the scratch folder and starts the file layer
    // that Mount uses. Mounting the whole folder at the root lets a file written as t.txt be
    // opened by that bare name.
    void SetUp() override
    {
        MountedFolder::SetUp();
        Mount("", "/");
    }
    // Write truncates t.txt and the table is new on each call, so no case sees the text of the one
    // before.
    TextStringTable Strings(const std::string& bytes)
    {
        Write("t.txt", bytes);
        TextStringTable table;
        EXPECT_TRUE(Text_ParseStringTableFile("t.txt", table, keys));
        return table;
    }
    TextKeyTable keys = {{"A", 1}, {"B", 2}, {"C", 3}};
};

TEST_F(TextTables, StringTableLinesAndMarkers)
{
    struct Case {
        const char* name;
        std::string file;
        TextStringTable expected;
    };
    // An entry is the first usable line after its key: blank and comment lines are passed over,
    // and a key followed directly by another key gets no entry. The zero byte case gives its
    // length, 6 + 7 + 6 = 19 bytes, because a string built from the bare literal would end at the
    // zero and the C lines would never reach the parser.
    const Case cases[] = {
        {"end line first", "[EOF]\n<A>\nx\n", {}},
        {"blank, comment, escape", "<A>\n\n   \n// note\n  / also a note\none\\ntwo\n", {{1, "one\ntwo"}}},
        {"first entry wins", "<A>\nfirst\n<A>\nsecond\n", {{1, "first"}}},
        {"key without text", "<A>\n<B>\nb\n", {{2, "b"}}},
        {"unknown key line is a text", "<A>\n<Z> is here\n", {{1, "<Z> is here"}}},
        {"leading blanks kept, trailing cut", "<A>\n  pad \t \r\n", {{1, "  pad"}}},
        {"key trimmed, key at line start only", "< B >\nb\n <C>\nc\n", {{2, "b"}}},
        {"text after end line ignored", "<A>\na\n[EOF]\n<B>\nb\n", {{1, "a"}}},
        {"short bracket line is a text", "<A>\n[EOF\n", {{1, "[EOF"}}},
        {"CR LF file with blank lines", "<A>\r\n\r\nalpha\r\n<B>\r\nbeta\r\n", {{1, "alpha"}, {2, "beta"}}},
        {"zero byte ends the text", std::string("<A>\na\n<B>\nb\0\n<C>\nc\n", 19), {{1, "a"}, {2, "b"}}},
        {"signature skipped", "\xEF\xBB\xBF<A>\na\n", {{1, "a"}}},
        {"format characters are plain text", "<A>\n100% %s %n %d\n", {{1, "100% %s %n %d"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Strings(c.file)) << c.name;
}

TEST_F(TextTables, SignatureAloneIsReadAsALine)
{
    // With nothing behind the three signature bytes they are kept as an ordinary line, which the
    // reader ends with a line feed. In front of text they are dropped, as the signature case above
    // shows.
    Write("bom.txt", "\xEF\xBB\xBF");
    std::stringstream s;
    ASSERT_TRUE(Text_ReadTextFile("bom.txt", s));
    EXPECT_EQ("\xEF\xBB\xBF\n", s.str());
}

TEST_F(TextTables, OversizedFilesReadAsEmpty)
{
    // Sparse files: a key line, then a length past the limit that is never allocated.
    for (const char* name : {"huge.txt", "huge.fnt"}) {
        Write(name, "<A>\nx\n");
        // One byte past the limit is the smallest length that is refused. The file still starts
        // with a complete entry, so an empty table shows that the content is dropped as a whole
        // and not read up to the limit.
        std::filesystem::resize_file(std::filesystem::path(root) / name, kTextMaxFileBytes + 1);
    }
    TextStringTable table;
    EXPECT_TRUE(Text_ParseStringTableFile("huge.txt", table, keys));
    EXPECT_TRUE(table.empty());
    SFontRecord font;
    EXPECT_TRUE(Text_LoadFontFile("huge.fnt", font));
    EXPECT_TRUE(font.glyphs.empty());
}

TEST_F(TextTables, MissingFileLeavesTheTableAlone)
{
    // Id 9 is in no key table, so it can only survive if the failed parse neither clears nor
    // replaces the table.
    TextStringTable table = {{9, "kept"}};
    EXPECT_FALSE(Text_ParseStringTableFile("none.txt", table, keys));
    EXPECT_EQ((TextStringTable{{9, "kept"}}), table);
    TextNumberedTable numbered;
    EXPECT_FALSE(Text_ParseNumberedTextFile("none.txt", numbered));
}

TEST_F(TextTables, CardTextRecords)
{
    // Values lose blanks at both ends and have their escapes decoded, so the descr line becomes
    // two lines without the outer blanks. Unknown fields and lines without an equals sign change
    // nothing, the name under the unknown key Z reaches no record, and the second A does not
    // replace the first.
    Write("cards.txt",
          "// cards\n"
          "<A>\nname=Alpha\ndescr= Deals 2\\ndamage. \nflavor=Old\nsortname=alpha\nother=x\n"
          "<Z>\nname=Dropped\n"
          "<B>\nname =Spaced\nname=Beta\nname=Beta two\nno equals sign\n"
          "<C\nname=Lost\n"
          "<A>\nname=Second A\n");
    TextCardTable table;
    ASSERT_TRUE(Text_ParseCardTextFile("cards.txt", table, keys));
    // The size is checked before the look-ups, because indexing with [] adds a record for an id
    // that is absent.
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ("Alpha", table[1].name.text);
    EXPECT_EQ("Deals 2\ndamage.", table[1].description.text);
    EXPECT_EQ("Old", table[1].flavour.text);
    EXPECT_EQ("alpha", table[1].sortName);
    EXPECT_EQ("", table[1].hpCaption.text);
    // "name =" is another field; the last value of a field wins; a key line without '>' keeps the
    // previous key, whose record is already stored, so its fields are lost.
    EXPECT_EQ("Beta two", table[2].name.text);
    EXPECT_EQ(0u, table.count(3));
}

TEST_F(TextTables, NameDescrRecords)
{
    // This format takes only the name and descr fields here; the flavor line between them does no
    // harm to either record.
    Write("nd.txt", "<A>\nname=Storm\ndescr=Wind\\nand rain\nflavor=ignored\n<B>\nname=Calm\n");
    TextNameDescrTable table;
    ASSERT_TRUE(Text_ParseNameDescrFile("nd.txt", table, keys));
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ("Storm", table[1].name.text);
    EXPECT_EQ("Wind\nand rain", table[1].description.text);
    EXPECT_EQ("Calm", table[2].name.text);
    EXPECT_EQ(0.0f, table[2].colour[3]);
}

TEST_F(TextTables, NumberedLines)
{
    // Leading zeros and blanks around the number are accepted, so <007> is 7 and < 5 > is 5. A
    // number too large for an int is held at 2147483647, and the second <1> loses to the first.
    // Negative, empty and unclosed numbers give no entry.
    Write("n.txt",
          "<1>  one \n<007>seven\n<-3>negative\n<x-4>also negative\n<>none\nno bracket\n"
          "<12 text without close\n< 5 >five\\nlines\n<1>again\n<99999999999>big\n");
    TextNumberedTable table;
    ASSERT_TRUE(Text_ParseNumberedTextFile("n.txt", table));
    TextNumberedTable expected = {{1, "one"}, {7, "seven"}, {5, "five\nlines"}, {2147483647, "big"}};
    EXPECT_EQ(expected, table);
}

// A number spelled with a longer form of a digit, or with a surrogate value in front of it, is no
// number: those lines are not read, as with any other invalid byte.
TEST_F(TextTables, NumbersHaveOneSpelling)
{
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // written in one piece, \x80 and the 9 after it would be read as a single escape. The valid
    // last line shows that parsing goes on after the refused ones.
    Write("n.txt",
          "<\xE0\x80\xB7>overlong seven\n<\xF0\x80\x80\xB8>overlong eight\n"
          "<\xED\xA0\x80" "9>surrogate nine\n<\xF4\x90\x80\x80" "6>past the last\n"
          "<\xE0\x80\xAD" "3>overlong minus\n<4>four\n");
    TextNumberedTable table;
    ASSERT_TRUE(Text_ParseNumberedTextFile("n.txt", table));
    EXPECT_EQ((TextNumberedTable{{4, "four"}}), table);
}

// A backslash and n make a line break wherever they stand; any other backslash stays.
TEST(TextEscapes, BackslashNBecomesALineBreak)
{
    // In memory the fifth input is two backslashes and an n. The first backslash stays and the
    // second forms the break with the n, so a doubled backslash does not protect the n.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"\\n", "\n"},
        {"a\\nb\\nc", "a\nb\nc"},
        {"\\\\n", "\\\n"},
        {"end\\", "end\\"},
        {"\\t\\nx\\", "\\t\nx\\"},
        {"\\n\\n", "\n\n"},
    };
    for (const auto& c : cases) {
        // Decoding changes the string in place, so it works on a copy and the input remains for
        // the failure message.
        std::string text = c.in;
        Text_DecodeEscapes(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

class SectionLoading : public texttest::MountedFolder {
protected:
    void SetUp() override
    {
        MountedFolder::SetUp();
        // Files are written under their scratch paths but loaded under their mount points:
        // language/mine on disk is languages/mine to the loader. English has all three menu keys,
        // Japanese only A and the user language only B, so each result shows which file a text
        // came from.
        Mount("define", "define");
        Mount("language", "languages");
        Write("define/en/menu.txt", "<A>\nPlay\n<B>\nQuit\n<C>\nBack\n");
        Write("define/jp/menu.txt", "<A>\n\xE3\x81\x82\n");
        Write("language/mine/define/menu.txt", "<B>\nLeave\n");
        Write("define/en/cards.txt", "<A>\nname=Dash\n<B>\nname=Guard\n");
        Write("language/mine/define/cards.txt", "<B>\nname=Wall\n");
    }
    TextKeyTable keys = {{"A", 1}, {"B", 2}, {"C", 3}};
};

TEST_F(SectionLoading, BuiltInLanguageIsNotFilled)
{
    SetLanguage(LANGUAGE_JAPANESE);
    // With the last argument false the Japanese table keeps its gaps; with true, ids 2 and 3 are
    // taken from English while id 1 stays Japanese.
    EXPECT_EQ((TextStringTable{{1, "\xE3\x81\x82"}}), Text_LoadStringTable("menu", keys, "", false));
    EXPECT_EQ((TextStringTable{{1, "\xE3\x81\x82"}, {2, "Quit"}, {3, "Back"}}),
              Text_LoadStringTable("menu", keys, "", true));
}

TEST_F(SectionLoading, UserLanguageIsFilledFromEnglish)
{
    SetLanguage(LANGUAGE_USER);
    g_UserLanguageFolder = "languages/mine";
    // The user language is filled although the last argument is false. Only id 2 has a text of its
    // own.
    EXPECT_EQ((TextStringTable{{1, "Play"}, {2, "Leave"}, {3, "Back"}}),
              Text_LoadStringTable("menu", keys, "", false));
    TextCardTable cards = Text_LoadCardTextTable("cards", keys);
    ASSERT_EQ(2u, cards.size());
    EXPECT_EQ("Dash", cards[1].name.text);
    EXPECT_EQ("Wall", cards[2].name.text);
    // Without a chosen folder nothing of the user language is found: all English.
    g_UserLanguageFolder.clear();
    EXPECT_EQ("Quit", Text_GetById(Text_LoadStringTable("menu", keys, "", false), 2));
}

TEST_F(SectionLoading, OverridePathAndLookUp)
{
    // The given path is read in place of the menu section's own file. Nothing is filled in, so id
    // 1 is absent and looks up as an empty string although English has a text for it.
    TextStringTable t = Text_LoadStringTable("menu", keys, "languages/mine/define/menu.txt", false);
    EXPECT_EQ("Leave", Text_GetById(t, 2));
    EXPECT_EQ("", Text_GetById(t, 1));
}

} // namespace
