// The inventory's daily grant as a player meets it: the built program under Xvfb with the embedded
// services and a save. The first visit of the main menu grants the day's arcade tokens; the next
// run lists the same stacks at its start and is granted nothing more that day, and the run after
// it lists them again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/shell_run/display/road_run.h"

namespace {

constexpr const char* kTokenGrant = "Inventory: promotion 12010 granted ";

class InventoryDailyGrant : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        road::MakeSavedFolder(dir, "daily", slot);
    }
    void TearDown() override { Stop(); }
    // One run up to the main menu and the answer to its token request; the run's log.
    std::string RunToMainMenu()
    {
        started = true;
        road::StartInWindow(run, driver, dir, "daily", {"--audio=null"});
        EXPECT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
        EXPECT_TRUE(driver.WaitForLog(kTokenGrant, 1)) << Log();
        const std::string log = Log();
        Stop();
        return log;
    }
    void Stop()
    {
        if (started)
            road::StopRun(run);
        started = false;
    }
    std::string Log() const { return testsupport::ReadTextFile(driver.log); }
    // The stacks of the store, as "definition x quantity" lines in a fixed order.
    std::string StoredStacks() const
    {
        std::string out;
        sqlite3* db = nullptr;
        if (sqlite3_open((dir + "/daily/services.db").c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return "(no store)";
        }
        sqlite3_exec(
            db, "SELECT definition, quantity FROM items WHERE quantity > 0 ORDER BY definition, quantity",
            [](void* to, int, char** values, char**) {
                *static_cast<std::string*>(to) += std::string(values[0]) + " x " + values[1] + "\n";
                return 0;
            },
            &out, nullptr);
        sqlite3_close(db);
        return out;
    }
    // The stack count of the run's first full refresh.
    static std::string FirstRefresh(const std::string& log)
    {
        const size_t at = log.find("Inventory: refreshed, ");
        return at == std::string::npos ? "(none)" : log.substr(at, log.find('\n', at) - at);
    }
    std::string dir;
    SGameRun run;
    bool started = false;
    road::CRoadDriver driver;
};

TEST_F(InventoryDailyGrant, TheTokensComeOnceADayAndTheSameStacksAreListedAtEachStart)
{
    std::string log = RunToMainMenu();
    EXPECT_EQ(FirstRefresh(log), "Inventory: refreshed, 0 stacks, loaded") << log;
    EXPECT_EQ(log.find(std::string(kTokenGrant) + "0 stacks"), std::string::npos) << log;
    const std::string granted = StoredStacks();
    ASSERT_NE(granted.find("10000 x "), std::string::npos) << granted;

    log = RunToMainMenu();
    const std::string listed = FirstRefresh(log);
    EXPECT_NE(listed, "Inventory: refreshed, 0 stacks, loaded") << log;
    EXPECT_NE(log.find(std::string(kTokenGrant) + "0 stacks"), std::string::npos) << log;
    EXPECT_EQ(StoredStacks(), granted);

    log = RunToMainMenu();
    EXPECT_EQ(FirstRefresh(log), listed) << log;
    EXPECT_EQ(StoredStacks(), granted);
}

} // namespace
