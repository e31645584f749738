// The program itself, run again and again from one program folder: the inventory's first list is
// logged at every start and holds what the store holds; a quantity edited by hand in the store is
// set aside at the next start; with --steam=off there is no inventory and the store is untouched.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/steam/service_core.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the copy in <dir>/game until the first scene, then ends it; the run's log.
std::string RunOnce(const std::string& dir, const std::vector<std::string>& args, const std::string& expected)
{
    SGameRun run;
    std::vector<std::string> all{"--video=null", "--audio=null"};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_TRUE(StartGame(run, dir, "game", all));
    const bool seen = testsupport::WaitForFileText(run.logFile, expected, 20000);
    testsupport::WaitForFileText(run.logFile, "Start-up done", 20000);
    run.process.Signal(SIGTERM);
    EXPECT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    std::string log = testsupport::ReadTextFile(run.logFile);
    std::filesystem::remove(run.logFile);
    EXPECT_TRUE(seen) << expected << "\n" << log;
    return log;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The service operator's grant to the copy's own player, on its store while the copy is stopped.
void GrantToThePlayer(const std::string& store, int32_t definition, uint16_t quantity)
{
    CSteamServiceCore core;
    SSteamCoreConfig config;
    config.databasePath = store;
    ASSERT_TRUE(core.Start(config));
    const SteamId player = core.LocalUser();
    ASSERT_NE(core.SignIn(player, "Player"), nullptr);
    ASSERT_TRUE(core.Grant(player, definition, quantity));
}

TEST(InventoryRun, TheStacksOfOneRunAreListedAtTheNextAndAnEditIsSetAside)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string store = dir + "/game/services.db";
    RunOnce(dir, {}, "Inventory: refreshed, 0 stacks, loaded");
    GrantToThePlayer(store, 10000, 3);
    RunOnce(dir, {}, "Inventory: refreshed, 1 stacks, loaded");
    RunOnce(dir, {}, "Inventory: refreshed, 1 stacks, loaded");

    // Switched off: no inventory, and neither the store nor the save is written.
    const std::string storeBefore = ReadBytes(store);
    const std::string saveBefore = ReadBytes(dir + "/game/user.dat");
    std::string log = RunOnce(dir, {"--steam=off"}, "Start-up done, first scene 0");
    EXPECT_EQ(log.find("Inventory: refreshed"), std::string::npos) << log;
    EXPECT_EQ(ReadBytes(store), storeBefore);
    EXPECT_EQ(ReadBytes(dir + "/game/user.dat"), saveBefore);

    // A quantity edited by hand, as with the sqlite3 shell.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE items SET quantity = 500", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    log = RunOnce(dir, {}, "Inventory: refreshed, 0 stacks, loaded");
    EXPECT_NE(log.find("does not match its seal"), std::string::npos) << log;
}

} // namespace
