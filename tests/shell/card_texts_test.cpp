// Card text keys, the card text stores and their loaders, card face texts, unit names, the
// player name in card texts and the artist credits, on small text files.
#include <gtest/gtest.h>

#include <set>

#include "database/card_artists.h"
#include "database/card_def.h"
#include "database/card_face_texts.h"
#include "database/card_label_caches.h"
#include "database/card_text_layout.h"
#include "database/card_text_keys.h"
#include "database/card_texts.h"
#include "database/outfits.h"
#include "shell/player_name_texts.h"
#include "database/unit_def.h"
#include "database/unit_names.h"
#include "shell/save_data.h"
#include "tests/database/fake_fonts.h"
#include "tests/text/text_test_support.h"
#include "text/text_format.h"

namespace {

// Keys and ids must map one to one in both directions, and each id must be found in the table of
// the section it is said to belong to.
TEST(CardTextKeyTest, EveryIdHasOneKeyInItsSection)
{
    std::set<std::string> keys;
    std::map<std::string, int> perSection;
    for (int32_t id = 1; id <= 414; ++id) {
        const std::string key = Db_GetCardTextKey(id);
        ASSERT_FALSE(key.empty()) << id;
        // insert reports false for a key already seen, so two ids sharing a key fail here.
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_EQ(Db_GetCardTextId(key), id);
        ++perSection[Db_GetCardTextSection(id)];
        EXPECT_EQ(Db_BuildCardTextKeyTable(Db_GetCardTextSection(id)).at(key), id);
    }
    // The five counts add up to 414, so no id falls outside these sections.
    EXPECT_EQ(perSection, (std::map<std::string, int>{{"units", 71},
                                                      {"cards", 60},
                                                      {"cards_2", 93},
                                                      {"cards_effect", 14},
                                                      {"cards_coop", 176}}));
    // Ids just outside 1..414 give an empty key, while an unknown key gives the id -1.
    EXPECT_TRUE(Db_GetCardTextKey(0).empty());
    EXPECT_TRUE(Db_GetCardTextKey(415).empty());
    EXPECT_EQ(Db_GetCardTextId("CARD_UNIT_ZIB"), 29);
    EXPECT_EQ(Db_GetCardTextId("CARD_BOOST_AMBUSH"), 126);
    EXPECT_EQ(Db_GetCardTextSection(126), "cards_2");
    EXPECT_EQ(Db_GetCardTextId("CARD_GIFT_VALENTINESDAY2018_BINDER"), 163);
    EXPECT_EQ(Db_GetCardTextId("CARD_BOSS_COOP_HOME_SWEEPER"), 414);
    EXPECT_EQ(Db_GetCardTextId("NOT_A_KEY"), -1);

    // A set drops repeated ids and sorts the rest. Its size together with its first and last id
    // therefore proves a range without gaps: 7 ids from 304 to 310 can only be all of them.
    auto ids = [](const std::map<std::string, int>& table) {
        std::set<int> out;
        for (const auto& [key, id] : table) {
            out.insert(id);
        }
        return out;
    };
    const std::set<int> misc = ids(Db_BuildCardMiscKeyTable());
    EXPECT_EQ(misc.size(), 7u);
    EXPECT_EQ(*misc.begin(), 304);
    EXPECT_EQ(*misc.rbegin(), 310);
    const std::set<int> artists = ids(Db_BuildCardArtistKeyTable());
    EXPECT_EQ(artists.size(), 32u);
    EXPECT_EQ(*artists.begin(), 256);
    EXPECT_EQ(*artists.rbegin(), 287);
    const std::set<int> campaign = ids(Db_BuildCampaignKeyTable());
    EXPECT_EQ(campaign.size(), 8u);
    EXPECT_EQ(*campaign.begin(), 879);
    EXPECT_EQ(*campaign.rbegin(), 886);
}

// One entry as the text files hold it: the key in angle brackets, then one field per line. The
// sort name simply repeats the name.
std::string CardEntry(const std::string& key, const std::string& name, const std::string& descr)
{
    return "<" + key + ">\nname=" + name + "\ndescr=" + descr + "\nflavor=Flavour.\nsortname=" +
           name + "\n";
}

// The saved form of a player name: always 10 codes, the unused ones filled with the pad code,
// anything longer cut off. "Ann" becomes three letter codes and seven pads. '^' and '*' stand for
// the note and the star, which have codes of their own.
std::string NameCode(const std::string& name)
{
    std::string code(10, static_cast<char>(kNameCodePad));
    for (size_t i = 0; i < name.size() && i < 10; ++i) {
        code[i] = name[i] == '^'   ? static_cast<char>(kNameCodeNote)
                  : name[i] == '*' ? static_cast<char>(kNameCodeStar)
                                   : static_cast<char>(Text_CharToNameCode(name[i]));
    }
    return code;
}

// The text with its wrapped line breaks read as spaces.
std::string Flat(std::string text)
{
    // Where a line wraps depends on the font and box, so the tests compare wording without it.
    for (char& c : text) {
        c = c == '\n' ? ' ' : c;
    }
    return text;
}

void SetPlayerName(const std::string& name)
{
    const std::string code = NameCode(name);
    // All 10 bytes are written, pads included, so a short name leaves nothing of a longer one set
    // before.
    for (size_t i = 0; i < 10; ++i) {
        g_SaveData.PlayerName[i] = static_cast<uint8_t>(code[i]);
    }
}

// Writes a small set of text files, loads them and builds the tables from them. Some entries stand
// in the wrong file on purpose, and most texts are left out, so the tests also see what the
// loaders drop and what a missing text looks like.
class CardTextStoreTest : public texttest::MountedFolder {
protected:
    void SetUp() override
    {
        MountedFolder::SetUp();
        dbtest::UseFakeCardFonts();
        // The stores are globals and would otherwise still hold the texts of the test before.
        for (auto& map : g_CardTexts) {
            map.clear();
        }
        for (auto& map : g_CardTextTemplates) {
            map.clear();
        }
        Write("define/en/units.txt",
              CardEntry("CARD_UNIT_ZIB", "ZIB", "A small robot.") +
                  CardEntry("CARD_UNIT_ILKA", "Ilka", "Quick.") +
                  CardEntry("CARD_UNIT_ILKASCRAMBLE", "Ilka (Scramble)", "Quicker.") +
                  CardEntry("CARD_UNIT_CIPHER", "Cipher", "Two heads.") +
                  CardEntry("CARD_UNIT_BIG_THE_BARNABY", "Barnaby", "Big.") +
                  CardEntry("CARD_UNIT_MINETTE", "Minette", "Sweet.") +
                  CardEntry("CARD_UNIT_MINETTE_CASUAL", "Minette (Casual)", "Sweeter.") +
                  CardEntry("CARD_UNIT_BOSS_CHICKEN", "Boss Chicken", "Huge.") +
                  CardEntry("CARD_BOOST_DASH", "Wrong section", "Not a unit text."));
        // CARD_BOOST_DASH belongs here, so this text must win over the one in units.txt.
        // CARD_BOOST_AMBUSH belongs to cards_2 and must not be taken from this file.
        Write("define/en/cards.txt", CardEntry("CARD_BOOST_DASH", "Dash", "Move on.") +
                                         CardEntry("CARD_BOOST_AMBUSH", "Misplaced", "x"));
        // The only text with <player> in it. The mark appears twice to show how many of them get
        // replaced.
        Write("define/en/cards_2.txt",
              CardEntry("CARD_GIFT_VALENTINESDAY2018_BINDER", "Binder",
                        "Made for <player> by <player>."));
        Write("define/en/campaign_other.txt",
              "<CAMPAIGN_CHARACTER_FORESTWITCH>\nForest Witch\n"
              "<CAMPAIGN_CHARACTER_BIGTHEBARNABY>\nBarnaby of the Campaign\n[EOF]\n");
        Write("define/en/cards_misc.txt", "<CARD_UNIT_HP_LABEL>\nHP\n[EOF]\n");
        Write("define/en/cardartists.txt",
              "<CARD_ARTIST_PREFIX>\nArt:\n<CARD_ARTIST_MIRELLE_OSTRANDE>\nMirelle Ostrande\n"
              "<CARD_ARTIST_TOBIAS_KELLENBERG>\nTobias Kellenberg\n[EOF]\n");
        Mount("", "/");
        // The texts and labels are loaded before the tables are built because the card records
        // take their texts and the "HP" caption from them. The card table comes last.
        Db_LoadCardMiscLabels();
        Db_LoadUnitTexts();
        Db_LoadCardTexts();
        Db_LoadCardArtists();
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
    }
    void TearDown() override
    {
        dbtest::ClearCardFonts();
        // The player name tests write into the global save data, so it goes back to its defaults
        // here.
        g_SaveData = SSaveData();
        MountedFolder::TearDown();
    }
};

TEST_F(CardTextStoreTest, StoresHoldTheirOwnSectionsLaidOut)
{
    // Index 0 is no size class and stays empty; 1 and 2 are the small and the large card.
    EXPECT_TRUE(g_CardTexts[0].empty());
    for (int c = 1; c <= 2; ++c) {
        std::set<int32_t> ids;
        for (const auto& [id, text] : g_CardTexts[c]) {
            ids.insert(id);
        }
        // The eight units, Dash (72) and the gift (163). The misplaced Ambush, id 126, is missing.
        EXPECT_EQ(ids, (std::set<int32_t>{2, 3, 25, 29, 47, 49, 57, 64, 72, 163})) << c;
    }
    EXPECT_EQ(g_CardMiscLabels.at(304), "HP");
    EXPECT_EQ(Db_GetCardText(72, 1).name.text, "Dash");
    EXPECT_EQ(Db_GetCardText(72, 1).name.boxWidth, 138);
    EXPECT_EQ(Db_GetCardText(29, 1).name.boxWidth, 88) << "unit texts use the unit boxes";
    EXPECT_EQ(Db_GetCardText(29, 2).name.boxWidth, 176);
    EXPECT_EQ(Db_GetCardText(72, 2).textGap, 8);
    // Asking for a text that was not loaded gives an empty one instead of failing.
    const SCardText missing = Db_GetCardText(126, 1);
    EXPECT_TRUE(missing.name.text.empty());
    EXPECT_EQ(missing.descriptionFont, 0);
    EXPECT_TRUE(Db_GetCardText(72, 0).name.text.empty());

    EXPECT_TRUE(g_CardTextTemplates[0].empty());
    for (int c = 1; c <= 2; ++c) {
        // Only texts that contain <player> are kept as templates, here the gift alone.
        ASSERT_EQ(g_CardTextTemplates[c].size(), 1u);
        EXPECT_EQ(g_CardTextTemplates[c].at(163).description.text, "Made for <player> by <player>.");
        EXPECT_EQ(g_CardTextTemplates[c].at(163).description.fontId, -1) << "kept as loaded";
    }
}

TEST_F(CardTextStoreTest, CardRecordsCopyTheirTexts)
{
    const SCardDef& dash = *Db_FindCard(150);
    // A card with a text has one entry per class index, with entry 0 left empty, so the class can
    // be used as the index directly.
    ASSERT_EQ(dash.texts.size(), 3u);
    EXPECT_TRUE(dash.texts[0].name.text.empty());
    EXPECT_EQ(dash.texts[1].name.text, "Dash");
    EXPECT_EQ(dash.texts[2].name.text, "Dash");
    EXPECT_TRUE(dash.texts[1].hpCaption.text.empty());
    EXPECT_TRUE(Db_FindCard(0)->texts.empty()) << "the card back has no text";
    EXPECT_EQ(Db_FindCard(2)->texts.size(), 0u);
    // A card whose text is missing gets three empty entries.
    ASSERT_EQ(Db_FindCard(1002)->texts.size(), 3u);
    EXPECT_TRUE(Db_FindCard(1002)->texts[1].name.text.empty());

    const SCardDef& zib = *Db_FindCard(50);
    EXPECT_EQ(zib.texts[1].name.text, "ZIB");
    // The caption is the loaded label, a space and the unit's hit points, and only unit cards have
    // one.
    EXPECT_EQ(zib.texts[1].hpCaption.text, "HP 5");
    EXPECT_EQ(zib.texts[2].hpCaption.text, "HP 5");
    EXPECT_EQ(zib.texts[1].hpCaption.boxWidth, 35);
    EXPECT_EQ(zib.texts[2].hpCaption.boxHeight, 30);
    EXPECT_TRUE(zib.texts[0].hpCaption.text.empty());
    // units.txt has a text for just one boss, but each of these cards still has its caption, which
    // is made from the label and the hit points.
    const std::pair<int32_t, const char*> bosses[] = {{2500, "HP 50"}, {2501, "HP 50"},
                                                      {2522, "HP 50"}, {2546, "HP 75"},
                                                      {2547, "HP 75"}, {2548, "HP 12"},
                                                      {2571, "HP 5"}};
    for (const auto& [id, caption] : bosses) {
        EXPECT_EQ(Db_FindCard(id)->texts[1].hpCaption.text, caption) << id;
    }
    EXPECT_EQ(Db_FindCard(2500)->texts[1].name.text, "Boss Chicken");

    // A unit card whose unit does not exist. The caption keeps the label and the space but has no
    // number after it.
    SCardDef orphan;
    orphan.kind = CARD_KIND_UNIT;
    orphan.unitId = 99;
    Db_SetCardTexts(orphan.texts, 29);
    Db_SetUnitCardHpCaption(orphan);
    EXPECT_EQ(orphan.texts[1].hpCaption.text, "HP ");
    EXPECT_FALSE(Db_HasUnit(99));
    // Setting the texts again replaces all three entries and the caption goes with them, so a unit
    // card's caption has to be set after its texts.
    Db_SetCardTexts(orphan.texts, 72);
    EXPECT_EQ(orphan.texts.size(), 3u);
    EXPECT_TRUE(orphan.texts[1].hpCaption.text.empty());
}

// The store and the card records keep the texts as loaded; the first read lays a text out for its
// class exactly as an immediate layout would, with the unit boxes for unit texts and the card's
// hit-point caption kept.
TEST_F(CardTextStoreTest, TextsAreLaidOutAtTheirFirstRead)
{
    // Compares everything a layout writes, and the mark that it is done. The hit-point caption is
    // left out because the card's copy has one and the store's has not, so it is checked
    // separately.
    const auto expectLaidOutAs = [](const SCardText& got, const SCardText& want) {
        for (const auto& [g, w] : {std::pair{&got.name, &want.name},
                                   std::pair{&got.description, &want.description},
                                   std::pair{&got.flavour, &want.flavour}}) {
            EXPECT_EQ(g->text, w->text);
            EXPECT_EQ(g->fontId, w->fontId);
            EXPECT_EQ(g->width, w->width);
            EXPECT_EQ(g->height, w->height);
            EXPECT_EQ(g->boxWidth, w->boxWidth);
            EXPECT_EQ(g->scaleX, w->scaleX);
            EXPECT_EQ(g->scaleY, w->scaleY);
        }
        EXPECT_EQ(got.textGap, want.textGap);
        EXPECT_EQ(got.descriptionFont, want.descriptionFont);
        EXPECT_EQ(got.flavourFont, want.flavourFont);
        EXPECT_EQ(got.waitingLayout, CARD_TEXT_LAID_OUT);
    };
    struct SCase {
        int32_t cardId;
        int32_t textId;
        bool unit;
    };
    for (const SCase& c : {SCase{150, 72, false}, SCase{50, 29, true}}) {
        for (int32_t sizeClass = 1; sizeClass <= 2; ++sizeClass) {
            SCOPED_TRACE(std::to_string(c.cardId) + " class " + std::to_string(sizeClass));
            // This read hands out the text without laying it out. It has to come before any of the
            // other reads of the same text and class, which would change what is stored.
            const SCardText stored = Db_GetStoredCardText(c.textId, sizeClass);
            ASSERT_NE(stored.waitingLayout, CARD_TEXT_LAID_OUT);
            const SCardText want = Db_ComposeCardText(stored, sizeClass, c.unit);
            // Guards the comparisons below: if the layout changed nothing, they would pass without
            // any layout being done.
            EXPECT_NE(want.name.boxWidth, stored.name.boxWidth) << "the layout does something";

            // A reference, so the check after the read looks at the record itself and shows that
            // the result was written back to it.
            const SCardDef& card = *Db_FindCard(c.cardId);
            EXPECT_NE(card.texts[size_t(sizeClass)].waitingLayout, CARD_TEXT_LAID_OUT);
            const SCardText fromCard = Text_GetCardText(c.cardId, sizeClass);
            expectLaidOutAs(fromCard, want);
            EXPECT_EQ(fromCard.hpCaption.text, c.unit ? "HP 5" : "");
            expectLaidOutAs(card.texts[size_t(sizeClass)], want);

            // The store has its own copy, still waiting although the card's is done. This read
            // lays it out, and the next line finds it laid out in the store as well.
            expectLaidOutAs(Db_GetCardText(c.textId, sizeClass), want);
            expectLaidOutAs(Db_GetStoredCardText(c.textId, sizeClass), want);
        }
    }
}

TEST_F(CardTextStoreTest, UnitNames)
{
    // The second argument asks for the variant's name. Unit 20015 has one; 109 has none and gives
    // its plain name for both.
    EXPECT_EQ(Db_GetUnitName(20015, false), "Ilka");
    EXPECT_EQ(Db_GetUnitName(20015, true), "Ilka (Scramble)");
    EXPECT_EQ(Db_GetUnitName(109, true), "Ilka");
    for (int32_t id : {112, 150, 20024, 30001}) {
        EXPECT_EQ(Db_GetUnitName(id, false), "Minette") << id;
    }
    EXPECT_EQ(Db_GetUnitName(20024, true), "Minette (Casual)");
    // A unit that has a variant whose text was not loaded gives an empty name and does not fall
    // back to "Minette".
    EXPECT_EQ(Db_GetUnitName(30001, true), "") << "its variant text is missing";
    EXPECT_EQ(Db_GetUnitName(31004, false), "Cipher");
    EXPECT_EQ(Db_GetUnitName(10025, false), "Barnaby");
    // This name comes from the campaign texts, not from units.txt.
    EXPECT_EQ(Db_GetUnitName(31001, false), "Forest Witch");
    // The unit is in the table with an empty name because its text is missing. The ids in the loop
    // below have no entry at all.
    EXPECT_EQ(g_UnitNames.count(31000), 1u);
    EXPECT_EQ(Db_GetUnitName(31000, false), "");
    EXPECT_EQ(Db_GetUnitName(10017, false), "");
    for (int32_t id : {108, 10024, 20035}) {
        EXPECT_EQ(g_UnitNames.count(id), 0u) << id;
        EXPECT_EQ(g_UnitVariantNames.count(id), 0u) << id;
    }
    // The campaign keeps its own name for a character, apart from the "Barnaby" that unit 10025
    // gets from units.txt.
    EXPECT_EQ(Db_GetCampaignCharacterName(883), "Barnaby of the Campaign");
    EXPECT_EQ(Db_GetCampaignCharacterName(884), "");
}

TEST_F(CardTextStoreTest, PlayerNameInCardTexts)
{
    SetPlayerName("Ann");
    Db_ApplyPlayerNameToCardTexts();
    for (int c = 1; c <= 2; ++c) {
        // Only the first <player> is replaced; the second stays in the text as it is.
        EXPECT_EQ(Flat(g_CardTexts[c].at(163).description.text), "Made for Ann by <player>.");
        EXPECT_EQ(Flat(Db_FindCard(1101)->texts[c].description.text), "Made for Ann by <player>.");
        EXPECT_EQ(g_CardTextTemplates[c].at(163).description.text,
                  "Made for <player> by <player>.");
    }
    EXPECT_EQ(g_CardTexts[2].at(163).textGap, 8) << "laid out again";
    // A second name works because the text is made from the untouched template each time. In the
    // text already filled with "Ann", the first mark left would be the wrong one.
    SetPlayerName("Bob");
    Db_ApplyPlayerNameToCardTexts();
    EXPECT_EQ(Flat(Db_FindCard(1101)->texts[1].description.text), "Made for Bob by <player>.");
    SetPlayerName("^Jo*^");
    Db_ApplyPlayerNameToCardTexts();
    // The notes are dropped and the star becomes U+2605, three bytes in UTF-8. rfind with position
    // 0 tests only how the text begins.
    EXPECT_EQ(Flat(Db_FindCard(1101)->texts[2].description.text).rfind("Made for Jo\xE2\x98\x85 by", 0),
              0u);
    // Nothing is left once the notes are gone, so the word "player" takes the name's place, just
    // as it does for an empty name.
    SetPlayerName("^^");
    Db_ApplyPlayerNameToCardTexts();
    EXPECT_EQ(Flat(g_CardTexts[1].at(163).description.text), "Made for player by <player>.");
    SetPlayerName("");
    Db_ApplyPlayerNameToCardTexts();
    EXPECT_EQ(Flat(g_CardTexts[1].at(163).description.text), "Made for player by <player>.");
}

TEST_F(CardTextStoreTest, ArtistLabels)
{
    for (int c = 0; c < 3; ++c) {
        // Two artists are in the file. Id 256 is the prefix put in front of their names and gets
        // no label of its own. Unlike the card texts, index 0 is filled here too.
        EXPECT_EQ(g_CardArtistLabels[c].size(), 2u);
        EXPECT_EQ(g_CardArtistLabels[c].count(256), 0u);
        EXPECT_EQ(g_CardArtistLabels[c].at(257).text, "Art: Mirelle Ostrande");
    }
    const STextObject& large = g_CardArtistLabels[2].at(258);
    EXPECT_EQ(large.boxWidth, 128);
    EXPECT_EQ(large.boxHeight, 20);
    EXPECT_LE(large.width, 128) << "scaled down to its box";
    // This table has no entry 256, so the label is the bare name.
    Db_BuildCardArtistLabels({{257, "Solo"}});
    EXPECT_EQ(g_CardArtistLabels[1].at(257).text, "Solo");
}

} // namespace
