// The kit's unit and card texts with the kit's fonts: every card and unit gets its texts, and the
// layout fits every text in its box in every size class.
#include <gtest/gtest.h>

#include <physfs.h>

#include <algorithm>
#include <string>

#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_text_keys.h"
#include "database/card_text_layout.h"
#include "database/card_texts.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "database/unit_names.h"
#include "engine/archive/qza_file_op.h"
#include "shell/base/settings_record.h"
#include "tests/support/test_paths.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"
#include "text/text_object.h"

namespace {

// Loads fonts and English texts from the kit's archives once for the suite, then checks the global
// tables filled from them. The set-up runs from mounts to fonts and texts and then to the unit and
// card tables, and the tests share that state without rebuilding it. Some tests compare counts,
// names and wording. The layout tests take a text through Db_GetCardText or Db_ComposeCardText for
// one size class and measure the result against the boxes of that class.
class KitCardTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_Settings = SSettings();
        g_CurrentLanguage = LANGUAGE_ENGLISH;
        s_Files.Init();
        const std::string data = testsupport::GameDir() + "/data/";
        // The archives must be mounted before Text_LoadFonts and the text loaders below. A failed
        // mount ends the set-up here, so the first failure reported is the missing archive and not
        // the empty texts that follow from it.
        ASSERT_NE(0, s_Files.Mount(data + "font.pak", "fonts", false));
        ASSERT_NE(0, s_Files.Mount(data + "define.pak", "define", false));
        g_Fonts.clear();
        Text_LoadFonts();
        // The maps are globals that another suite in the same process may have filled. Leftover
        // entries would spoil the exact counts checked below.
        for (auto& map : g_CardTexts) {
            map.clear();
        }
        for (auto& map : g_CardTextTemplates) {
            map.clear();
        }
        Db_LoadCardMiscLabels();
        Db_LoadUnitTexts();
        Db_LoadCardTexts();
        Db_LoadCardArtists();
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
    }
    static void TearDownTestSuite()
    {
        // PHYSFS_deinit fails when the library is not initialised, so it is called only after a
        // successful start. The fonts are dropped as well, so that later suites do not measure
        // with them.
        if (PHYSFS_isInit()) {
            PHYSFS_deinit();
        }
        g_Fonts.clear();
    }

    // The height the description and flavour take on the face, as the layout measures it.
    static int Used(const SCardText& t)
    {
        // Each block counts without its top offset, whose fraction the cast drops, and the gap
        // between the blocks is added. Heights 60 and 20 with offsets 4 and 3 and a gap of 2 give
        // 56 + 17 + 2 = 75.
        return t.description.height - static_cast<int>(t.description.topOffset) + t.flavour.height -
               static_cast<int>(t.flavour.topOffset) + t.textGap;
    }

    // Meant for classes 1 and 2 only, because a class 0 description comes back empty and would
    // fail the height check. Unit cards have their own available height and name width but share
    // the wrap width. The height must stay strictly below its limit, while a width may equal it.
    static void ExpectFits(const SCardText& t, int sizeClass, bool unitCard)
    {
        const SCardTextBoxes& boxes = Db_GetCardTextBoxes(sizeClass);
        EXPECT_LT(Used(t), unitCard ? boxes.unitAvailableHeight : boxes.availableHeight);
        // The wrap measures lines by their advances (a glyph's overhang may pass the edge).
        EXPECT_LE(Text_GetAdvanceWidth(t.description), boxes.wrapWidth);
        EXPECT_LE(Text_GetAdvanceWidth(t.flavour), boxes.wrapWidth);
        EXPECT_LE(Text_GetAdvanceWidth(t.name), unitCard ? boxes.unitNameWidth : boxes.nameWidth);
        EXPECT_GT(t.description.height, 0);
        // Legible: at most three shrink steps of the wrap.
        EXPECT_GE(t.description.scaleY, 0.69f);
        EXPECT_GE(t.flavour.scaleY, 0.69f);
    }

    static QZAFileOp s_Files;
};

QZAFileOp KitCardTexts::s_Files;

TEST_F(KitCardTexts, EveryTextIdHasItsTexts)
{
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(g_CardTexts[c].size(), 414u) << c;
    }
    EXPECT_TRUE(g_CardTexts[0].empty());
    EXPECT_EQ(g_CardMiscLabels.size(), 7u);
    EXPECT_EQ(g_CardArtistTexts.size(), 32u);
    EXPECT_EQ(g_CampaignCharacterNames.size(), 8u);
    // The ids run without a gap from 1 to 414, which together with the size check above rules out
    // stray ids.
    for (int32_t id = 1; id <= 414; ++id) {
        const SCardText text = Db_GetCardText(id, 1);
        SCOPED_TRACE(Db_GetCardTextKey(id));
        EXPECT_FALSE(text.name.text.empty());
        EXPECT_FALSE(text.description.text.empty());
        EXPECT_FALSE(text.sortName.empty());
        EXPECT_NE(text.name.text, Db_GetCardTextKey(id)) << "a text, not its key";
    }
    // The template keeps its placeholder, so the player's name can still be put in. A missing
    // entry makes at() throw, which fails the test.
    const SCardText binder = g_CardTextTemplates[1].at(kPlayerNameTemplateTextId);
    EXPECT_NE(binder.description.text.find("<player>"), std::string::npos);
}

