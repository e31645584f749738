// The inventory's own rules on the embedded core: recipes met exactly or nothing changes, the
// daily grants by the clock, the drop once, the store's seal catching a hand edit, a failed write
// changing nothing, seeded draws that repeat with the schema's odds, and a changed schema file
// turning the inventory off.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/steam/item_schema.h"
#include "platform/steam/service_core.h"
#include "tests/support/test_paths.h"

namespace {

struct SRun {
    CSteamServiceCore core;
    ISteamServices* user = nullptr;
    SteamId id = Steam_MakeUserId(7);
    std::vector<std::string> log;
    uint64_t clock = 1000;
    uint32_t realTime = 1700000000;

    explicit SRun(const std::string& path, uint64_t seed = 1)
    {
        SSteamCoreConfig config;
        config.databasePath = path;
        config.clockMs = [this] { return clock; };
        config.realTime = [this] { return realTime; };
        config.log = [this](const std::string& line) { log.push_back(line); };
        config.seed = seed;
        if (core.Start(config))
            user = core.SignIn(id, "Seven");
    }
    // The answer of a request: its result code and items.
    std::pair<int32_t, std::vector<SSteamItem>> Answer(SteamItemResult handle)
    {
        int32_t result = 0;
        const int listener = user->Subscribe([&](const SSteamEvent& e) {
            if (const auto* r = std::get_if<SSteamInventoryResultReady>(&e); r && r->handle == handle)
                result = r->result;
        });
        user->RunCallbacks();
        user->Unsubscribe(listener);
        std::vector<SSteamItem> items;
        user->GetResultItems(handle, &items);
        user->DestroyResult(handle);
        return {result, items};
    }
    std::vector<SSteamItem> All() { return Answer(user->GetAllItems()).second; }
    std::vector<SSteamItem> Stacks(int32_t definition)
    {
        std::vector<SSteamItem> out;
        for (const SSteamItem& i : All())
            if (i.definition == definition)
                out.push_back(i);
        return out;
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST(InventoryRules, AnExchangeThatMeetsNoRecipeFailsAndChangesNothing)
{
    SRun run("");
    ASSERT_NE(run.user, nullptr);
    run.core.Grant(run.id, 10000, 2);
    run.core.Grant(run.id, 10000, 5);
    run.core.Grant(run.id, 1, 1);  // group 0
    run.core.Grant(run.id, 7, 1);  // group 1
    const std::vector<SSteamItem> tokens = run.Stacks(10000);
    const SSteamItem petA = run.Stacks(1).at(0), petB = run.Stacks(7).at(0);
    const std::vector<SSteamItem> before = run.All();
    struct Case {
        const char* what;
        std::vector<int32_t> make;
        std::vector<uint64_t> instances;
        std::vector<uint32_t> quantities;
    };
    const Case cases[] = {
        {"two tokens for a play", {13011}, {tokens[0].instanceId}, {2}},
        {"a stack named twice", {13011}, {tokens[1].instanceId, tokens[1].instanceId}, {2, 1}},
        {"two colour groups", {14000}, {petA.instanceId, petB.instanceId}, {1, 1}},
        {"more than a stack holds", {13011}, {tokens[0].instanceId}, {3}},
        {"two items made", {13011, 13011}, {tokens[1].instanceId}, {3}},
    };
    for (const Case& c : cases) {
        const auto [result, items] =
            run.Answer(run.user->ExchangeItems(c.make, std::vector<uint32_t>(c.make.size(), 1), c.instances, c.quantities));
        EXPECT_EQ(result, SteamResultFail) << c.what;
        EXPECT_TRUE(items.empty()) << c.what;
    }
    const std::vector<SSteamItem> after = run.All();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].quantity, before[i].quantity);
}

TEST(InventoryRules, DailyGrantsComeBackAfterADayAndTheDropOnce)
{
    SRun run("");
    ASSERT_NE(run.user, nullptr);
    for (int32_t promo : {930006, 12010}) {
        SCOPED_TRACE(promo);
        const uint32_t start = run.realTime;
        const auto first = run.Answer(run.user->AddPromoItem(promo)).second;
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].definition, promo == 930006 ? 15000 : 10000);
        EXPECT_EQ(first[0].quantity, promo == 930006 ? 1 : 3);
        run.realTime = start + 86399;
        EXPECT_TRUE(run.Answer(run.user->AddPromoItem(promo)).second.empty()) << "23:59:59 after the grant";
        run.realTime = start + 86400;
        EXPECT_EQ(run.Answer(run.user->AddPromoItem(promo)).second.size(), 1u) << "24:00:00 after it";
    }
    const auto drop = run.Answer(run.user->TriggerItemDrop(913017));
    EXPECT_EQ(drop.first, SteamResultOk);
    ASSERT_EQ(drop.second.size(), 1u);
    EXPECT_EQ(drop.second[0].definition, 8000);
    EXPECT_TRUE(run.Answer(run.user->TriggerItemDrop(913017)).second.empty());
}

