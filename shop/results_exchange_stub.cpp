/*
 * Keeps item counts in a map and answers one pending exchange at a time from it, at once or when
 * released.
 */
#include "shop/results_exchange_stub.h"

std::map<int32_t, int32_t> g_StubInventoryCounts;
bool g_StubExchangeHeld = false;
int32_t g_StubExchangeRequests = 0;

namespace {

struct SPending {
    int32_t give = 0, take = 0;
    ExchangeResultHandler handler = nullptr;
} s_Pending;

void Answer(const SPending& p)
{
    // Without a handler the counts stay unchanged as well.
    if (!p.handler)
        return;
    auto it = g_StubInventoryCounts.find(p.take);
    if (it == g_StubInventoryCounts.end() || it->second <= 0) {
        p.handler(2, {});
        return;
    }
    --it->second;
    ++g_StubInventoryCounts[p.give];
    p.handler(1, {{p.give, 1}});
}

} // namespace

int32_t Shop_GetInventoryItemCount(int32_t definition)
{
    const auto it = g_StubInventoryCounts.find(definition);
    return it == g_StubInventoryCounts.end() ? 0 : it->second;
}

void Shop_ExchangeInventoryItems(int32_t give, int32_t take, ExchangeResultHandler handler)
{
    ++g_StubExchangeRequests;
    s_Pending = {give, take, handler};
    if (!g_StubExchangeHeld)
        Shop_ReleaseStubExchange();
}

void Shop_ReleaseStubExchange()
{
    const SPending p = s_Pending;
    // Cleared before the answer, because the handler may start another exchange, and clearing
    // afterwards would wipe out that new request.
    s_Pending = {};
    Answer(p);
}
