/*
 * Checks how language numbers turn into codes, file paths, launcher entries and window titles.
 * Numbers 0 to 6 are the built-in languages, and 7 means the configured one, which may live in a
 * user's own folder. The path and launcher tests work on mounted folders, where the launcher tests
 * write small text tables, build the list and read it back. The configured language,
 * g_UserLanguageFolder, the launcher list and the title tables are globals, so settings and files
 * must be in place before the call under test.
 */
#include "text/language.h"

#include "tests/text/text_test_support.h"
#include "engine/app_shell.h"
#include "engine/utf8.h"
#include "shell/base/window_titles.h"
#include "text/launcher_languages.h"
#include "text/window_title.h"

namespace {

// Numbers outside 0 to 7 behave as the user language: -1 and 99 give "en", "en" and true, just as
// 7 does. Code and script group are separate values: 5 has the code "sp" but the group "en", while
// 2 and 3 share the group "cn".
TEST(Languages, CodesGroupsAndNames)
{
    struct Row {
        int language;
        const char* code;
        const char* group;
        bool user;
    };
    const Row rows[] = {{0, "en", "en", false},  {1, "jp", "jp", false},  {2, "chs", "cn", false},
                        {3, "cht", "cn", false}, {4, "ko", "ko", false},  {5, "sp", "en", false},
                        {6, "ptbr", "en", false}, {7, "en", "en", true},  {-1, "en", "en", true},
                        {99, "en", "en", true}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.code, Text_GetLanguageCode(r.language)) << r.language;
        EXPECT_EQ(r.group, Text_GetScriptGroup(r.language)) << r.language;
        EXPECT_EQ(r.user, Text_IsUserLanguage(r.language)) << r.language;
    }
    EXPECT_EQ(u"English", Text_GetLanguageDisplayName(0));
    EXPECT_EQ(u"\u65E5\u672C\u8A9E", Text_GetLanguageDisplayName(1));
    EXPECT_EQ(u"Portugu\u00EAs Brasileiro", Text_GetLanguageDisplayName(6));
    // The user language has no fixed display name, so the result is an empty string.
    EXPECT_EQ(u"", Text_GetLanguageDisplayName(7));
}

class LocalisedPaths : public texttest::MountedFolder {};

// Number 7 is resolved at the time of the call: the same call gives define/en first and define/ko
// once SetLanguage has run. An explicit number such as LANGUAGE_ENGLISH ignores the configured
// language.
TEST_F(LocalisedPaths, LanguageSevenMeansTheConfiguredLanguage)
{
    EXPECT_EQ("define/en/config.txt", Text_GetLocalizedFilePath("config", LANGUAGE_USER));
    SetLanguage(LANGUAGE_KOREAN);
    EXPECT_EQ("define/ko/config.txt", Text_GetLocalizedFilePath("config", LANGUAGE_USER));
    EXPECT_EQ("define/en/config.txt", Text_GetLocalizedFilePath("config", LANGUAGE_ENGLISH));
    SetLanguage(LANGUAGE_USER);
    // When the configured language is itself the user language, the path starts at this folder and
    // has no code directory: "languages/mine" gives "languages/mine/define/config.txt". Built-in
    // numbers still resolve under the shared define folder.
    g_UserLanguageFolder = "languages/mine";
    EXPECT_EQ("languages/mine/define/config.txt", Text_GetLocalizedFilePath("config", LANGUAGE_USER));
    EXPECT_EQ("define/ptbr/config.txt",
              Text_GetLocalizedFilePath("config", LANGUAGE_PORTUGUESE_BRAZIL));
    EXPECT_EQ("a/b", Text_JoinPath2("a", "b"));
    EXPECT_EQ("a/b/c", Text_JoinPath3("a", "b", "c"));
}

// Gives each test an empty launcher list and two mounted folders to fill. The list is global, so
// it is cleared on both sides of a test; otherwise entries could carry over into the next one.
class LauncherLanguages : public texttest::MountedFolder {
protected:
    void SetUp() override
    {
        MountedFolder::SetUp();
        g_LauncherLanguages.clear();
        Mount("define", "define");
        // The disk name and the mounted name differ: a test writes "language/good/..." and finds
        // it again as "languages/good".
        Mount("language", "languages");
    }
    void TearDown() override
    {
        g_LauncherLanguages.clear();
        MountedFolder::TearDown();
    }
    // A user language folder; `name` empty writes a launcher table without a name.
    void UserFolder(const std::string& folder, const std::string& name, bool withFont = true)
    {
        // "Go" differs from the English "Play", so a test can tell a folder's own text from one
        // filled in from English.
        std::string table = "<LAUNCHER_PLAY_BUTTON>\nGo\n";
        if (!name.empty())
            table += "<LAUNCHER_LANGUAGE_NAME>\n" + name + "\n";
        Write("language/" + folder + "/define/launcher.txt", table);
        if (withFont)
            Write("language/" + folder + "/font/readme.txt", "fonts\n");
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const SLauncherLanguage& l : Text_GetLauncherLanguages())
            names.push_back(l.displayName);
        return names;
    }
};

