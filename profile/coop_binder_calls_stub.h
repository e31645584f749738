// Stand-ins for the co-op role queries the binder's co-op view asks (docs/stubs.md), until the co-op
// roles' unlocks are built: the levels come from the statistics as they stand, no unlock kind is
// open and no unlock type gives a card, unless a test sets them.
#pragma once

#include <cstdint>
#include <map>
#include <set>

void Profile_RefreshCoopLevels();
bool Profile_IsCoopUnlockTypeOpen(int32_t kind);
// The card an unlock type gives (0 none); `onlyReached` asks only for rows the roles reached.
int32_t Profile_GetCoopUnlockCard(int32_t type, bool onlyReached);

// For tests: the open kinds and the cards of unlock types.
void Profile_SetStubCoopBinderUnlocks(std::set<int32_t> openKinds, std::map<int32_t, int32_t> typeCards);
