// The shop's logic headless: the unit and card tables, a new save in slot 0 written to a scratch
// folder, an empty catalogue, the inventory and the crate rolls' script cleared, and the
// platform services switched off unless a test starts them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "shell/base/user_folder.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shop/crate_prize_rolls.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_purchase_grants.h"
#include "shop/inventory/steam_inventory.h"
#include "tests/support/test_paths.h"
#include "tests/shop/inventory/scripted_services.h"
#include "tests/support/test_steam.h"

namespace shoptest {

class ShopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
    }
    void SetUp() override
    {
        m_SavedDir = std::filesystem::current_path();
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveFolder.clear();
        ResetShop();
    }
    // A new save in slot 0, an empty catalogue, the inventory and the rolls' script cleared.
    static void ResetShop()
    {
        g_SaveData = SSaveData();
        const uint8_t name[10] = {1, 2, 3, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50};
        Game_StartNewSave(0, 100, name);
        g_ShopItems.clear();
        g_ShopPlayerLevel = 0;
        g_ShopSelectedIndex = -1;
        g_ShopState = SHOP_STATE_BROWSING;
        g_ShopHelpLine = -1;
        Shop_GetSteamInventory().UseServices(nullptr);
        Shop_GetSteamInventory().Reset();
        Shop_SetCrateRandomScript({});
        std::srand(7);
    }
    void TearDown() override
    {
        Shop_SetCrateRandomScript({});
        testsupport::StopTestSteam();
        g_ShopItems.clear();
        std::filesystem::current_path(m_SavedDir);
    }
    // The inventory answered by scripted services, listing these stacks.
    static void ListStacks(CScriptedServices& services, std::vector<SSteamItem> stacks)
    {
        CSteamInventory& inventory = Shop_GetSteamInventory();
        inventory.UseServices(&services);
        inventory.UpdateAvailability();
        services.script.push_back({1, std::move(stacks)});
        inventory.RefreshItems();
        services.RunCallbacks();
        services.calls.clear();
    }
    // The record of an id, made from a fresh stock entry.
    static SShopItem Make(int32_t id, int32_t countdown = 0, int32_t stock = 0)
    {
        SShopItem item;
        Shop_MakeItem(item, {id, countdown, stock});
        return item;
    }

private:
    std::filesystem::path m_SavedDir;
};

} // namespace shoptest
