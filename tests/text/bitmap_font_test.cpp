/*
 * Checks the reading of binary bitmap fonts, the font table built from them and the choice of font
 * files by table, size and language. Small fonts are built in memory with datakit, then parsed
 * directly or written to a scratch folder mounted as "fonts". The KitFonts tests put the kit's own
 * pack in its place and run Text_LoadFonts. Font ids count up from 0 in g_Fonts, so the expected
 * ids hold only because SetUp empties that table.
 */
#include "text/bitmap_font.h"

#include "engine/graphics/texture.h"

#include "tests/text/text_test_support.h"
#include "text/font_slots.h"
#include "text/text_layout.h"
#include "tools/datakit/bmfont_file.h"

namespace {

// Every glyph is 5 x 9; tests tell two glyphs of the same code apart by advance or x.
datakit::BmGlyph Glyph(uint32_t id, int16_t advance, uint8_t page = 0, uint16_t x = 0)
{
    datakit::BmGlyph g;
    g.id = id;
    g.x = x;
    g.width = 5;
    g.height = 9;
    g.xAdvance = advance;
    g.page = page;
    return g;
}

// The odd entries each meet a rule of the reader. 'A' comes twice, with advances 7 and 99;
// 0xFFFFFFF0 is negative as a signed 32-bit number; the kerning pairs start with 300, which is
// above 255, and with 'Q', which has no glyph. The pair 'A', 'W' is valid although 'W' has no
// glyph, since only the first character matters.
datakit::BmFont SmallFont()
{
    datakit::BmFont f;
    f.lineHeight = 16;
    f.base = 12;
    f.pageWidth = f.pageHeight = 64;
    f.pages = {"small_0.png"};
    f.glyphs = {Glyph('A', 7, 0, 1), Glyph('V', 6), Glyph('A', 99, 0, 2), Glyph(0xFFFFFFF0u, 3)};
    f.kernings = {{'A', 'V', -2}, {300, 'A', 1}, {'Q', 'A', 1}, {'A', 'W', 3}};
    return f;
}

class BitmapFonts : public texttest::MountedFolder {
protected:
    void SetUp() override
    {
        MountedFolder::SetUp();
        g_Fonts.clear();
        Mount("fonts", "fonts");
    }
    void TearDown() override
    {
        // The fonts hold their pages as plain pointers, so clearing the table would release
        // nothing. A page may be null.
        for (SFontRecord& font : g_Fonts)
            for (CTexture* page : font.pages)
                if (page)
                    page->Release();
        g_Fonts.clear();
        MountedFolder::TearDown();
    }
    // Reads a font from memory and keeps the loader's result in `last`. The record is returned
    // after a failure too, so that tests can check what was read before it.
    SFontRecord Parse(const std::string& bytes)
    {
        SFontRecord record;
        CFontLoaderBinaryFormat loader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                       &record, "fonts/en/x.fnt");
        last = loader.Load();
        return record;
    }
    int last = 0;
};

TEST_F(BitmapFonts, ReadsBlocksWithFirstGlyphWinningAndKerningRules)
{
    datakit::BmFont f = SmallFont();
    f.outline = 2;
    // Index 1 is 'V', whose channel 2 must come back as the mask 0x100.
    f.glyphs[1].channel = 2;
    SFontRecord r = Parse(datakit::BuildBmFontFile(f));
    EXPECT_EQ(0, last);
    EXPECT_EQ(16, r.lineHeight);
    EXPECT_EQ(16, r.layoutLineHeight);
    EXPECT_EQ(12, r.base);
    EXPECT_EQ(64, r.pageWidth);
    ASSERT_EQ(1u, r.pages.size());
    EXPECT_TRUE(r.outlined);
    EXPECT_EQ(2, r.outlineThickness);
    // The second 'A' is dropped as well, so four records leave two glyphs.
    ASSERT_EQ(2u, r.glyphs.size()); // the negative code point is skipped
    EXPECT_EQ(7, r.glyphs['A'].xAdvance);
    EXPECT_EQ(1, r.glyphs['A'].sourceX);
    EXPECT_EQ(0x100u, r.glyphs['V'].channelMask);
    // Pairs of a first character above 255 or without a glyph are dropped.
    EXPECT_EQ((std::vector<int32_t>{'V', -2, 'W', 3}), r.glyphs['A'].kerning);
    // The loader alone leaves this at 0; after an add and a merge it is 4 in AddMergeAndLookUp.
    EXPECT_EQ(0, r.glyphCount);
}