// One of four candidates qualifies: "nofont" has no font folder, "loose.txt" is not a folder and
// "fontonly" has no define folder.
TEST_F(LauncherLanguages, FolderDiscoveryNeedsDefineAndFont)
{
    UserFolder("good", "Good");
    UserFolder("nofont", "No font", false);
    Write("language/loose.txt", "x\n");
    Write("language/fontonly/font/a.fnt", "x");
    EXPECT_EQ(std::vector<std::string>{"languages/good"}, Text_FindUserLanguageFolders());
}

// Six tables lead to three entries. The jp table has no name and is left out. Blanks around a name
// do not count, so "  English\t" equals the built-in name and its folder is dropped.
TEST_F(LauncherLanguages, ListedByNameWithoutImpostors)
{
    Write("define/en/launcher.txt", "<LAUNCHER_LANGUAGE_NAME>\nEnglish\n<LAUNCHER_PLAY_BUTTON>\nPlay\n");
    Write("define/sp/launcher.txt", "<LAUNCHER_LANGUAGE_NAME>\nEspa\xC3\xB1ol\n");
    Write("define/jp/launcher.txt", "<LAUNCHER_PLAY_BUTTON>\nno name\n");
    UserFolder("fake", "  English\t");
    UserFolder("zed", "Zed");
    UserFolder("unnamed", "");
    Text_BuildLauncherLanguages();
    EXPECT_EQ((std::vector<std::string>{"English", "Espa\xC3\xB1ol", "Zed"}), Names());
    const SLauncherLanguage& zed = Text_GetLauncherLanguages()[2];
    EXPECT_EQ(LANGUAGE_USER, zed.language);
    EXPECT_EQ("languages/zed", zed.folder);
    // The fill from English covers just the texts a folder lacks, so zed keeps its own "Go"
    // instead of "Play".
    EXPECT_EQ("Go", Text_GetById(zed.texts, LAUNCHER_PLAY_BUTTON));
    // The unnamed folder takes the English name by the fill, and so poses as English: dropped.
    EXPECT_EQ("", Text_GetLauncherLanguages()[0].folder);
}

// Two user folders with one name both stay, unlike a user folder that repeats a built-in name.
// Their order must match the discovery order, so ordering the list by name has to be stable.
TEST_F(LauncherLanguages, SameNamesKeepTheLibraryOrder)
{
    UserFolder("one", "Twin");
    UserFolder("two", "Twin");
    std::vector<std::string> order;
    // The expected order is read from the library, so the test does not depend on which folder is
    // reported first.
    for (const std::string& f : Text_FindUserLanguageFolders())
        order.push_back(f);
    Text_BuildLauncherLanguages();
    ASSERT_EQ(2u, Text_GetLauncherLanguages().size());
    EXPECT_EQ(order[0], Text_GetLauncherLanguages()[0].folder);
    EXPECT_EQ(order[1], Text_GetLauncherLanguages()[1].folder);
}

// The settings identify the user language by its display name; building the list is what turns
// "Mine" into the folder path that localized file paths need.
TEST_F(LauncherLanguages, ConfiguredUserLanguageFindsItsFolderWithoutTheLauncher)
{
    UserFolder("mine", "Mine");
    SetLanguage(LANGUAGE_USER);
    std::u16string name = u"Mine";
    std::copy(name.begin(), name.end(), g_Settings.languageName);
    // std::copy wrote the four letters without a terminator, so the zero goes in at index 4.
    g_Settings.languageName[name.size()] = 0;
    Text_BuildLauncherLanguages();
    EXPECT_EQ("languages/mine", g_UserLanguageFolder);
}

TEST_F(LauncherLanguages, KitShipsEnglish)
{
    // The library is restarted because SetUp has already mounted the test folder as "define", the
    // place the pak takes here.
    files.Deinit();
    files.Init();
    ASSERT_NE(0, files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false));
    Text_BuildLauncherLanguages();
    // A single entry means that built-in languages without a named table in the pak are not
    // listed.
    ASSERT_EQ(1u, Text_GetLauncherLanguages().size());
    const SLauncherLanguage& en = Text_GetLauncherLanguages()[0];
    EXPECT_EQ("English", en.displayName);
    EXPECT_EQ(19u, en.texts.size());
    EXPECT_EQ("Game Options", Text_GetById(en.texts, LAUNCHER_TITLE));
}

} // namespace

