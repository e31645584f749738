// The two orders of the pet list (strict weak orderings over pet ids, for a stable sort).
#pragma once

#include <cstdint>

// By display name as unsigned bytes (a common prefix puts the shorter first); equal names put the
// smaller id first.
bool Match_PetLessByName(int32_t a, int32_t b);
// By sort key, smaller first; equal keys put the larger id first.
bool Match_PetLessBySortKey(int32_t a, int32_t b);