// A clock set back does not run the services' time backwards, in this run or the next one.
TEST(InventoryRules, TheServerTimeNeverRunsBackwards)
{
    const std::string path = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/services.db";
    {
        SRun run(path);
        ASSERT_NE(run.user, nullptr);
        run.realTime = 1700090000;
        EXPECT_EQ(run.user->GetServerRealTime(), 1700090000u);
        run.realTime = 1700000000;
        EXPECT_EQ(run.user->GetServerRealTime(), 1700090000u);
        run.realTime = 1700090100;
        EXPECT_EQ(run.user->GetServerRealTime(), 1700090100u);
    }
    SRun again(path);
    ASSERT_NE(again.user, nullptr);
    again.realTime = 1700000000;
    EXPECT_EQ(again.user->GetServerRealTime(), 1700090100u);
}

TEST(InventoryRules, AnEditedRowIsSetAsideAndAFailedWriteChangesNothing)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string path = dir + "/services.db";
    {
        SRun run(path);
        ASSERT_NE(run.user, nullptr);
        ASSERT_TRUE(run.core.Grant(run.id, 10000, 3));
        run.user->RequestCurrentStats();
        run.user->RunCallbacks();
        run.user->SetStat("STAT_GAMES_PLAYED", 4);
        ASSERT_TRUE(run.user->StoreStats());
    }
    EXPECT_EQ(std::filesystem::status(path + ".key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        SRun run(path);
        EXPECT_EQ(run.Stacks(10000).at(0).quantity, 3) << "kept, and its seal holds";
        EXPECT_FALSE(run.Logged("set aside"));

        // Another connection holds the store: the exchange's write fails, nothing changes.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const uint64_t tokens = run.Stacks(10000).at(0).instanceId;
        const auto refused = run.Answer(run.user->ExchangeItems({13011}, {1}, {tokens}, {3}));
        EXPECT_EQ(refused.first, SteamResultFail);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_EQ(run.Stacks(10000).at(0).quantity, 3);

        // No stack grows past 65535.
        run.core.Grant(run.id, 10001, 65535);
        run.core.Grant(run.id, 10001, 1);
        const auto currency = run.Stacks(10001);
        ASSERT_EQ(currency.size(), 2u);
        EXPECT_EQ(run.Answer(run.user->TransferItemQuantity(currency[1].instanceId, 1, currency[0].instanceId)).first,
                  SteamResultFail);
    }
    // A quantity edited by hand.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE items SET quantity = 999 WHERE definition = 10000", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        SRun run(path);
        EXPECT_TRUE(run.All().empty());
        EXPECT_TRUE(run.Logged("does not match its seal")) << "the set-aside is logged";
        run.user->RequestCurrentStats();
        run.user->RunCallbacks();
        int32_t played = 0;
        ASSERT_TRUE(run.user->GetStat("STAT_GAMES_PLAYED", &played));
        EXPECT_EQ(played, 4) << "statistics are untouched";
        ASSERT_TRUE(run.core.Grant(run.id, 10000, 2));
    }
    SRun again(path);
    EXPECT_EQ(again.Stacks(10000).size(), 1u) << "the fresh inventory is sealed again";
    EXPECT_FALSE(again.Logged("does not match its seal"));
}

// 10 000 plays of one seed give the same prizes again, and the pets' share is the schema's 50 %.
TEST(InventoryRules, SeededPlaysRepeatWithTheSchemasOdds)
{
    auto play = [](uint64_t seed) {
        SRun run("", seed);
        std::vector<int32_t> prizes;
        for (int round = 0; round < 10; ++round) {
            run.core.Grant(run.id, 10000, 3000);
            const uint64_t tokens = run.Stacks(10000).at(0).instanceId;
            for (int i = 0; i < 1000; ++i) {
                const auto made = run.Answer(run.user->ExchangeItems({13011}, {1}, {tokens}, {3})).second;
                prizes.push_back(made.empty() ? 0 : made.back().definition);
            }
        }
        return prizes;
    };
    const std::vector<int32_t> a = play(42);
    EXPECT_EQ(a, play(42));
    ASSERT_EQ(a.size(), 10000u);
    int pets = 0;
    for (int32_t p : a)
        pets += p >= 1 && p <= 232;
    EXPECT_NEAR(pets / 10000.0, 0.5, 0.02);
}

TEST(InventoryRules, AChangedSchemaFileTurnsTheInventoryOff)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string original = Steam_ItemSchemaPath();
    std::string text;
    {
        std::ifstream in(original, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(text.empty()) << original;
    EXPECT_EQ(Steam_Sha256Hex(text), Steam_BuiltItemSchemaDigest());
    std::ofstream(dir + "/item_schema.txt", std::ios::binary) << text << "item 16000\n";
    Steam_SetItemSchemaPath(dir + "/item_schema.txt");
    {
        SRun run("");
        const auto all = run.Answer(run.user->GetAllItems());
        EXPECT_EQ(all.first, SteamResultFail);
        EXPECT_EQ(run.Answer(run.user->AddPromoItem(930006)).first, SteamResultFail);
        EXPECT_TRUE(run.Logged("inventory off"));
        EXPECT_FALSE(run.core.Grant(run.id, 10000, 1));
    }
    Steam_SetItemSchemaPath(original);
    SRun run("");
    EXPECT_EQ(run.Answer(run.user->GetAllItems()).first, SteamResultOk);
}

} // namespace
