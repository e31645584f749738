// The README is what a new player reads first: its list of the program's options is the one
// `vesk --help` prints, and every file it links to is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string Readme()
{
    return testsupport::ReadTextFile(testsupport::SourceDir() + "/README.md");
}

// The text of the section with this heading, up to the next heading of its level or above.
std::string Section(const std::string& text, const std::string& heading)
{
    const size_t at = text.find("\n" + heading + "\n");
    if (at == std::string::npos)
        return "";
    const size_t start = at + heading.size() + 2;
    const size_t end = text.find("\n## ", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Every long option named in the text (--name, without its value).
std::set<std::string> OptionNames(const std::string& text)
{
    std::set<std::string> names;
    const std::regex option("(^|[^a-z0-9-])(--[a-z][a-z0-9-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2]);
    return names;
}

} // namespace

TEST(Readme, ListsTheOptionsThatHelpPrints)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::ChildProcess help;
    ASSERT_TRUE(help.Start(testsupport::GameDir() + "/vesk", {"--help"}, {}, dir, dir + "/help.stderr",
                           dir + "/help.stdout"));
    ASSERT_TRUE(help.Wait(10000));
    ASSERT_EQ(help.ExitCode(), 0);
    const std::set<std::string> printed = OptionNames(testsupport::ReadTextFile(dir + "/help.stdout"));
    ASSERT_GT(printed.size(), 5u);

    const std::string options = Section(Readme(), "## The program's options");
    ASSERT_FALSE(options.empty()) << "README.md has no section \"The program's options\"";
    const std::set<std::string> listed = OptionNames(options);
    for (const std::string& name : printed)
        EXPECT_TRUE(listed.count(name)) << name << " is in vesk --help, not in README.md";
    for (const std::string& name : listed)
        EXPECT_TRUE(printed.count(name)) << name << " is in README.md, not in vesk --help";
}

// Links and pictures of the form [text](target), relative to the README, outside addresses.
TEST(Readme, LinksPointAtFilesThatExist)
{
    const std::string text = Readme();
    ASSERT_FALSE(text.empty());
    const std::regex link("\\]\\(([^)\\s]+)\\)");
    int links = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1];
        if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0)
            continue;
        target = target.substr(0, target.find('#'));
        if (target.empty())
            continue;
        ++links;
        EXPECT_TRUE(fs::exists(fs::path(testsupport::SourceDir()) / target)) << target;
    }
    EXPECT_GT(links, 5);
}
