// The menu text table: one key per id 582..759 with the zero-padded numbered runs, the per-id
// fonts and boxes at two screen sizes, and the kit's English table loaded through it.
#include <set>

#include "engine/archive/qza_file_op.h"
#include "frontend/ui/menu_texts.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/support/test_paths.h"
#include "text/language.h"

namespace {

class MenuTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake fonts give fixed text widths, so the layout numbers do not depend on real font
        // files.
        fetest::UseFakeMenuFonts();
        fetest::SetScreen(800, 600);
    }
    void TearDown() override
    {
        // The texts are global. An entry left by one test would upset the count in
        // TheKitHasEveryText.
        g_MenuTexts.clear();
        g_Fonts.clear();
        fetest::SetScreen(1280, 720);
    }
};

TEST_F(MenuTexts, EveryIdHasOneKey)
{
    const TextKeyTable& keys = Menu_GetMenuTextKeys();
    std::set<int> ids;
    for (const auto& [key, id] : keys)
        ids.insert(id);
    // 759 - 582 + 1 gives 178 keys. As many different ids, with 582 the lowest and 759 the
    // highest, leave room for neither a gap nor a shared id.
    EXPECT_EQ(size_t(kMenuTextLastId - kMenuTextFirstId + 1), keys.size());
    EXPECT_EQ(keys.size(), ids.size());
    EXPECT_EQ(kMenuTextFirstId, *ids.begin());
    EXPECT_EQ(kMenuTextLastId, *ids.rbegin());

    // Several rows sit at the start or end of a numbered run, such as 653 and 674, because a run
    // of the wrong length would shift the keys after it.
    struct Case {
        int id;
        const char* key;
    };
    const Case cases[] = {
        {582, "MENU_CLICKPROCEED"},
        {586, "MAINMENU_EXIT"},
        {587, "PLAYMENU_FREEBATTLE"}, // the play menu fills the gap up to the buttons
        {601, "PLAYMENU_TOOLTIP_EXIT"},
        {602, "MENU_BUTTON_OK"},
        {649, "MENU_BUTTON_GAME_END"},
        {653, "PLAYMENU_EVENT_XMAS2017_INSTRUCTION_01"},
        {674, "PLAYMENU_EVENT_SPRING2018_INSTRUCTION_06"},
        {690, "PLAYMENU_EVENT_SUMMER2018_INSTRUCTION_09"},
        {691, "PLAYMENU_EVENT_SUMMER2018_COMPLETE"},
        {714, "PLAYMENU_EVENT_XMAS2018_INSTRUCTION_10"},
        {734, "PLAYMENU_EVENT_SPRING2019_INSTRUCTION_13"},
        {735, "PLAYMENU_EVENT_SPRING2019_COMPLETE"},
        {744, "MENU_BOSS_DIFFICULTY_HYPER"},
        {759, "MENU_UNLOCK_FIELD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, Menu_GetMenuTextKey(c.id)) << c.id;
}

TEST_F(MenuTexts, LayoutByIdAtTwoScreenSizes)
{
    struct Case {
        int id;
        // Points to the font's global, so the check reads the handle that the fake fonts put
        // there.
        int* font;
        int boxW800, boxH800, boxW1600, boxH1600;
        // A fitted label's box grows with the screen: 170 x 22 at a height of 600 becomes 340 x 44
        // at 1200. The other boxes keep their size.
        bool fitted;
    };
    const Case cases[] = {
        {582, &g_FontSystemLarger, 340, 34, 340, 34, false},
        {585, &g_FontMainMenu, 340, 52, 340, 52, false},
        {587, &g_FontMainMenu, 170, 22, 340, 44, true},
        {590, &g_FontMainMenu, 170, 22, 340, 44, true},
        {591, &g_FontSystemLarger, 72, 22, 144, 44, true},
        {593, &g_FontSystemLarger, 52, 22, 104, 44, true},
        {663, &g_FontSystemMedium, 94, 22, 188, 44, true},
        {738, &g_FontMainMenu, 400, 34, 400, 34, false},
        {744, &g_FontSystemMedium, 160, 22, 160, 22, false},
        {594, &g_FontMainMenu, 256, 34, 256, 34, false},
        {759, &g_FontMainMenu, 256, 34, 256, 34, false},
    };
    for (int big = 0; big < 2; ++big) {
        // Comes before the layout, which works from the current screen size.
        fetest::SetScreen(big ? 1600 : 800, big ? 1200 : 600);
        for (const Case& c : cases) {
            const STextObject t = Menu_LayoutMenuText(c.id, "Hi");
            EXPECT_EQ(*c.font, t.fontId) << c.id;
            EXPECT_EQ(big ? c.boxW1600 : c.boxW800, t.boxWidth) << c.id;
            EXPECT_EQ(big ? c.boxH1600 : c.boxH800, t.boxHeight) << c.id;
            // The limits are 600 / 900 = 0.667 and 1200 / 900 = 1.333. The small margin allows for
            // float rounding.
            if (c.fitted) { // scale H / 900, lowered only to fit
                EXPECT_LE(t.scaleX, (big ? 1200.0f : 600.0f) / 900.0f + 1e-6f) << c.id;
            }
        }
    }
    // A fitted label too wide for its box is squeezed into it.
    fetest::SetScreen(1600, 1200);
    // At the fake font's 14 per letter the text is 560 wide. The box of 340 brings the scale down
    // to about 0.607, well under the 1.333 that the height would allow.
    const STextObject wide = Menu_LayoutMenuText(587, std::string(40, 'W'));
    EXPECT_NEAR(340.0f, 40.0f * 14.0f * wide.scaleX, 1.0f);
}

TEST_F(MenuTexts, MissingIdsGiveEmptyTexts)
{
    g_MenuTexts[583] = Menu_LayoutMenuText(583, "New game");
    EXPECT_EQ("New game", Menu_GetMenuString(583));
    EXPECT_EQ("New game", Menu_GetMenuText(583).text);
    // 584 is a known id without a text and 10 lies outside the table. Both read as empty, and only
    // Menu_FindMenuText tells a missing text apart, by returning null.
    EXPECT_TRUE(Menu_GetMenuString(584).empty());
    EXPECT_TRUE(Menu_GetMenuText(10).text.empty());
    EXPECT_EQ(nullptr, Menu_FindMenuText(584));
}

TEST_F(MenuTexts, TheKitHasEveryText)
{
    QZAFileOp files;
    files.Init();
    // The table is read through the mounted pack and for the current language, so both must be in
    // place before Menu_LoadMenuTexts.
    files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false);
    g_CurrentLanguage = LANGUAGE_ENGLISH;
    Menu_LoadMenuTexts();
    // Equal counts mean that no key was left without an entry. The loop then rejects entries that
    // are blank.
    EXPECT_EQ(Menu_GetMenuTextKeys().size(), g_MenuTexts.size());
    for (const auto& [id, text] : g_MenuTexts)
        EXPECT_FALSE(text.text.empty()) << id;
    files.Deinit();
}

} // namespace
