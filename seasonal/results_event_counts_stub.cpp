/*
 * Defines the two counts, starting at 0; no maximum is enforced here.
 */
#include "seasonal/results_event_counts_stub.h"

int32_t g_CandyCaneCount = 0;
int32_t g_HalloweenCandyCount = 0;
