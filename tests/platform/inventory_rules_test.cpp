// What the embedded core alone decides of the inventory: a clock set back does not run the
// services' time backwards, and a changed schema file turns the inventory off. The rules every
// backend applies (recipes, daily grants, the drop, the store's seal, failed writes, seeded
// draws) are in the conformance suite.
#include <gtest/gtest.h>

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
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};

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
