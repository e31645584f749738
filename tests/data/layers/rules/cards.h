// The card rules.
#pragma once

#include "core/state.h"

int Rules_CardCost(int card);
