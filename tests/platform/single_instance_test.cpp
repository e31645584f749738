/*
 * Checks that a named lock has one holder at a time and that its file name cannot lead out of its
 * folder. The fixture points XDG_RUNTIME_DIR at a scratch folder for each test and puts the old
 * value back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/win32/single_instance.h"
#include "tests/support/test_paths.h"

namespace {

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // Copied at once, because setenv may invalidate the pointer getenv returned. hadValue
        // keeps an unset variable apart from an empty one.
        saved = old ? old : "";
        hadValue = old != nullptr;
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadValue)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    std::string dir, saved;
    bool hadValue = false;
};

} // namespace

TEST_F(SingleInstance, OneHolderAtATimeUntilReleased)
{
    int first = Win32_AcquireSingleInstanceLock("Vesk");
    ASSERT_GE(first, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/Vesk.lock"));
    // The lock holds even against the same process; a different name is independent of it.
    EXPECT_EQ(Win32_AcquireSingleInstanceLock("Vesk"), -1);
    int other = Win32_AcquireSingleInstanceLock("Other");
    EXPECT_GE(other, 0);
    Win32_ReleaseSingleInstanceLock(first);
    int again = Win32_AcquireSingleInstanceLock("Vesk");
    EXPECT_GE(again, 0);
    Win32_ReleaseSingleInstanceLock(again);
    Win32_ReleaseSingleInstanceLock(other);
}

TEST_F(SingleInstance, LockFileNamesStayInsideTheirFolder)
{
    EXPECT_EQ(Win32_SingleInstanceLockPath("Vesk"), dir + "/Vesk.lock");
    // Each slash and the newline become an underscore, and a name of dots alone gets one in front.
    EXPECT_EQ(Win32_SingleInstanceLockPath("../a/b\n"), dir + "/.._a_b_.lock");
    EXPECT_EQ(Win32_SingleInstanceLockPath(".."), dir + "/_...lock");
    unsetenv("XDG_RUNTIME_DIR");
    std::string tmp = Win32_SingleInstanceLockPath("Vesk");
    EXPECT_EQ(tmp.rfind("/tmp/Vesk-", 0), 0u) << tmp;
}
