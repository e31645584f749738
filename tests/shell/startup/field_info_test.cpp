/*
 * Checks the field records: the path made from a layer's texture name, the fallback picture,
 * scrolling, reset and clear, and the handling of field numbers that come from peers or lobby
 * text. Many cases are tables of input and expected output run through one function. The layer
 * tests first reset a record, because the reset is what creates its three layers. The later tests
 * use the board fixture, as they read the global field list and board, and they empty the list
 * again at the end.
 */
#include <gtest/gtest.h>

#include "board/field_info.h"
#include "board/field_names.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

TEST(LayerTexturePath, OfficialAndCustomNamesStayInTheirFolders)
{
    struct Row {
        const char* name;
        const char* path;
        bool official;
    };
    // The prefix is the eight letters of "official" plus one character of any kind: "officialXsea"
    // gives "sea" in the official folder, while "official" alone is too short and counts as a
    // custom name. The official flag is reported even when the rest is refused, as for
    // "official:sub/file". A refused name gives an empty path.
    const Row rows[] = {
        {"official:wander_l", "officialfieldtextures/wander_l", true},
        {"official:", "", true},                 // no file name
        {"official", "customfieldtextures/official", false},
        {"officialXsea", "officialfieldtextures/sea", true},
        {"my_field", "customfieldtextures/my_field", false},
        {"official:../../user", "", true},
        {"official:sub/file", "", true},
        {"..\\config", "", false},
        {"c:boot", "", false},
        {"../secret", "", false},
        {"", "", false},
    };
    for (const Row& r : rows) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool official = !r.official;
        EXPECT_EQ(Board_ResolveLayerTexturePath(r.name, &official), r.path) << r.name;
        EXPECT_EQ(official, r.official) << r.name;
    }
    // The length is passed explicitly so that the zero byte stays inside the string; without it
    // the name would end at "bad". The call also shows that the flag pointer may be null.
    EXPECT_EQ(Board_ResolveLayerTexturePath(std::string("bad\0name", 8), nullptr), "");
}

TEST(FieldLayer, AMissingLayerZeroFallsBackToThePracticePicture)
{
    SFieldInfo e;
    Board_ResetFieldRecord(e);
    // The name is refused, so layer 0 takes the practice picture: it ends up enabled, with an
    // empty name and with rotation mode and draw pass both 1.
    Board_LoadFieldLayerTexture(e, 0, "official:../nowhere", 3, 2, 1);
    EXPECT_EQ(e.layers[0].enabled, 1);
    EXPECT_TRUE(e.layers[0].textureName.empty());
    EXPECT_EQ(e.layers[0].rotationMode, 1);
    EXPECT_EQ(e.layers[0].drawPass, 1);
    // Layers above 0 have no fallback. A missing picture leaves layer 2 disabled, but its name is
    // kept.
    Board_LoadFieldLayerTexture(e, 2, "official:nowhere", 1, 3, 1);
    EXPECT_EQ(e.layers[2].enabled, 0);
    EXPECT_EQ(e.layers[2].textureName, "official:nowhere");
    Board_LoadFieldLayerTexture(e, 5, "official:nowhere", 1, 3, 1); // no such layer: nothing
    EXPECT_EQ(e.layers.size(), 3u);
}

TEST(FieldLayer, ScrollsSnapBackOnlyPastTheirLimit)
{
    SFieldInfo e;
    Board_ResetFieldRecord(e);
    SFieldLayer& l = e.layers[0];
    // The order is value, reset, limit, step. U goes 0.5 + 0.5 = 1.0, which is on the limit and
    // stays; the next step gives 1.5, past it, and returns to 0.0. V goes from -1.0 to -1.003 and
    // returns to 0.25, as a negative limit is passed downwards.
    l.scrollU = {0.5f, 0.0f, 1.0f, 0.5f};
    l.scrollV = {-1.0f, 0.25f, -1.0f, -0.003f};
    Board_ScrollFieldLayers(e, 0.0f);
    EXPECT_FLOAT_EQ(l.scrollV.value, -1.0f); // exactly on the limit stays
    Board_ScrollFieldLayers(e, 1.0f);
    EXPECT_FLOAT_EQ(l.scrollU.value, 1.0f);  // a step landing on the limit stays too
    EXPECT_FLOAT_EQ(l.scrollV.value, 0.25f); // past a negative limit: back to its reset
    Board_ScrollFieldLayers(e, 1.0f);
    EXPECT_FLOAT_EQ(l.scrollU.value, 0.0f);
}