TEST_F(BitmapFonts, BadSignaturesCutBlocksAndUnknownBlocks)
{
    std::string good = datakit::BuildBmFontFile(SmallFont());
    std::string wrongVersion = good;
    // Byte 3 follows the letters BMF and holds the format version, 3 in a good file.
    wrongVersion[3] = 2;
    EXPECT_TRUE(Parse(wrongVersion).glyphs.empty());
    EXPECT_EQ(-1, last);
    EXPECT_TRUE(Parse("BM").glyphs.empty());

    // The chars block cut in the middle of its third record: the two whole records are read.
    // Block offsets: info (15 bytes with the empty face name), common (15), pages, chars.
    const size_t common = 4 + 5 + 15;
    // Each block has a header of 5 bytes: the type, then a 4-byte size. common starts at 24, so
    // chars starts at 24 + 5 + 15 + 5 + 12 = 61, where 12 is the page name with its zero byte. The
    // next check fails if the writer's layout moves.
    const size_t chars = common + 5 + 15 + 5 + std::string("small_0.png").size() + 1;
    ASSERT_EQ(4, good[chars]);
    // A glyph record takes 20 bytes, so 50 bytes hold 'A', 'V' and half of the next one. The
    // kerning block is cut off entirely.
    std::string cut = good.substr(0, chars + 5 + 50);
    SFontRecord r = Parse(cut);
    EXPECT_EQ(2u, r.glyphs.size());
    EXPECT_TRUE(r.glyphs['A'].kerning.empty());

    // A block of another type stops the reader; what came before stays.
    std::string unknown = good.substr(0, chars) + std::string("\x09\x00\x00\x00\x00", 5) + good.substr(chars);
    // The extra block has type 9 and size 0 and stands between pages and chars, so the base is
    // known but no glyph is.
    r = Parse(unknown);
    EXPECT_EQ(-1, last);
    EXPECT_EQ(12, r.base);
    EXPECT_TRUE(r.glyphs.empty());

    // A huge page count and block size only reach as far as the bytes.
    std::string huge = good;
    // Bytes 8 and 9 of the common data are the page count, low byte first, so it becomes 65535.
    // The chars size goes from 80 to 0x7F0000FF, still positive as a signed number.
    huge[common + 5 + 8] = char(0xFF);
    huge[common + 5 + 9] = char(0xFF);
    huge[chars + 1] = char(0xFF);
    huge[chars + 4] = char(0x7F);
    r = Parse(huge);
    // The page list takes the claimed length although the file names a single page.
    EXPECT_EQ(65535u, r.pages.size());
    EXPECT_EQ(7, r.glyphs['A'].xAdvance); // the kerning bytes are read as further records
}

TEST_F(BitmapFonts, AddMergeAndLookUp)
{
    Write("fonts/base.fnt", datakit::BuildBmFontFile(SmallFont()));
    // Differs from the first font in base, page count and the advance of 'A', so the checks show
    // which side wins each time.
    datakit::BmFont extra;
    extra.base = 30;
    extra.pages = {"e0.png", "e1.png"};
    extra.glyphs = {Glyph('A', 50, 1), Glyph('B', 8, 1), Glyph('C', 9, 0)};
    Write("fonts/extra.fnt", datakit::BuildBmFontFile(extra));
    Write("fonts/junk.fnt", "not a font at all");

    EXPECT_EQ(-1, Text_AddFont("fonts/missing.fnt"));
    int base = Text_AddFont("fonts/base.fnt");
    int junk = Text_AddFont("fonts/junk.fnt");
    EXPECT_EQ(0, base);
    EXPECT_EQ(1, junk); // opens, so it is a font, without glyphs
    EXPECT_TRUE(Text_GetFont(junk)->glyphs.empty());

    // Only ids 0 and 1 exist here, so 5 names no font to merge into.
    EXPECT_FALSE(Text_MergeFontFile(5, "fonts/extra.fnt"));
    EXPECT_FALSE(Text_MergeFontFile(base, "fonts/missing.fnt"));
    ASSERT_TRUE(Text_MergeFontFile(base, "fonts/extra.fnt"));
    SFontRecord* f = Text_GetFont(base);
    EXPECT_EQ(3u, f->pages.size());
    // 'A' and 'V' were there, 'B' and 'C' are new, and the shared 'A' counts once: 4.
    EXPECT_EQ(4, f->glyphCount);
    EXPECT_EQ(7, f->glyphs['A'].xAdvance); // the font's own glyph stays
    // 'B' lies on page 1 of the merged file and the font had one page already, so it moves to 1 +
    // 1 = 2; 'C' moves from 0 to 1.
    EXPECT_EQ(2, f->glyphs['B'].page);      // pages of the merged file come after the font's
    EXPECT_EQ(1, f->glyphs['C'].page);
    EXPECT_EQ(12, f->base);

    EXPECT_EQ(nullptr, Text_GetFont(-1));
    EXPECT_EQ(nullptr, Text_GetFont(2));
    EXPECT_EQ(12, Text_GetFontBase(base));
    EXPECT_EQ(16, Text_GetFontLineHeight(base));
    EXPECT_EQ(-1, Text_GetFontBase(7));
    EXPECT_EQ(-1, Text_GetFontLineHeight(-3));
}

