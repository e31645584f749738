// A pet bought in the shop by clicks, as a process: the built program with the embedded services,
// whose store this test gives definition 8000 through the services' core (no option of the game
// grants it), and a save of 25000 stars. Shop, the Pets tile, the first pet and OK send the
// request, the wait box stands until the services answer, and help line 35 says the pet came.
// After a restart the store holds the pet (8001), the save 0 stars, and the shop refuses the pet
// as held (help line 14). Without the services (`--steam=off`) the pets' tab lists no pet (the
// catalogue offers pets only from a loaded inventory), so nothing can be bought or sent. Frames go to build/frames/ShopPetRoad.*.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/steam/service_core.h"
#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/shell_run/display/shop_page_cells.h"
#include "tests/support/frame_capture.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720: the main menu's Shop item and the confirmation's OK (cx - 120, cy + 180).
constexpr int kShopItemX = 490, kShopItemY = 331;
constexpr int kOkX = 640 - 120, kOkY = 360 + 180;
constexpr int kPetsTile = 809, kFirstPet = 5301;

using road::LastPageCell;
using road::SRect;

class ShopPetRoad : public road::CRoadTest {
protected:
    ShopPetRoad() : road::CRoadTest("ShopPetRoad") {}
    void SetUp() override
    {
        road::CRoadTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::SFixtureSlot slot;
        slot.unit = 100;
        slot.stars = 25000;
        road::MakeSavedFolder(dir, "pets", slot);
    }
    void Start(const std::vector<std::string>& args) { StartCopy("pets", args); }
    // The store's user, signed in for a moment: the services grant it one item of `definition`.
    bool GrantInStore(int32_t definition) const
    {
        CSteamServiceCore core;
        SSteamCoreConfig config;
        config.databasePath = dir + "/pets/services.db";
        if (!core.Start(config))
            return false;
        const SteamId user = core.LocalUser();
        if (!core.SignIn(user, "Anna"))
            return false;
        const bool granted = core.Grant(user, definition, 1);
        core.SignOut(user);
        return granted;
    }
    int StoredCount(int32_t definition) const
    {
        int count = 0;
        sqlite3* db = nullptr;
        if (sqlite3_open((dir + "/pets/services.db").c_str(), &db) == SQLITE_OK) {
            const std::string sql =
                "SELECT COALESCE(SUM(quantity), 0) FROM items WHERE definition = " + std::to_string(definition);
            sqlite3_exec(
                db, sql.c_str(),
                [](void* to, int, char** values, char**) {
                    *static_cast<int*>(to) = values[0] ? std::atoi(values[0]) : 0;
                    return 0;
                },
                &count, nullptr);
        }
        sqlite3_close(db);
        return count;
    }
    // From the splash to the main menu, then Shop and its Pets tile.
    void OpenThePets(bool services)
    {
        ASSERT_TRUE(driver.ClickUntilLog(150, 600, "Main menu: shown\n", 1)) << Log();
        if (services) {
            ASSERT_TRUE(driver.WaitForLog("Inventory: refreshed, ")) << Log();
        }
        ASSERT_TRUE(driver.ClickUntilMoreLog(kShopItemX, kShopItemY, "Shop: state 50 -> 100.\n")) << Log();
        ClickCell(kPetsTile, services ? "Shop page 1 cells:" : "Shop page: none, the list is empty.\n");
    }
    void ClickCell(int id, const std::string& after)
    {
        const SRect cell = LastPageCell(Log(), id);
        ASSERT_FALSE(cell.Empty()) << id << "\n" << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2, after))
            << id << "\n" << Log();
    }
    int SavedStars() const
    {
        SSaveFileSlots saved;
        const std::string folder = g_SaveFolder;
        g_SaveFolder = dir + "/pets";
        g_SaveData = SSaveData();
        const bool read = Game_ReadSaveFile(saved);
        g_SaveFolder = folder;
        g_SaveData = SSaveData();
        return read ? saved.slots[0].header.Stars() : -1;
    }
};

TEST_F(ShopPetRoad, APetComesAfterTheWaitAndStaysThePlayers)
{
    ASSERT_TRUE(GrantInStore(8000));
    ASSERT_NO_FATAL_FAILURE(Start({"--audio=null"}));
    ASSERT_NO_FATAL_FAILURE(OpenThePets(true));
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstPet, "Shop: state 100 -> 150.\n"));
    Capture("confirm");
    ASSERT_TRUE(driver.ClickUntilMoreLog(kOkX, kOkY, "Shop: state 150 -> 400.\n")) << Log();
    ASSERT_TRUE(driver.WaitForLog("Shop: help line 35.\n")) << Log();
    const std::string log = Log();
    EXPECT_EQ(1u, road::Count(log, "Inventory: promotion 8001 granted 1 stacks\n")) << log;
    EXPECT_EQ(1u, road::Count(log, "Shop: state 400 -> 150.\n")) << "the wait ends in the grant\n" << log;
    EXPECT_EQ(1u, road::Count(log, "Shop: bought item 5301 for 25000 in currency 0; 0 stars and 0 vorns left.\n"))
        << log;
    Capture("arrived");
    Stop();
    EXPECT_EQ(StoredCount(8001), 1);
    EXPECT_EQ(SavedStars(), 0);

    // After a restart the pet is held: the shop sends nothing and says so.
    ASSERT_NO_FATAL_FAILURE(Start({"--audio=null"}));
    ASSERT_NO_FATAL_FAILURE(OpenThePets(true));
    ASSERT_NO_FATAL_FAILURE(ClickCell(kFirstPet, "Shop: help line 14.\n"));
    EXPECT_EQ(0u, road::Count(Log(), "Shop: state 150 -> 400.\n")) << Log();
    Stop();
    EXPECT_EQ(StoredCount(8001), 1);
}

TEST_F(ShopPetRoad, WithoutTheServicesAPetIsNotForSale)
{
    // A first run with the services puts the pets in the save's stock list.
    ASSERT_TRUE(GrantInStore(8000));
    ASSERT_NO_FATAL_FAILURE(Start({"--audio=null"}));
    ASSERT_NO_FATAL_FAILURE(OpenThePets(true));
    ASSERT_FALSE(LastPageCell(Log(), kFirstPet).Empty()) << Log();
    Stop();

    // Without the services the pets' tab lists no pet: there is nothing to buy or send.
    ASSERT_NO_FATAL_FAILURE(Start({"--audio=null", "--steam=off"}));
    ASSERT_NO_FATAL_FAILURE(OpenThePets(false));
    Capture("offline");
    const std::string log = Log();
    EXPECT_EQ(0u, road::Count(log.substr(log.rfind("Shop: state 50 -> 100.")), " 5301=(")) << log;
    EXPECT_EQ(0u, road::Count(log, "Shop: state 100 -> 150.\n")) << log;
    Stop();
    EXPECT_EQ(SavedStars(), 25000);
}

} // namespace
