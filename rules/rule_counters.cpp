/*
 * Defines the two shared counters, both zero at program start.
 */
#include "rules/rule_counters.h"

int32_t g_SavedStarsCounter = 0;
int32_t g_HyperCardPlayCount = 0;
