/*
 * Drives CSteamInventory against scripted services and checks which requests go out, how the
 * answers change the list and who hears of them. A test pushes its answers to the script, makes
 * the request and then calls RunCallbacks; the answer has to be scripted first, because it is
 * taken at the moment of the request. Callbacks made by Note append to a list, so a test can tell
 * a reply within the call from one that came with the notifications. The merge queue is global, so
 * the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/inventory/steam_inventory.h"
#include "tests/shop/inventory/scripted_services.h"

namespace {

// Keeps copies, since the callback gets its items by reference; of the handle only the request
// type is kept.
struct SHeard {
    int32_t result = 0;
    EInventoryRequestType type = InventoryRequestNone;
    std::vector<CInventoryItem> items;
};

class Inventory : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_InventoryMergeQueue.clear();
        inv.UseServices(&services);
        // Has to follow UseServices, and has to run again after a change of loggedOn for the
        // inventory to notice it.
        inv.UpdateAvailability();
        ASSERT_TRUE(inv.available);
    }

    // A callback that notes what it heard, in order.
    CInventoryCallback Note(std::vector<SHeard>* into = nullptr)
    {
        // The callback keeps this pointer, so a list passed in must live until the request has
        // been answered.
        std::vector<SHeard>* list = into ? into : &heard;
        return [list](int32_t r, CInventoryHandle h, const std::vector<CInventoryItem>& items) {
            list->push_back({r, h.requestType, items});
        };
    }
    // The listed stacks become these, through a refresh answered now.
    void List(std::vector<SSteamItem> stacks)
    {
        // Goes to the back of the script: the refresh gets this answer only if no earlier entry is
        // left over.
        services.script.push_back({1, std::move(stacks)});
        inv.RefreshItems();
        services.RunCallbacks();
    }
    std::vector<uint32_t> Quantities() const
    {
        std::vector<uint32_t> q;
        for (const CInventoryItem& i : inv.items)
            q.push_back(i.quantity);
        return q;
    }

    // Declared ahead of inv so that it is destroyed after it; inv works with a pointer to it.
    CScriptedServices services;
    CSteamInventory inv;
    std::vector<SHeard> heard;
};

TEST_F(Inventory, ConsumeTakesTheFirstStackThatHoldsEnoughOrFailsWithinTheCall)
{
    List({{1, 50, 2}, {2, 50, 2}});
    EXPECT_FALSE(inv.ConsumeItem(50, 3, Note())) << "four in all, but no stack holds three";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, 2);
    EXPECT_EQ(heard[0].type, InventoryRequestNone) << "an empty handle";
    EXPECT_EQ(services.CountCalls("consume"), 0);

    heard.clear();
    List({{1, 50, 2}, {2, 50, 5}});
    // The second stack is the first one with enough: 5 held less 3 taken leaves the 2 reported
    // here, and the first stack keeps its 2.
    services.script.push_back({1, {{2, 50, 2}}});
    EXPECT_TRUE(inv.ConsumeItem(50, 3, Note()));
    EXPECT_TRUE(heard.empty()) << "the answer comes with the notifications";
    ASSERT_EQ(services.calls.back().instances, std::vector<uint64_t>{2});
    services.RunCallbacks();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, 1);
    EXPECT_EQ(heard[0].type, InventoryRequestConsume);
    EXPECT_EQ(Quantities(), (std::vector<uint32_t>{2, 2}));
    EXPECT_TRUE(inv.requests.empty());
    EXPECT_EQ(services.destroyed.size(), 3u) << "two refreshes and the consume released";
}

TEST_F(Inventory, ExchangeTakesFromTheStacksInOrderAndListsTheNewStackLast)
{
    // Five are wanted from 3, 0 and 4: all 3 of the first, nothing from the empty one, and 2 of
    // the last, which leaves 2 there.
    List({{1, 10000, 3}, {2, 10000, 0}, {3, 10000, 4}});
    services.script.push_back({1, {{1, 10000, 0}, {3, 10000, 2}, {9, 13011, 1}}});
    inv.ExchangeItems(10000, 5, 13011, 1, Note());
    const CScriptedServices::SCall& call = services.calls.back();
    EXPECT_EQ(call.instances, (std::vector<uint64_t>{1, 3}));
    EXPECT_EQ(call.quantities, (std::vector<uint32_t>{3, 2}));
    services.RunCallbacks();
    // Stacks 1 and 2 stay listed at zero; the new stack 9 is appended at the end.
    EXPECT_EQ(Quantities(), (std::vector<uint32_t>{0, 0, 2, 1}));
    EXPECT_EQ(inv.items.back().definition, 13011);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].items.size(), 3u) << "the callback hears the result's items";

    heard.clear();
    inv.ExchangeItems(10000, 5, 13011, 1, Note());
    ASSERT_EQ(heard.size(), 1u) << "two left: refused within the call";
    EXPECT_EQ(heard[0].result, 2);
}

TEST_F(Inventory, ARefreshHidesHighDefinitionsAndCallsItsListenersInNameOrder)
{
    std::vector<std::string> order;
    // A result other than 1 adds "!" to the name, so a listener called with a failure would also
    // break the comparison of the order.
    const auto named = [&order](const char* name) {
        return [&order, name](int32_t r, CInventoryHandle, const std::vector<CInventoryItem>&) {
            order.push_back(std::string(name) + (r == 1 ? "" : "!"));
        };
    };
    inv.AddRefreshListener("pets_refresh", named("pets"));
    inv.AddRefreshListener("arcade_refresh", named("arcade"));
    inv.AddRefreshListener("arcade_refresh", named("second")); // the first one stays
    bool loadedInCallback = true;
    // This is the one scripted entry. The consume that the inventory sends for the hidden stack
    // finds the script empty and gets the default answer.
    services.script.push_back({1, {{1, 7, 1}, {2, 900000, 4}, {3, 8, 2}}});
    inv.RefreshItems([&](int32_t, CInventoryHandle, const std::vector<CInventoryItem>&) {
        order.push_back("request");
        loadedInCallback = inv.loaded;
    });
    services.RunCallbacks();
    // The request's own callback comes first, then the listeners by name, although pets was added
    // before arcade.
    EXPECT_EQ(order, (std::vector<std::string>{"request", "arcade", "pets"}));
    EXPECT_FALSE(loadedInCallback) << "loaded follows the callbacks";
    EXPECT_TRUE(inv.loaded);
    ASSERT_EQ(inv.items.size(), 2u);
    EXPECT_EQ(inv.GetItemCount(900000), 0u);
    // The inventory itself asks to use up the whole stack of 4 with the high definition, and the
    // call goes out while the refresh is being answered.
    ASSERT_EQ(services.CountCalls("consume"), 1);
    EXPECT_EQ(services.calls.back().instances, std::vector<uint64_t>{2});
    EXPECT_EQ(services.calls.back().quantities, std::vector<uint32_t>{4});

    // Neither a failed refresh nor another request's answer reaches the listeners.
    order.clear();
    services.script.push_back({2, {}});
    inv.RefreshItems();
    services.RunCallbacks();
    services.script.push_back({1, {{5, 9, 1}}});
    inv.AddPromoItem(9);
    services.RunCallbacks();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(inv.GetItemCount(9), 1u);
}

// Answers that cannot be trusted: each answers 2, and the list and `loaded` stay as they were.
TEST_F(Inventory, UnreadableEmptyOrOversizedAnswersFail)
{
    struct Case {
        const char* what;
        EInventoryRequestType type;
        SScriptedAnswer answer;
    };
    // One item above the limit, the smallest size that has to be refused.
    std::vector<SSteamItem> huge(kMaxInventoryResultItems + 1, SSteamItem{7, 3, 1});
    // All four carry result 1, so the failure has to come from the content of the answer and not
    // from its code.
    const Case cases[] = {
        {"unreadable refresh", InventoryRequestRefreshAll, {1, {{1, 3, 1}}, false}},
        {"oversized refresh", InventoryRequestRefreshAll, {1, huge}},
        {"unreadable exchange", InventoryRequestExchange, {1, {{9, 13011, 1}}, false}},
        {"empty exchange", InventoryRequestExchange, {1, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inv.Reset();
        inv.available = true;
        heard.clear();
        services.script.clear();
        if (c.type == InventoryRequestRefreshAll) {
            services.script.push_back(c.answer);
            inv.RefreshItems(Note());
        } else {
            // The exchange needs its 3 items listed, or it would be refused within the call and
            // the bad answer would never be read.
            List({{4, 10000, 3}});
            services.script.push_back(c.answer);
            inv.ExchangeItems(10000, 3, 13011, 1, Note());
        }
        // Taken after the request and before its answer, so the comparison shows the effect of the
        // answer alone.
        const bool wasLoaded = inv.loaded;
        const std::vector<uint32_t> before = Quantities();
        services.RunCallbacks();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].result, 2);
        EXPECT_TRUE(heard[0].items.empty());
        EXPECT_EQ(inv.loaded, wasLoaded);
        EXPECT_EQ(Quantities(), before);
        EXPECT_TRUE(inv.requests.empty());
    }
}

TEST_F(Inventory, MergesRunNewestFirstEndInOneRefreshAndAreQueuedOnce)
{
    // Three stacks of one definition give two jobs: 2 into 1 and 3 into 1.
    List({{1, 5, 1}, {2, 5, 1}, {3, 5, 1}});
    inv.QueueStackMerges(5, Note());
    inv.QueueStackMerges(5, Note());
    ASSERT_EQ(g_InventoryMergeQueue.size(), 2u) << "asking again adds nothing";
    // Sends nothing yet: the first transfer goes out when the next refresh is answered.
    inv.ConsolidateCurrencyStacks();
    ASSERT_TRUE(inv.mergeRequested);

    services.script.push_back({1, {{1, 5, 1}, {2, 5, 1}, {3, 5, 1}}}); // the refresh that starts them
    services.script.push_back({2, {}});                                // C into A fails
    inv.RefreshItems();
    services.RunCallbacks();
    ASSERT_EQ(services.calls.back().what, std::string("transfer"));
    EXPECT_EQ(services.calls.back().instances, (std::vector<uint64_t>{3, 1}));
    EXPECT_TRUE(inv.IsMerging());

    // While the transfer waits with a job left, a refresh is refused; its callback hears 2.
    std::vector<SHeard> refused;
    // Uses its own list, so heard still counts nothing but the jobs' callback. Being refused
    // within the call, it takes no scripted answer.
    inv.RefreshItems(Note(&refused));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].result, 2);

    services.RunCallbacks(); // the failed transfer still advances
    EXPECT_EQ(services.calls.back().instances, (std::vector<uint64_t>{2, 1}));
    // The second transfer was sent during the RunCallbacks above, when the script was empty, and
    // so already holds the default OK. This entry therefore goes to the closing refresh, which is
    // sent while that OK is handled; 1 + 1 + 1 gives the 3 listed.
    services.script.push_back({1, {{1, 5, 3}}}); // B into A answers; then the closing refresh
    services.RunCallbacks();
    EXPECT_EQ(services.calls.back().what, std::string("all")) << "one refresh closes the chain";
    EXPECT_FALSE(inv.IsMerging());
    services.RunCallbacks();
    ASSERT_EQ(heard.size(), 1u) << "the jobs' callback reaches the closing refresh";
    EXPECT_EQ(heard[0].type, InventoryRequestRefreshAll);
    EXPECT_EQ(Quantities(), std::vector<uint32_t>{3});
    EXPECT_EQ(services.CountCalls("transfer"), 2);
}

TEST_F(Inventory, WithoutTheServicesNothingIsSentAndEveryRequestAnswersAtOnce)
{
    services.loggedOn = false;
    inv.UpdateAvailability();
    ASSERT_FALSE(inv.available);
    EXPECT_EQ(inv.AddPromoItem(930006, Note()), 0);
    EXPECT_EQ(inv.TriggerItemDrop(913017, Note()), 0);
    inv.ExchangeItems(10000, 3, 13011, 1, Note());
    inv.RefreshItems(Note());
    EXPECT_FALSE(inv.ConsumeItem(10000, 1, Note()));
    // A CInventoryItem is written as definition, quantity, instance, whereas an SSteamItem starts
    // with the instance.
    inv.ConsumeStack({10000, 1, 4}, Note());
    // One answer for each of the six calls above, without any RunCallbacks.
    EXPECT_EQ(heard.size(), 6u);
    for (const SHeard& h : heard)
        EXPECT_EQ(h.result, 2);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_FALSE(inv.HasItem(10000));

    // A call the services refuse is answered the same way, and nothing is recorded.
    services.loggedOn = true;
    inv.UpdateAvailability();
    heard.clear();
    // The last true is callFails: the call reaches the services, which return no handle.
    services.script.push_back({1, {}, true, true, true});
    EXPECT_EQ(inv.AddPromoItem(930006, Note()), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, 2);
    EXPECT_TRUE(inv.requests.empty());
}

TEST_F(Inventory, AStrangersResultIsListedButCallsNobody)
{
    inv.AddRefreshListener("pets_refresh", Note());
    // Handle 77 belongs to no request of this inventory, so it has no callback to call and must
    // not release the result.
    services.Announce(77, {{40, 10001, 5}, {41, 10001, 0}});
    services.RunCallbacks();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(inv.GetItemCount(10001), 5u);
    // A refresh does keep empty stacks in the list; another answer adds no new stack with quantity
    // 0.
    EXPECT_EQ(inv.GetStackCount(10001), 1) << "an empty stack of an answer is not listed";
    EXPECT_TRUE(services.destroyed.empty()) << "its owner releases it";
}

TEST_F(Inventory, QuantitiesStopAtZeroAndAnUnansweredRequestFailsAfterItsTime)
{
    List({{1, 50, 2}});
    services.script.push_back({1, {{1, 50, 0}}});
    inv.ConsumeStack({50, 5, 1}, Note()); // more than listed: the services decide
    services.RunCallbacks();
    EXPECT_EQ(Quantities(), std::vector<uint32_t>{0}) << "no wrap-around";

    heard.clear();
    List({{1, 50, 2}});
    services.script.push_back({1, {}, true, false}); // never answers
    EXPECT_TRUE(inv.ConsumeItem(50, 1, Note()));
    // One second short of the limit nothing may happen; at exactly the limit the request fails.
    // ExpireRequests calls the callback itself, so no RunCallbacks is needed.
    services.now += kInventoryRequestTimeoutSeconds - 1;
    inv.ExpireRequests();
    EXPECT_TRUE(heard.empty());
    services.now += 1;
    inv.ExpireRequests();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, 2);
    EXPECT_EQ(heard[0].type, InventoryRequestConsume);
    EXPECT_TRUE(inv.requests.empty());
    EXPECT_EQ(Quantities(), std::vector<uint32_t>{2}) << "a failure changes nothing";
}

} // namespace