TEST_F(KitCardTexts, EveryCardAndUnitIsNamed)
{
    for (const auto& [id, card] : g_CardDefs) {
        SCOPED_TRACE(id);
        // Cards 1 and 2 carry no texts. Every later card has one text per size class, and the size
        // is asserted before the entries are indexed.
        if (id <= 2) {
            EXPECT_TRUE(card.texts.empty());
            continue;
        }
        ASSERT_EQ(card.texts.size(), 3u);
        EXPECT_FALSE(card.texts[1].name.text.empty());
        EXPECT_FALSE(card.texts[2].description.text.empty());
        if (card.kind == CARD_KIND_UNIT) {
            // The caption comes from the unit's row, so every unit card must name an existing
            // unit. A unit with 4 hit points reads "HP 4".
            EXPECT_EQ(card.texts[1].hpCaption.text,
                      "HP " + std::to_string(Db_FindUnit(card.unitId)->maxHp));
            EXPECT_LE(Text_GetAdvanceWidth(card.texts[1].hpCaption), 35);
            EXPECT_LE(Text_GetAdvanceWidth(card.texts[2].hpCaption), 70);
        }
        if (card.artistTextId != kNoArtistTextId) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(g_CardArtistLabels[c].count(card.artistTextId), 1u) << c;
            }
        }
    }
    // Walks pointers to the two tables, so neither is copied.
    for (const auto* pairs : {&Db_UnitMainNamePairs(), &Db_CampaignNamePairs()}) {
        for (const auto& [unitId, textId] : *pairs) {
            EXPECT_FALSE(Db_GetUnitName(unitId, false).empty()) << unitId;
        }
    }
    for (const auto& [unitId, textId] : Db_UnitVariantNamePairs()) {
        // The flag asks for the variant name. An equal result would mean that the variant fell
        // back to the main name.
        EXPECT_NE(Db_GetUnitName(unitId, true), Db_GetUnitName(unitId, false)) << unitId;
    }
    EXPECT_EQ(Db_GetUnitName(20015, true), "Ilka (Scramble)");
    // 31004 has no row in the unit table, which ends at 30003, so names must resolve without one.
    EXPECT_EQ(Db_GetUnitName(31004, false), Db_GetUnitName(20020, false));
}

// A text that lets its player pick the target belongs to a card that asks for one (target kind
// 3); a card whose target is drawn at random says so instead.
TEST_F(KitCardTexts, OnlyCardsThatAskForATargetOfferAChoice)
{
    int choices = 0;
    for (const auto& [id, card] : g_CardDefs) {
        if (card.texts.size() < 2) {
            continue;
        }
        std::string text = card.texts[1].description.text;
        // The layout may break a line inside a phrase. Without this step "of your\nchoice" would
        // not be found.
        std::replace(text.begin(), text.end(), '\n', ' ');
        const bool offersChoice =
            text.find("of your choice") != std::string::npos || text.find("chosen player") != std::string::npos;
        choices += offersChoice ? 1 : 0;
        if (offersChoice) {
            EXPECT_EQ(card.targetKind, 3) << id << ": " << text;
        }
    }
    // Without a minimum, the loop would also pass if no text matched the two phrases.
    EXPECT_GE(choices, 4) << "the cards that do ask for a target still say so";
    EXPECT_NE(g_CardDefs.at(251).texts[1].description.text.find("random"), std::string::npos);
}

TEST_F(KitCardTexts, LayoutFitsEveryTextInEveryClass)
{
    for (int c = 1; c <= 2; ++c) {
        for (const auto& entry : g_CardTexts[c]) {
            SCOPED_TRACE(Db_GetCardTextKey(entry.first) + " class " + std::to_string(c));
            // Text ids up to kLastUnitCardTextId belong to unit cards and are measured against the
            // unit boxes.
            ExpectFits(Db_GetCardText(entry.first, c), c, entry.first <= kLastUnitCardTextId);
        }
    }
    // Class 0 has no description fonts: every text comes back with the description emptied.
    for (const auto& [id, text] : g_CardTexts[1]) {
        // The class 1 entries serve as the source here, since class 0 has no entries of its own.
        const SCardText small = Db_ComposeCardText(text, 0, id <= kLastUnitCardTextId);
        EXPECT_EQ(small.descriptionFont, -1);
        EXPECT_TRUE(small.description.text.empty());
    }
    for (int c = 0; c < 3; ++c) {
        for (const auto& [id, label] : g_CardArtistLabels[c]) {
            EXPECT_LE(Text_GetAdvanceWidth(label), kArtistLabelBoxes[c].width) << id;
        }
    }
}

// The main point is that the layout returns at all on text it cannot fit. Seven texts in two
// roles, three classes and two card kinds make 84 layouts.
TEST_F(KitCardTexts, LayoutEndsOnAnyText)
{
    std::string words;
    std::string oneWord;
    std::string lines;
    for (int i = 0; i < 200; ++i) {
        words += "overflowing ";
        oneWord += "xx";
        lines += "\n";
    }
    // Covers empty and blank text, 2400 characters of words, one unbroken word of 400, 200 bare
    // line breaks, characters of three and four UTF-8 bytes, and bytes that are not valid UTF-8.
    const std::string texts[] = {"", " ", words, oneWord, lines, "\xE2\x98\x85\xF0\x9F\x98\x80 ??",
                                 std::string("\xFF\xFE\x80", 3)};
    // Each text as the description beside a long flavour, and as the flavour beside a long
    // description, in every class, for normal and unit cards.
    for (const std::string& text : texts) {
        for (bool asDescription : {true, false}) {
            SCardText source;
            source.name.text = text;
            source.description.text = asDescription ? text : words;
            source.flavour.text = asDescription ? words : text;
            for (int c = 0; c < 3; ++c) {
                for (bool unit : {false, true}) {
                    const SCardText laidOut = Db_ComposeCardText(source, c, unit);
                    // Even when the text overflows, classes 1 and 2 keep a gap of at least 2.
                    // Class 0 may have none.
                    EXPECT_GE(laidOut.textGap, c == 0 ? 0 : 2);
                }
            }
        }
    }
}

} // namespace
