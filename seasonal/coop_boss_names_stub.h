// Stand-in for the co-op bosses' names until the co-op bosses are built (docs/stubs.md).
#pragma once

#include <cstdint>
#include <string>

// The boss's name by boss type 0..3; empty for any other type. Weak: the co-op bosses replace it.
std::string Season_GetCoopBossTypeName(int32_t bossType);