namespace {

class WindowTitle : public texttest::MountedFolder {};

// The flag chooses the title set: false reads g_WindowTitles[0], true gives the "Plus" title. The
// user language falls back to the English title.
TEST_F(WindowTitle, ConfiguredLanguageOrEnglish)
{
    Text_ApplyWindowTitle(false);
    EXPECT_STREQ("Tallowby! 2.2.2 ~ Corvenhold ~", g_AppName);
    SetLanguage(LANGUAGE_USER);
    Text_ApplyWindowTitle(true);
    EXPECT_STREQ("Tallowby! 2.2.2 ~ Corvenhold Plus ~", g_AppName);
    // The table is global and EveryTitleIsPlainText needs all its entries, so it is copied before
    // the clear and put back at the end. The check in between is an EXPECT, which lets the restore
    // run even when it fails.
    std::map<int, std::string> saved = g_WindowTitles[0];
    g_WindowTitles[0].clear();
    Text_ApplyWindowTitle(false);
    EXPECT_STREQ("Tallowby! 2.2.2 ~ Corvenhold Plus ~", g_AppName); // nothing found: unchanged
    g_WindowTitles[0] = saved;
}

// A window title shows every character it holds: no control characters, no soft hyphens, joiners,
// direction marks or other characters that take no room (and no broken UTF-8), in any language of
// either title set.
TEST(WindowTitles, EveryTitleIsPlainText)
{
    // Range ends are included: 0x7F and 0x9F are rejected, while 0xA0 passes.
    auto invisible = [](int c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x34F || c == 0x61C ||
               c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
               (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
               (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 ||
               (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
               (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
    };
    for (const std::map<int, std::string>& titles : g_WindowTitles) {
        // Each set must have a title for all seven built-in languages; the user language needs
        // none.
        for (int language = 0; language <= 6; ++language) {
            auto it = titles.find(language);
            // Must be an ASSERT, because the next line dereferences the iterator.
            ASSERT_NE(it, titles.end()) << language;
            const std::string& title = it->second;
            EXPECT_FALSE(title.empty()) << language;
            for (size_t at = 0; at < title.size();) {
                // The walk goes by characters, not bytes, and depends on the decoder moving next
                // forward, past broken bytes too; if next stayed at the current position, the loop
                // would not end.
                size_t next = at;
                const int c = Eng_Utf8DecodeAt(title, at, &next);
                EXPECT_FALSE(c < 0 || invisible(c))
                    << "language " << language << ": U+" << std::hex << c << " at byte "
                    << std::dec << at << " of \"" << title << "\"";
                at = next;
            }
        }
    }
}

} // namespace

namespace {

// The same surroundings as the launcher list's tests, for a user language folder.
using LauncherWithUserLanguage = LauncherLanguages;

// Just en and sp have tables, so the other built-in languages must not appear under a borrowed
// English name.
TEST_F(LauncherWithUserLanguage, BuiltInLanguagesWithoutTablesAreNotOfferedAsEnglish)
{
    Write("define/en/launcher.txt", "<LAUNCHER_LANGUAGE_NAME>\nEnglish\n<LAUNCHER_PLAY_BUTTON>\nPlay\n");
    Write("define/sp/launcher.txt", "<LAUNCHER_LANGUAGE_NAME>\nEspa\xC3\xB1ol\n");
    // This table has a name but no play button, so the "Play" expected below can come only from
    // the English fill.
    Write("language/mine/define/launcher.txt", "<LAUNCHER_LANGUAGE_NAME>\nMine\n");
    Write("language/mine/font/readme.txt", "fonts\n");
    SetLanguage(LANGUAGE_USER);
    Text_BuildLauncherLanguages();
    std::vector<std::string> names;
    for (const SLauncherLanguage& l : Text_GetLauncherLanguages())
        names.push_back(l.displayName);
    EXPECT_EQ((std::vector<std::string>{"English", "Espa\xC3\xB1ol", "Mine"}), names);
    // The built-in tables stay as their files give them; the user language is filled.
    EXPECT_EQ("", Text_GetById(Text_GetLauncherLanguages()[1].texts, LAUNCHER_PLAY_BUTTON));
    EXPECT_EQ("Play", Text_GetById(Text_GetLauncherLanguages()[2].texts, LAUNCHER_PLAY_BUTTON));
}

} // namespace