TEST_F(BitmapFonts, TableNamesSuffixesAndPaths)
{
    // Kinds 10 and 12 are gaps between named ones and give an empty name, just as -1 and 15 do.
    const std::pair<int, const char*> names[] = {
        {0, "system"}, {1, "system_labels"}, {6, "dialoguenames"}, {9, "cardflavortexts"},
        {10, ""},      {11, "cardunithp"},   {12, ""},             {14, "gamesystem_medium"},
        {15, ""},      {-1, ""}};
    for (const auto& [kind, name] : names)
        EXPECT_EQ(name, Text_GetTableName(kind)) << kind;
    EXPECT_EQ("_small", Text_GetFontSizeSuffix(0));
    EXPECT_EQ("_medium", Text_GetFontSizeSuffix(1));
    EXPECT_EQ("_large", Text_GetFontSizeSuffix(2));
    EXPECT_EQ("_larger", Text_GetFontSizeSuffix(3));
    // A size past the last suffix falls back to the smallest.
    EXPECT_EQ("_small", Text_GetFontSizeSuffix(4));

    // The folder follows the current language at each call: Traditional Chinese has its own,
    // Spanish shares the English one, and a user language looks in the font folder below its own.
    EXPECT_EQ("fonts/en/comment.fnt", Text_GetFontPath("comment"));
    SetLanguage(LANGUAGE_CHINESE_TRADITIONAL);
    EXPECT_EQ("fonts/cn/comment.fnt", Text_GetFontPath("comment"));
    SetLanguage(LANGUAGE_SPANISH);
    EXPECT_EQ("fonts/en/comment.fnt", Text_GetFontPath("comment"));
    SetLanguage(LANGUAGE_USER);
    g_UserLanguageFolder = "languages/mine";
    EXPECT_EQ("languages/mine/font/comment.fnt", Text_GetFontPath("comment"));
}

TEST_F(BitmapFonts, PartListsStopAtTheFirstGap)
{
    std::string font = datakit::BuildBmFontFile(SmallFont());
    Write("fonts/en/carddescriptions_medium_00.fnt", font);
    // Part 01 is left out, so the search ends after 00 and this file is not loaded.
    Write("fonts/en/carddescriptions_medium_02.fnt", font);
    std::vector<int> parts;
    EXPECT_TRUE(Text_LoadTableFontParts(8, "_medium", parts));
    EXPECT_EQ(std::vector<int>{0}, parts);
    std::vector<int> none;
    // With no file at all the list still gets one entry, -1, and the call succeeds. Kind 10 below
    // has no table name: the list is the same, but the result is false.
    EXPECT_TRUE(Text_LoadTableFontParts(8, "_large", none));
    EXPECT_EQ(std::vector<int>{-1}, none);
    std::vector<int> noName;
    EXPECT_FALSE(Text_LoadTableFontParts(10, "_large", noName));
    EXPECT_EQ(std::vector<int>{-1}, noName);
    // Starts at 5 to show that a missing file overwrites the id instead of leaving the old one.
    int id = 5;
    EXPECT_TRUE(Text_LoadTableFont(3, id, 2)); // missing: -1, still true
    EXPECT_EQ(-1, id);
}

TEST_F(BitmapFonts, UserLanguageFontsComeFromItsFolder)
{
    Mount("language", "languages");
    Write("language/mine/font/system_medium.fnt", datakit::BuildBmFontFile(SmallFont()));
    Write("language/mine/font/carddescriptions_large_00.fnt", datakit::BuildBmFontFile(SmallFont()));
    SetLanguage(LANGUAGE_USER);
    g_UserLanguageFolder = "languages/mine";
    int id = -5;
    Text_LoadTableFont(0, id, 1);
    EXPECT_EQ(0, id);
    std::vector<int> parts;
    // Ids run on across tables: system_medium took 0, so the first description part gets 1.
    Text_LoadTableFontParts(8, "_large", parts);
    EXPECT_EQ(std::vector<int>{1}, parts);
}

