/*
 * Checks how word lists are parsed, combined and replaced in the global filter state. Each test
 * writes or mounts its lists, loads them and looks at both the words and the loaded flag.
 */
#include "text/word_filter.h"

#include "tests/text/text_test_support.h"

namespace {

class WordLists : public texttest::MountedFolder {
protected:
    void SetUp() override
    {
        MountedFolder::SetUp();
        // The word list and its flag are globals that outlive a test, so they are reset before and
        // after each one.
        g_FilterWords.clear();
        g_FilterWordsLoaded = false;
        Mount("language", "languages");
    }
    void TearDown() override
    {
        g_FilterWords.clear();
        g_FilterWordsLoaded = false;
        MountedFolder::TearDown();
    }
};

TEST_F(WordLists, ParsesCommentsBlanksAndBothLineEnds)
{
    // The signature must go before the first line is judged, or its # would not be seen as a
    // comment. Words are trimmed, lowered and ordered longest first.
    Write("language/blacklist_en.txt",
          "\xEF\xBB\xBF# comment\r\n  Dingus \t\r\n\r\n   \r\n  # also a comment\r\nab\nHECK\nlong word\n");
    EXPECT_TRUE(Text_ParseWordList("languages/blacklist_en.txt"));
    EXPECT_EQ((std::vector<std::string>{"long word", "dingus", "heck", "ab"}), g_FilterWords);
    EXPECT_FALSE(Text_ParseWordList("languages/none.txt"));
}

TEST_F(WordLists, LanguageListThenCustomList)
{
    // Both lists are sorted together: longer (6), tonto (5), zz (2). The next load replaces the
    // words, so tonto is gone for the user language.
    Write("language/blacklist_sp.txt", "tonto\r\n");
    Write("language/blacklist.txt", "userword\r\n");
    Write("language/custom.txt", "# mine\r\nzz\r\nlonger\r\n");
    SetLanguage(LANGUAGE_SPANISH);
    Text_LoadFilterWords();
    EXPECT_TRUE(g_FilterWordsLoaded);
    EXPECT_EQ((std::vector<std::string>{"longer", "tonto", "zz"}), g_FilterWords);

    SetLanguage(LANGUAGE_USER);
    Text_LoadFilterWords();
    EXPECT_EQ((std::vector<std::string>{"userword", "longer", "zz"}), g_FilterWords);

    // Without the language's list the filter stays off and the custom list is not read.
    SetLanguage(LANGUAGE_KOREAN);
    Text_LoadFilterWords();
    EXPECT_FALSE(g_FilterWordsLoaded);
    EXPECT_TRUE(g_FilterWords.empty());
}

TEST_F(WordLists, KitShipsEnglishAndCustomLists)
{
    // Restarting the file layer drops the empty scratch mount, leaving the shipped folder as the
    // only source.
    files.Deinit();
    files.Init();
    ASSERT_NE(0, files.Mount(testsupport::GameDir() + "/language", "languages", false));
    Text_LoadFilterWords();
    EXPECT_TRUE(g_FilterWordsLoaded);
    EXPECT_GE(g_FilterWords.size(), 5u);
    for (int language = 1; language <= 6; ++language) {
        SetLanguage(language);
        Text_LoadFilterWords();
        EXPECT_TRUE(g_FilterWordsLoaded) << language;
    }
}

} // namespace
