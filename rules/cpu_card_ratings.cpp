#include "rules/cpu_card_ratings.h"

bool Rule_RateCardForCpu(int32_t, int) { return true; }