// The kit's own fonts, loaded the way the start-up loads them.
class KitFonts : public BitmapFonts {
protected:
    void SetUp() override
    {
        BitmapFonts::SetUp();
        // Restarting the file layer drops the scratch folder that the base class mounted as
        // "fonts", so only the kit's pack answers there.
        files.Deinit();
        files.Init();
        ASSERT_NE(0, files.Mount(testsupport::GameDir() + "/data/font.pak", "fonts", false));
        // These lists are globals that outlive a test, and ids left in them would refer to a font
        // table that has been cleared.
        for (auto* parts : {g_FontCardDescParts, g_FontCardFlavorParts})
            for (int c = 0; c < 3; ++c)
                parts[c].clear(); // the start-up appends to them
    }
};

TEST_F(KitFonts, EverySlotLoadsInEnglish)
{
    Text_LoadFonts();
    for (int slot : {g_FontSystemMedium, g_FontSystemLarge, g_FontSystemLarger, g_FontSystemLabels,
                     g_FontMainMenu, g_FontComment, g_FontScenarioNames, g_FontDialogue,
                     g_FontDialogueNames, g_FontCardNames[1], g_FontCardNames[2], g_FontCardUnitHp[1],
                     g_FontCardUnitHp[2], g_FontChat, g_FontGameSystemLarge, g_FontGameSystemMedium,
                     g_FontGameSystemSmall, g_FontFloatingText})
        EXPECT_NE(nullptr, Text_GetFont(slot)) << slot;
    EXPECT_EQ(0, g_FontSystemMedium);
    EXPECT_EQ(3u, g_FontCardDescParts[1].size());
    EXPECT_EQ(g_FontCardDescParts[2].front(), g_FontCardDescFirst[2]);
    EXPECT_EQ(g_FontCardDescParts[2].back(), g_FontCardDescLast[2]);
    EXPECT_EQ(2u, g_FontCardFlavorParts[0].size());
    // Outside Japanese the dialogue names have a font of their own; the last test covers the
    // shared case.
    EXPECT_NE(g_FontDialogueNames, g_FontSystemLarger);
    // Merged fallbacks: the chat font shows kana, Hangul, Thai and Latin.
    const SFontRecord* chat = Text_GetFont(g_FontChat);
    for (int cp : {0x3042, 0xD55C, 0x0E01, int('Q')})
        EXPECT_EQ(1u, chat->glyphs.count(cp)) << cp;
    EXPECT_EQ(1u, Text_GetFont(g_FontSystemMedium)->glyphs.count(0x2605)); // misc signs merged
    EXPECT_TRUE(Text_GetFont(g_FontGameSystemLarge)->outlined);
    EXPECT_FALSE(Text_GetFont(g_FontSystemMedium)->glyphs['A'].kerning.empty());
}

TEST_F(KitFonts, EverySlotLoadsInEveryBuiltInLanguage)
{
    for (int language = LANGUAGE_JAPANESE; language <= LANGUAGE_PORTUGUESE_BRAZIL; ++language) {
        // Fonts and part lists of the previous language must go before Text_LoadFonts runs again.
        // The first pass undoes GoogleTest's own SetUp, and its final TearDown matches the last
        // SetUp made here.
        TearDown();
        SetUp();
        SetLanguage(language);
        Text_LoadFonts();
        for (int slot : {g_FontSystemLarge, g_FontSystemLarger, g_FontSystemLabels, g_FontMainMenu,
                         g_FontComment, g_FontScenarioNames, g_FontDialogue, g_FontDialogueNames,
                         g_FontCardNames[1], g_FontCardNames[2], g_FontCardUnitHp[1],
                         g_FontCardUnitHp[2], g_FontGameSystemLarge, g_FontGameSystemMedium,
                         g_FontCardDescLast[1], g_FontCardDescLast[2]})
            EXPECT_NE(nullptr, Text_GetFont(slot)) << language << " " << slot;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(2u, g_FontCardFlavorParts[c].size()) << language;
        // Each language shows its own name in its fonts.
        std::string name = Text_GetLanguageDisplayNameUtf8(language);
        std::string shown = name;
        // Drops the characters the font cannot show, so a missing glyph makes `shown` differ from
        // the full name.
        Text_KeepSupportedChars(Text_GetFont(g_FontSystemMedium), shown);
        EXPECT_EQ(name, shown) << language;
    }
}

TEST_F(KitFonts, JapaneseDialogueNamesUseTheLargerSystemFont)
{
    SetLanguage(LANGUAGE_JAPANESE);
    Text_LoadFonts();
    EXPECT_EQ(g_FontSystemLarger, g_FontDialogueNames);
    EXPECT_EQ(1u, Text_GetFont(g_FontSystemMedium)->glyphs.count(0x3042));
}

} // namespace
