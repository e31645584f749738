/*
 * Checks which folder is chosen for user files and that the settings are written to and read from
 * it. Both tests change process-wide state, so each holds a SavedEnvironment that puts the
 * environment back at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "shell/settings_file.h"
#include "shell/base/user_folder.h"
#include "tests/support/test_paths.h"

namespace {

// No value removes the variable, which is a different case from setting it to an empty string.
void SetOrUnset(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// The values are copied into strings because a later setenv may invalidate the pointers from
// getenv. The destructor also runs when an ASSERT leaves the test early.
struct SavedEnvironment {
    std::optional<std::string> home, data;
    SavedEnvironment()
    {
        if (const char* h = std::getenv("HOME"))
            home = h;
        if (const char* d = std::getenv("XDG_DATA_HOME"))
            data = d;
    }
    ~SavedEnvironment()
    {
        SetOrUnset("HOME", home);
        SetOrUnset("XDG_DATA_HOME", data);
        g_SaveFolder.clear();
    }
};

} // namespace

TEST(UserFolder, ProgramFolderWhenWritableElseTheDataFolder)
{
    SavedEnvironment saved;
    struct Case {
        bool writable;
        std::optional<std::string> data, home;
        const char* expected;
    } cases[] = {
        {true, "/data", "/home/p", ""},
        {false, "/data", "/home/p", "/data/vesk"},
        {false, std::nullopt, "/home/p", "/home/p/.local/share/vesk"},
        // A relative XDG_DATA_HOME is to be ignored.
        {false, "relative", "/home/p", "/home/p/.local/share/vesk"},
        {false, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.data);
        SetOrUnset("HOME", c.home);
        EXPECT_EQ(Game_ChooseUserFolder(c.writable), c.expected)
            << c.writable << " " << c.data.value_or("-") << " " << c.home.value_or("-");
    }
}

TEST(UserFolder, SettingsAreWrittenAndReadInTheUserFolder)
{
    SavedEnvironment saved;
    const std::string folder = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string cwd = std::filesystem::current_path();
    // From inside the scratch folder, a file wrongly written relative to the working directory
    // would show up as config.dat beside "user".
    ASSERT_EQ(chdir(folder.c_str()), 0);
    std::filesystem::create_directory("user");
    g_SaveFolder = folder + "/user";

    g_Settings = Game_DefaultSettings();
    g_Settings.musicVolume = 5;
    Game_SaveSettings();
    EXPECT_TRUE(std::filesystem::exists(folder + "/user/config.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/config.dat"));
    // The value in memory is changed to 9, so the 5 read back can only come from the file.
    g_Settings.musicVolume = 9;
    Game_LoadSettings();
    EXPECT_EQ(g_Settings.musicVolume, 5u);

    // SavedEnvironment does not cover the working directory, so it is restored here.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}
