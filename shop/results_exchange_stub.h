// Stand-in for the inventory exchange the results start, until the shop's inventory is built
// (docs/stubs.md): a count of items of each definition that tests set, and an exchange of one
// item of 15000 for one of 12000 that answers at once (or, held by a test, not until it is let go).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct SExchangedItem {
    int32_t definition = 0;
    int32_t quantity = 0;
};
using ExchangeResultHandler = void (*)(int32_t result, const std::vector<SExchangedItem>& items);

extern std::map<int32_t, int32_t> g_StubInventoryCounts; // definition -> count
extern bool g_StubExchangeHeld;                          // the answer waits for Shop_ReleaseStubExchange
extern int32_t g_StubExchangeRequests;

int32_t Shop_GetInventoryItemCount(int32_t definition);
// Generate {give x 1}, destroy one of take; the handler gets 1 and the new item, or 2 and nothing.
void Shop_ExchangeInventoryItems(int32_t give, int32_t take, ExchangeResultHandler handler);
// Answers a held exchange now (nothing when none waits).
void Shop_ReleaseStubExchange();
