#include "profile/coop_binder_calls_stub.h"

#include <utility>

namespace {

std::set<int32_t> s_OpenKinds;
std::map<int32_t, int32_t> s_TypeCards;

} // namespace

void Profile_RefreshCoopLevels() {}

bool Profile_IsCoopUnlockTypeOpen(int32_t kind)
{
    return s_OpenKinds.count(kind) != 0;
}

int32_t Profile_GetCoopUnlockCard(int32_t type, bool)
{
    auto it = s_TypeCards.find(type);
    return it == s_TypeCards.end() ? 0 : it->second;
}

void Profile_SetStubCoopBinderUnlocks(std::set<int32_t> openKinds, std::map<int32_t, int32_t> typeCards)
{
    s_OpenKinds = std::move(openKinds);
    s_TypeCards = std::move(typeCards);
}