TEST(FieldRecord, ResetAndClearSetTheirValues)
{
    // A fresh record has no layers yet, but its scene channels already have their start values and
    // limits.
    SFieldInfo e = Board_InitFieldRecord();
    EXPECT_TRUE(e.layers.empty());
    EXPECT_FLOAT_EQ(e.sceneChannels[0].limit, 360.0f);
    EXPECT_FLOAT_EQ(e.sceneChannels[3].value, 1.0f);
    EXPECT_FLOAT_EQ(e.sceneChannels[4].limit, kFieldPi);
    // Reset writes the markers for "not set", such as width -1 and default event -2, and makes
    // three layers. Clear writes zeros instead, so the two cannot stand in for each other.
    Board_ResetFieldRecord(e);
    EXPECT_EQ(e.layers.size(), 3u);
    EXPECT_EQ(e.width, -1);
    EXPECT_EQ(e.shopItemId, 199);
    EXPECT_EQ(e.decorationKind, -1);
    EXPECT_EQ(e.defaultEvents[4], -2);
    Board_ClearFieldRecord(e);
    EXPECT_EQ(e.width, 0);
    EXPECT_EQ(e.defaultEvents[0], 0);
    EXPECT_EQ(e.spareValue, 0);
    // A record with fewer layers is cleared without harm.
    e.layers.resize(1);
    Board_ClearFieldRecord(e);
}

TEST(FieldIndex, PeerValuesAreSanitised)
{
    struct Row {
        int in;
        bool allowDefault;
        int out;
    };
    // Numbers from -1 to 20 pass, except 8, which becomes 0. The default marker -2 passes only
    // where the caller allows it, and anything further out becomes 0.
    const Row rows[] = {{8, true, 0},  {-2, false, 0}, {-2, true, -2}, {20, false, 20},
                        {21, false, 0}, {-1, false, -1}, {-3, true, 0},  {7, false, 7}};
    for (const Row& r : rows)
        EXPECT_EQ(Board_SanitizeFieldIndex(int16_t(r.in), r.allowDefault), r.out) << r.in;
}

TEST_F(BoardTest, FieldNamesFromLobbyText)
{
    g_FieldList.assign(3, SFieldInfo());
    g_FieldList[2].nameText.text = "Two";
    g_RandomFieldNameText.text = "Random";
    struct Row {
        const char* text;
        const char* name;
    };
    // A number is picked out of surrounding words, so "field 2" names entry 2. With three records,
    // "3" is already outside. Text without a number, a negative other than -1 and a number too
    // large for 32 bits give an empty name.
    const Row rows[] = {{"-1", "Random"}, {"abc", ""},  {"2", "Two"},     {"field 2", "Two"},
                        {"3", ""},        {"-5", ""},   {"49", ""},       {"", ""},
                        {"99999999999", ""}};
    for (const Row& r : rows)
        EXPECT_EQ(Board_GetFieldNameFromText(r.text), r.name) << r.text;
    g_FieldList.clear();
}

TEST_F(BoardTest, FieldTagsAreReadFromTheBoard)
{
    g_Board.tags = {0};
    EXPECT_TRUE(Board_HasFieldTag(0));
    EXPECT_FALSE(Board_HasFieldTag(1));
}

TEST_F(BoardTest, AnimationResetAndUpdateIgnoreEntriesOutsideTheList)
{
    g_FieldList.clear();
    Board_ResetFieldAnimation(3, 0); // an empty list: nothing to reset
    Board_UpdateFieldAnimation(0);
    g_FieldList.assign(1, SFieldInfo());
    Board_ResetFieldRecord(g_FieldList[0]);
    g_FieldList[0].layers[0].scrollU = {0.5f, 0.1f, 1.0f, 0.0f};
    Board_ResetFieldAnimation(12, 0); // outside: entry 0
    EXPECT_FLOAT_EQ(g_FieldList[0].layers[0].scrollU.value, 0.1f);
    // Entry 1 is one past the end and -1 lies before the start. There is no value to compare; the
    // test passes if neither call touches memory outside the list.
    Board_UpdateFieldAnimation(1);
    Board_UpdateFieldAnimation(-1);
    g_FieldList.clear();
}

} // namespace
