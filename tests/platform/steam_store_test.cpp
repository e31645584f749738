// The embedded backend's store: kept across runs, a damaged file set aside and started afresh,
// outside text kept as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/steam/service_core.h"
#include "tests/support/test_paths.h"

namespace {

// One run of the service core over the store at the given path, signed in as user 5. Since the two
// callbacks capture this, the object has to stay where it was built. When Start fails, user stays
// null, so tests check it before calling Stat.
struct SRun {
    CSteamServiceCore core;
    ISteamServices* user = nullptr;
    std::vector<std::string> log;
    uint64_t clock = 1000;

    explicit SRun(const std::string& path)
    {
        SSteamCoreConfig config;
        config.databasePath = path;
        config.clockMs = [this] { return clock; };
        config.log = [this](const std::string& line) { log.push_back(line); };
        if (core.Start(config))
            user = core.SignIn(Steam_MakeUserId(5), "Five");
    }
    // Asks for the stats and runs the callbacks before reading, so the request can finish first.
    // The -1 is left in place when GetStat writes nothing, which keeps an unread statistic apart
    // from a stored 0.
    int32_t Stat(const std::string& name)
    {
        user->RequestCurrentStats();
        user->RunCallbacks();
        int32_t v = -1;
        user->GetStat(name, &v);
        return v;
    }
};

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SteamStore, ADamagedStoreIsSetAsideAndStartedAfresh)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string path = dir + "/services.db";
    {
        // The inner scope ends the first run before the file is read back and altered.
        SRun run(path);
        ASSERT_NE(run.user, nullptr);
        run.Stat("STAT_GAMES_PLAYED");
        run.user->SetStat("STAT_GAMES_PLAYED", 4);
        ASSERT_TRUE(run.user->StoreStats());
    }
    // The file's pages overwritten in the middle: a run after it neither crashes nor keeps it.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure there is enough file to damage: at 4097 bytes the loop below would change 571 of
    // them.
    ASSERT_GT(bytes.size(), 4096u);
    // The first 100 bytes stay as they were, so the file still begins like the store that was
    // written.
    for (size_t i = 100; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    WriteFile(path, bytes);
    {
        SRun run(path);
        ASSERT_NE(run.user, nullptr) << "a damaged store must not stop the services";
        EXPECT_EQ(run.core.SetAsideStore(), path + ".damaged");
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        ASSERT_FALSE(run.log.empty());
        EXPECT_NE(run.log.back().find("damaged"), std::string::npos) << run.log.back();
        // 0 rather than 4 shows that the old contents were not carried over, and rather than -1
        // that the new store answers.
        EXPECT_EQ(run.Stat("STAT_GAMES_PLAYED"), 0);
        run.user->SetStat("STAT_GAMES_PLAYED", 1);
        ASSERT_TRUE(run.user->StoreStats());
    }
    // A file that is no database at all goes the same way, the earlier copy kept.
    WriteFile(path, "this is not a database, but some text of about forty bytes");
    {
        SRun run(path);
        ASSERT_NE(run.user, nullptr);
        EXPECT_EQ(run.Stat("STAT_GAMES_PLAYED"), 0);
    }
    // The name ending in .damaged is already taken by the first copy, so the second one gets a
    // number.
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged.1"));
}

TEST(SteamStore, AStoreThatCannotBeMadeLeavesTheServicesOff)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    // The parent folders do not exist, so the store's file cannot be created.
    SRun run(dir + "/no/such/folder/services.db");
    EXPECT_FALSE(run.core.IsStarted());
    EXPECT_EQ(run.user, nullptr);
}

// Lobby data, persona names and statistic names from outside are stored and compared as text.
TEST(SteamStore, OutsideTextStaysText)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string path = dir + "/services.db";
    // The quote, bracket and semicolon would change an SQL statement if they were pasted into its
    // text.
    const std::string hostile = "x'); DROP TABLE stats; --";
    {
        SRun run(path);
        ASSERT_NE(run.user, nullptr);
        run.Stat("STAT_GAMES_PLAYED");
        run.user->SetStat("STAT_GAMES_PLAYED", 2);
        // A name that is no known statistic is refused, and the StoreStats after it still
        // succeeds.
        EXPECT_FALSE(run.user->SetStat(hostile, 1));
        ASSERT_TRUE(run.user->StoreStats());
        ISteamServices* other = run.core.SignIn(Steam_MakeUserId(6), hostile);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(run.user->GetPersonaNameOf(Steam_MakeUserId(6)), hostile);
    }
    SRun run(path);
    EXPECT_EQ(run.core.SetAsideStore(), "");
    // The value from the first run is still there, so the stats table outlived the odd name.
    EXPECT_EQ(run.Stat("STAT_GAMES_PLAYED"), 2);
    // User 6 is not signed in during this run, so the name can only come from the store.
    EXPECT_EQ(run.core.StoredPersona(Steam_MakeUserId(6)), hostile);
}

} // namespace
