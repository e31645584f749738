// Stand-in for the pop-up notice record until the front end's notices are built (docs/stubs.md):
// the fields that its construction sets; no notice is built, opened or drawn yet.
#pragma once

#include <cstdint>
#include <string>

#include "match/unit_look.h"

struct SUnlockPopup {
    int32_t kind = 0;       // what the notice shows; 0 none
    int32_t unitId = 0;
    int32_t variant = 0;
    SUnitLook firstLook;
    SUnitLook secondLook;   // the partner's look
    std::string text;
    int32_t fieldIndex = -1; // field shown as a preview, -1 none
};
