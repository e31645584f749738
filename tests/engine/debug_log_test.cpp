#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "engine/debug_log.h"
#include "tests/support/test_paths.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override { dir = testsupport::ScratchDir(testsupport::CurrentTestName()); }
    void TearDown() override { g_LogFilePath.clear(); }
    std::string dir;
};

} // namespace

// Every entry gets a line of its own; one that ends with a space leaves its line for the next one
// (a resource's creation line, finished by its loader). Long entries are written whole.
TEST_F(DebugLog, EveryEntryEndsItsLineUnlessItEndsWithASpace)
{
    EXPECT_EQ(Eng_DebugLog("nothing is written without a path"), 0);
    g_LogFilePath = dir + "/engine.log";
    const std::string longText(3000, 'x');
    Eng_DebugLog("Using directory: %s.", "/game/data/define.pak");
    Eng_DebugLog("Using directory: %s.", "/game/language");
    Eng_DebugLog("\n==== Banner\n");
    Eng_DebugLog("? CreateTexture / ID [0x%08X] / ", 0x1234u);
    Eng_DebugLog("Loading texture %s.\n", "system/fade.dat");
    EXPECT_EQ(Eng_DebugLog("%s", longText.c_str()), 0);
    EXPECT_EQ(ReadAll(g_LogFilePath), "Using directory: /game/data/define.pak.\n"
                                      "Using directory: /game/language.\n"
                                      "\n==== Banner\n"
                                      "? CreateTexture / ID [0x00001234] / Loading texture "
                                      "system/fade.dat.\n" +
                                          longText + "\n");
}

// The file stays open between entries, yet a log that was removed or replaced, or a new path, is
// followed: each entry lands in the file the path names when it is written. A log renamed away is
// followed once the path's look-up is due.
TEST_F(DebugLog, FollowsARemovedFileAndANewPath)
{
    g_LogFilePath = dir + "/first.log";
    Eng_DebugLog("one");
    std::remove(g_LogFilePath.c_str());
    Eng_DebugLog("two");
    EXPECT_EQ(ReadAll(dir + "/first.log"), "two\n");
    std::ofstream(dir + "/other.log") << "other\n";
    std::rename((dir + "/other.log").c_str(), g_LogFilePath.c_str());
    Eng_DebugLog("two and a half");
    EXPECT_EQ(ReadAll(dir + "/first.log"), "other\ntwo and a half\n");
    std::rename(g_LogFilePath.c_str(), (dir + "/moved.log").c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(kDebugLogLookupMs + 50));
    Eng_DebugLog("two");
    EXPECT_EQ(ReadAll(dir + "/first.log"), "two\n");
    EXPECT_EQ(ReadAll(dir + "/moved.log"), "other\ntwo and a half\n");

    g_LogFilePath = dir + "/second.log";
    Eng_DebugLog("three");
    EXPECT_EQ(ReadAll(dir + "/first.log"), "two\n");
    EXPECT_EQ(ReadAll(dir + "/second.log"), "three\n");

    // A path that cannot be opened drops the entry.
    g_LogFilePath = dir + "/no/such/folder.log";
    EXPECT_EQ(Eng_DebugLog("four"), 0);
    g_LogFilePath = dir + "/second.log";
    Eng_DebugLog("five");
    EXPECT_EQ(ReadAll(dir + "/second.log"), "three\nfive\n");
}
