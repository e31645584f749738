/*
 * Gives tests their folders, taken from paths fixed at build time, along with the golden-update
 * switch and the running test's name.
 */
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string BuildDir() { return VESK_BUILD_DIR; }
std::string SourceDir() { return VESK_SOURCE_DIR; }
std::string GameDir() { return VESK_GAME_DIR; }
std::string TestDataDir() { return std::string(VESK_BUILD_DIR) + "/testdata"; }
std::string FixtureDir() { return std::string(VESK_SOURCE_DIR) + "/tests/data"; }

std::string ScratchDir(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(VESK_BUILD_DIR) / "scratch" / name;
    // Emptying the folder first keeps an earlier run's files out, but a second call with the same
    // name also wipes what the first caller wrote.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

bool UpdateGoldens()
{
    const char* v = std::getenv("VESK_UPDATE_GOLDENS");
    // Unset, empty and "0" mean no; any other value, even "false", means yes.
    return v && *v && std::string(v) != "0";
}

std::string CurrentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return "unknown";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names; "All/Suite.Case/0" becomes
    // "All_Suite.Case_0", which can serve as a single file name.
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

} // namespace testsupport
