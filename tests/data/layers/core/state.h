// The state of a match.
#pragma once

#include "app/records/settings.h"
#include "base/strings.h"

struct SMatchState {
    int turn = 0;
};
